#pragma once
// The working printed in a worksheet's key. The working window counts the
// rows of the program's table ("階級 19 個", "（9行目）"), which the paper
// has not: the key says what a student does with the values written out,
// and names a value's repeats instead of its row. UTF-8.
#include "data/TableState.h"

#include <string>
#include <vector>

// The working of a practice table (one row per different value, sorted
// ascending, n observations), without rows or classes, nor empty lines.
std::vector<std::string> KeyWorkingLines(const TTableState& table);

// A line of the working without its row notes: "（9行目）" goes,
// "（1行目，度数 2）" becomes "（2 個）".
std::string WithoutRowNotes(const std::string& line);
