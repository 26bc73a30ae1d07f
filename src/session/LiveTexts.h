#pragma once
// The words of the figure that moves with the data: a dot's name for screen
// readers, what a move says, and the count of a part of the box plot.
#include "data/BoxParts.h"
#include "data/TableState.h"

#include <cstdint>
#include <string>

// 「5番目の値 129.20」: the observation of rank `rank` in the table's order.
std::string DotName(const TTableState& s, std::int32_t rank);
// After a move: the value as it will be written, then the quartiles.
// 「129.3 にしました。第1四分位数 127.60、中央値 129.20、第3四分位数 130.60」
std::string MovedText(const TTableState& s, const std::string& valueText);
// 「この部分に 12 個（全体の 26%）」, and how many of them lie on an end that
// the next part shares.
std::string PartCountText(const TPartCount& count);
