/*
 * Names a column by its heading, or by its number when the heading is empty.
 */
#include "runtime/ColumnTitle.h"

std::string ColumnTitle(const std::string& heading, int column)
{
    if (!heading.empty()) return heading;
    return std::to_string(column) + "列目";
}

std::string ColumnSubject(const std::string& heading, int column)
{
    return heading.empty() ? ColumnTitle(heading, column) : heading + "列";
}
