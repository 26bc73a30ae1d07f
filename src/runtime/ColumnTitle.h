#pragma once
// How the program names a column of the memo: by its heading when the memo
// has a heading line and the cell is not empty, else "3列目". Texts UTF-8.
#include <string>

// `heading`: the column's cell on the heading line; `column`: 1-based.
std::string ColumnTitle(const std::string& heading, int column);
