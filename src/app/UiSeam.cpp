/*
 * Hands out the installed seam, or a Qt one built on the first call to UiSeam.
 */
#include "app/UiSeam.h"

#include "app/QtUiSeam.h"

#include <QRegularExpression>

namespace {

TUiSeam*& InstalledSeam()
{
    static TUiSeam* seam = nullptr;
    return seam;
}

}  // namespace

TUiSeam& UiSeam()
{
    static TQtUiSeam qtSeam;
    TUiSeam* installed = InstalledSeam();
    return installed ? *installed : qtSeam;
}

void InstallUiSeam(TUiSeam* seam)
{
    // Only the pointer is kept, so the caller's object must outlive its time as the seam.
    InstalledSeam() = seam;
}

QString SuffixOfFilter(const QString& filter)
{
    static const QRegularExpression onePattern(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)\\)$"));
    const QRegularExpressionMatch match = onePattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}
