#pragma once
// The window that shows the working: a read-only text the user can select
// and copy, in a tool window of the main window (it stays above the main
// window and is minimised and closed with it). Closing it is reported, so
// that the menu item loses its check mark.
#include <QWidget>

class QPlainTextEdit;

class TWorkingWindow : public QWidget {
    Q_OBJECT
public:
    explicit TWorkingWindow(QWidget* owner);

    // Replaces the text only when it differs, so that a selection survives
    // a change that leaves the working as it was.
    void SetText(const QString& text);
    QString Text() const;

    // Shows the window where it was last, or with the frame `firstPlace`
    // the first time. Its place and size are kept until the program ends.
    void ShowAt(const QRect& firstPlace);

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPlainTextEdit* text_;
    bool placed_ = false;
    QRect place_;
};
