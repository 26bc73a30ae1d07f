/*
 * The number is only a fallback, for an empty heading cell.
 */
#include "app/ColumnTitle.h"

#include "app/Cp932Text.h"

QString ColumnTitle(const std::string& heading, int column)
{
    if (!heading.empty())
        return FromCp932(heading);
    return QStringLiteral("%1列目").arg(column);
}
