#pragma once
// How the window names a column of the memo: by its heading when the memo
// has a heading line and the cell is not empty, else "3列目".
#include <QString>

#include <string>

// `heading`: the column's cell on the heading line (CP932, as ColumnNames
// and TColumnReport give it); `column`: 1-based.
QString ColumnTitle(const std::string& heading, int column);
