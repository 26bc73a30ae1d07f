/*
 * Reads the extension from a dialog filter.
 */
#include "app/dialogs/UiSeam.h"

#include <QRegularExpression>

QString SuffixOfFilter(const QString& filter)
{
    // Anchored at the end: "(*.png)" matches, "(*.jpg *.jpeg)" and "(*)" do not.
    static const QRegularExpression onePattern(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)\\)$"));
    const QRegularExpressionMatch match = onePattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}
