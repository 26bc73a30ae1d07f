#pragma once
// The line under the table that tells what the last reading did beyond
// reading numbers: the missing values it skipped (how many, and on which
// memo lines, the first few), the times it read as seconds, the second table
// that ended the data, and the 255-row limit that stopped it.
#include "data/ColumnReading.h"

#include <string>

// One line for each that happened, the column's title before the first:
// "国語: 欠測 2 個を除きました（4, 6 行目）" (more than five lines end in "…"),
// "時間 4 個を秒で読みました", "9 行目からの別の表は読みませんでした".
// Empty when there is nothing to tell. `heading`: the column's name (UTF-8);
// `column`: the table's SampleColumn. UTF-8.
std::string MissingReportText(const TColumnReport& report, const std::string& heading, int column);

// The reading stopped at the limit; the table was left as it was.
std::string RowLimitText();
