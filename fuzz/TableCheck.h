#pragma once
// Checks after SortRows, shared by the summary and regrouping targets.
#include "FuzzCheck.h"

#include <cstdint>
#include <vector>

// Sum of the frequencies of rows 1..RowCount, wide enough never to overflow.
inline std::int64_t FrequencySum(const TTableState& s)
{
    std::int64_t sum = 0;
    for (int r = 1; r <= s.RowCount; ++r) sum += s.Rows[r].Freq;
    return sum;
}

// `sorted` is `before` after a SortRows that raised nothing: rows 1..RowCount
// strictly in the table's order, no value lost or made up, and the
// frequencies summing to what they summed to before.
inline void CheckSorted(const TTableState& before, const TTableState& sorted)
{
    FUZZ_REQUIRE(sorted.RowCount <= before.RowCount);
    for (int r = 1; r < sorted.RowCount; ++r) {
        const double a = sorted.Rows[r].Value;
        const double b = sorted.Rows[r + 1].Value;
        FUZZ_REQUIRE(sorted.Descending ? a > b : a < b);
    }
    FUZZ_REQUIRE(FrequencySum(sorted) == FrequencySum(before));
    for (int r = 1; r <= before.RowCount; ++r) {
        bool found = false;
        for (int q = 1; q <= sorted.RowCount && !found; ++q) found = sorted.Rows[q].Value == before.Rows[r].Value;
        FUZZ_REQUIRE(found);
    }
    for (int r = 1; r <= sorted.RowCount; ++r) {
        bool found = false;
        for (int q = 1; q <= before.RowCount && !found; ++q) found = before.Rows[q].Value == sorted.Rows[r].Value;
        FUZZ_REQUIRE(found);
    }
}
