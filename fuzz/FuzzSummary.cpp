// Sorting and the summary on arbitrary tables of up to 255 rows: finite
// values, any 32-bit frequencies, any method 1..6, either order, any class
// width, leftovers in the rows past the table (layout in TableInput.h).
#include "FuzzCheck.h"
#include "TableCheck.h"
#include "TableInput.h"

#include "data/SortTable.h"
#include "data/Summary.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TTableState s = ReadTableInput(data, size).State;

    const TTableState read = s;
    if (!Completes([&] { SortRows(s); })) return 0;
    CheckSorted(read, s);

    const TTableState sorted = s;
    TSummaryResult result{};
    if (!Completes([&] { result = ComputeSummaryOf(s); })) return 0;

    FUZZ_REQUIRE(s.Total == FrequencySum(s));
    for (int r = 1; r <= s.RowCount; ++r) {
        FUZZ_REQUIRE(s.Rows[r].RankLow == s.Rows[r - 1].RankHigh + 1);
        FUZZ_REQUIRE(s.Rows[r].RankHigh == s.Rows[r - 1].RankHigh + s.Rows[r].Freq);
    }
    if (result == TSummaryResult::FewRows) {
        FUZZ_REQUIRE(s.RowCount <= 3);
        FUZZ_REQUIRE(SameSummary(s, sorted));
        return 0;
    }
    FUZZ_REQUIRE(s.RowCount > 3);

    bool nonNegative = true;
    double lowest = INFINITY, highest = -INFINITY;
    for (int r = 1; r <= s.RowCount; ++r) {
        nonNegative = nonNegative && s.Rows[r].Freq >= 0;
        if (s.Rows[r].Freq > 0) {
            lowest = std::min(lowest, s.Rows[r].Value);
            highest = std::max(highest, s.Rows[r].Value);
        }
    }
    if (result == TSummaryResult::NoQuartile) {
        // Only a table with fewer than four observations or negative
        // frequencies lacks a quartile; the last summary stays.
        FUZZ_REQUIRE(!nonNegative || s.Total < 4);
        FUZZ_REQUIRE(SameSummary(s, sorted));
        return 0;
    }
    if (nonNegative && s.Total >= 4) {
        for (int k = 2; k <= 4; ++k) {
            FUZZ_REQUIRE(s.Summary[k].Value >= lowest && s.Summary[k].Value <= highest);
        }
        // Quartiles in the table's order.
        const double q1 = s.Summary[2].Value, q2 = s.Summary[3].Value, q3 = s.Summary[4].Value;
        FUZZ_REQUIRE(s.Descending ? (q1 >= q2 && q2 >= q3) : (q1 <= q2 && q2 <= q3));
    }
    // The whisker ends are rows of the table.
    for (int k : {1, 5}) {
        const double pos = s.Summary[k].Pos;
        FUZZ_REQUIRE(pos >= 1 && pos <= s.RowCount && pos == std::floor(pos));
        FUZZ_REQUIRE(SameBits(s.Summary[k].Value, s.Rows[static_cast<int>(pos)].Value));
    }
    if (nonNegative && s.Total >= 4) FUZZ_REQUIRE(s.Summary[1].Pos <= s.Summary[5].Pos);
    return 0;
}
