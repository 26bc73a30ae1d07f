#pragma once
// A file dropped anywhere on the main window, the data memo included, is
// opened as "データを読む" opens a file. Other drops (text, several files)
// keep their usual effect.
#include <QObject>

class TFormMain;

class TFileDrop : public QObject {
    Q_OBJECT
public:
    explicit TFileDrop(TFormMain* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFormMain* form_;
};
