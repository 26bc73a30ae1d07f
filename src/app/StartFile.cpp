#include "app/StartFile.h"

#include "app/EventGuard.h"
#include "app/FormMain.h"
#include "runtime/TovariError.h"

TStartFile::TStartFile(TFormMain& form, const QStringList& arguments)
    : QObject(&form), form_(form), arguments_(arguments)
{
    if (arguments_.isEmpty())
        return;
    // Queued, so that the first figure is on the screen before the file is
    // read or its error shown.
    connect(&form_, &TFormMain::StartedUp, this, [this] { RunGuarded([this] { Open(); }); },
            Qt::QueuedConnection);
}

void TStartFile::Open()
{
    // The program takes one file; several names are one name it cannot open.
    if (arguments_.size() > 1)
        throw TovariError::CannotOpen(arguments_.join(u' ').toStdString());
    form_.OpenData(arguments_.front());
}
