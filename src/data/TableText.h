#pragma once
// The grid texts of one table row.
#include "data/TableState.h"

#include <string>

struct TRowTexts {
    std::string Value;  // "%8.2f"
    std::string Freq;   // "%5d"
    std::string Ranks;  // "%6d%6d" of RankLow and Total + 1 - RankHigh; empty at stage 2 or Freq <= 0
};

TRowTexts RowTexts(const TClassRow& row, std::int32_t Total, int Stage);
