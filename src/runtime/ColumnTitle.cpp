#include "runtime/ColumnTitle.h"

std::string ColumnTitle(const std::string& heading, int column)
{
    if (!heading.empty()) return heading;
    return std::to_string(column) + "列目";
}
