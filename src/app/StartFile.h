#pragma once
// A file named on the command line (`tovari FILE`, a file manager's "Open
// with"): opened as "データを読む" opens a file, once the window shows its
// first figure. Without arguments nothing happens.
#include <QObject>
#include <QStringList>

class TFormMain;

class TStartFile : public QObject {
    Q_OBJECT
public:
    // `arguments`: the command line without the program's own name.
    TStartFile(TFormMain& form, const QStringList& arguments);

private:
    void Open();

    TFormMain& form_;
    QStringList arguments_;
};
