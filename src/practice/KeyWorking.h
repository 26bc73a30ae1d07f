#pragma once
// The working printed in a worksheet's key: the working of the values
// written out, which names a value by its place in order and a repeated
// value by its count, as on paper that has no table. UTF-8.
#include "data/TableState.h"
#include "data/WorkingText.h"

#include <functional>
#include <string>
#include <vector>

// Lines the key adds after a step of the working (範囲 after the count).
using TKeyLinesAfter = std::function<std::vector<std::string>(TWorkingStep)>;

// The working of a practice table (one row per different value, sorted
// ascending, n observations), without empty lines nor the method's rule,
// which the sheet's instructions state; after each step the lines `after`
// gives for it.
std::vector<std::string> KeyWorkingLines(const TTableState& table, const TKeyLinesAfter& after = {});
