#pragma once
// A file dropped anywhere on a window, its edits included, is offered as a
// file to open. Other drops (text, several files) keep their usual effect.
#include <QObject>

class QWidget;

class TFileDrop : public QObject {
    Q_OBJECT
public:
    explicit TFileDrop(QWidget* window);

signals:
    // After the drop has ended, so that the drag source is not kept waiting
    // while a question or an error box is open.
    void FileDropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};
