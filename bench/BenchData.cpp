/*
 * Makes memo text, generated or converted from the built-in sample, and reads such text into a
 * table state that is not yet sorted.
 */
#include "BenchData.h"

#include "data/LoadRows.h"
#include "runtime/Cp932.h"
#include "session/BuiltInData.h"

#include <cstdio>

std::string WorstOrderMemo()
{
    std::string memo;
    for (int i = 0; i < kMaxRows; ++i) {
        char line[64];
        // Steps of 0.7 and 0.1 survive the rounding to one decimal, so no column repeats a value;
        // i = 254 gives 82.2 and 64.6.
        std::snprintf(line, sizeof line, "%.1f \t%.1f\n", 260.0 - 0.7 * i, 90.0 - 0.1 * i);
        memo += line;
    }
    return memo;
}

TTableState ReadAsSamples(const std::string& memo)
{
    TTableState s;
    s.SampleColumn = 1;
    s.ColumnCount = 1;
    s.FenceWhiskers = true;
    s.Method = 6;
    ReadRows(MemoLines(memo), s);
    return s;
}

std::string BuiltInMemo() { return Utf8ToCp932(BuiltInSampleText()); }
