#pragma once
// How the program names a column of the memo: by its heading when the memo
// has a heading line and the cell is not empty, else "3列目". Texts UTF-8.
#include <string>

// `heading`: the column's cell on the heading line; `column`: 1-based.
std::string ColumnTitle(const std::string& heading, int column);

// How a message names a column as its subject: "国語列" by its heading,
// else "3列目" ("国語列に数値がありません", "3列目の 2行目で …").
std::string ColumnSubject(const std::string& heading, int column);
