#pragma once
// A file named on the command line (`tovari FILE`, a file manager's "Open
// with"): offered for opening as "データを読む" opens a file, once the window
// shows its first figure. Without arguments nothing happens.
#include <QObject>
#include <QStringList>

class TStartFile : public QObject {
    Q_OBJECT
public:
    // `arguments`: the command line without the program's own name.
    TStartFile(QObject* parent, const QStringList& arguments);

    // The window shows its first figure. Queued by the caller, so that the
    // figure is on the screen before the file is read or its error shown.
    void Started();

signals:
    void OpenRequested(const QString& path);

private:
    void Open();

    QStringList arguments_;
};
