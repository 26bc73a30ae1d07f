#pragma once
// The line under the table that tells what the last reading skipped: the
// column, how many missing values, and on which memo lines (the first few).
#include "data/ColumnReading.h"

#include <string>

// "国語: 欠測 2 個を除きました（4, 6 行目）"; more than five lines end in
// "…". Empty when nothing was skipped. `heading`: the column's name (UTF-8);
// `column`: the table's SampleColumn. UTF-8.
std::string MissingReportText(const TColumnReport& report, const std::string& heading, int column);
