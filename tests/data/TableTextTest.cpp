/*
 * Checks the text cells RowTexts builds for one table row from the row itself, the table's total
 * and a stage number. The first test takes its rows from sorted and summarised data; the others
 * pass hand-made rows straight in, so totals and ranks can be extreme or inconsistent.
 */
#include "data/TableText.h"

#include "BuiltInData.h"
#include "data/SortTable.h"
#include "data/Summary.h"
#include "support/ErrorMessage.h"

#include <gtest/gtest.h>

#include <climits>

TEST(RowTexts, BuiltInColumn1AfterTheChain)
{
    TTableState s = SampleTable(BuiltInColumn1);
    // Sorting comes first because the summary numbers the ranks in row order; it also sets the
    // Total that the reverse ranks need.
    SortRows(s);
    ComputeSummaryOf(s);
    struct Expected {
        int row;
        const char* value;
        const char* freq;
        // First rank, then the rank counted from the other end, Total + 1 - RankHigh: row 3 ends
        // at rank 5, so 47 + 1 - 5 = 43.
        const char* ranks;
    };
    for (const Expected& e :
         {Expected{1, "  123.90", "    2", "     1    46"}, Expected{2, "  125.50", "    1", "     3    45"},
          Expected{3, "  125.90", "    2", "     4    43"}, Expected{35, "  137.80", "    1", "    47     1"}}) {
        const TRowTexts t = RowTexts(s.Rows[e.row], s.Total, 3);
        EXPECT_EQ(t.Value, e.value) << "row " << e.row;
        EXPECT_EQ(t.Freq, e.freq) << "row " << e.row;
        EXPECT_EQ(t.Ranks, e.ranks) << "row " << e.row;
    }
}

TEST(RowTexts, RanksOnlyFromStage3AndForPositiveFrequencies)
{
    struct Case {
        TClassRow row;
        int stage;
        const char* freq;
        const char* ranks;
    };
    // Total 10 in every case.
    for (const Case& c : {Case{{2.5, 3, 4, 6}, 3, "    3", "     4     5"}, Case{{2.5, 3, 4, 6}, 2, "    3", ""},
                          Case{{2.5, 0, 7, 6}, 3, "    0", ""}, Case{{2.5, -2, 7, 4}, 3, "   -2", ""}}) {
        const TRowTexts t = RowTexts(c.row, 10, c.stage);
        EXPECT_EQ(t.Value, "    2.50");
        EXPECT_EQ(t.Freq, c.freq);
        EXPECT_EQ(t.Ranks, c.ranks) << "stage " << c.stage << ", frequency " << c.row.Freq;
    }
}

TEST(RowTexts, WideNumbersAreNeverCut)
{
    // Widths of 8, 5 and 6 are minimums, so longer numbers push the text wider.
    const TRowTexts t = RowTexts({-123456.789, 123456, 1234567, 1234567}, 1234567, 3);
    EXPECT_EQ(t.Value, "-123456.79");
    EXPECT_EQ(t.Freq, "123456");
    EXPECT_EQ(t.Ranks, "1234567     1");
    // A negative that rounds to zero loses its minus sign.
    EXPECT_EQ(RowTexts({-0.001, 1, 1, 1}, 1, 2).Value, "    0.00");
}

TEST(RowTexts, ReverseRankOutside32BitsOverflows)
{
    // INT_MAX + 1 - 5 would fit in the end, so the overflow must be caught at the intermediate
    // sum; -3 + 1 - INT_MAX falls one below INT_MIN.
    for (auto [total, rankHigh] : {std::pair{INT_MAX, 5}, std::pair{-3, INT_MAX}}) {
        EXPECT_EQ(ErrorMessageOf([&] {
                      RowTexts({1, 1, 1, rankHigh}, total, 3);
                  }),
                  "整数のオーバーフロー")
            << "total " << total << ", last rank " << rankHigh;
    }
    // -2 + 1 - INT_MAX is INT_MIN, which still fits.
    EXPECT_EQ(RowTexts({1, 1, 1, INT_MAX}, -2, 3).Ranks, "     1-2147483648");
}
