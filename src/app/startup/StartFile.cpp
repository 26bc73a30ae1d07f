#include "app/startup/StartFile.h"

#include "app/dialogs/EventGuard.h"
#include "runtime/TovariError.h"

TStartFile::TStartFile(QObject* parent, const QStringList& arguments) : QObject(parent), arguments_(arguments) {}

void TStartFile::Started()
{
    if (!arguments_.isEmpty()) RunGuarded([this] { Open(); });
}

void TStartFile::Open()
{
    // The program takes one file; several names are one name it cannot open.
    if (arguments_.size() > 1) throw TovariError::CannotOpen(arguments_.join(u' ').toStdString());
    emit OpenRequested(arguments_.front());
}
