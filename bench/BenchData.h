#pragma once
// Inputs shared by the benchmarks.
#include "data/TableState.h"

#include <string>

// The most rows a table holds.
constexpr int kMaxRows = 255;

// Memo text of 255 lines of two sample columns ("value blank tab value"), as
// the built-in data are written, with pairwise different values in
// descending order: read with column 1 and sorted ascending, every row has to
// travel past all rows before it, the insertion sort's worst case.
std::string WorstOrderMemo();

// The table as read from `memo` with sample column 1, method 6, fence
// whiskers: the state the window holds just before SortTable.
TTableState ReadAsSamples(const std::string& memo);

// The 47 lines of the built-in data as CP932 bytes.
std::string BuiltInMemo();
