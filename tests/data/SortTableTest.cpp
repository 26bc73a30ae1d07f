#include "data/SortTable.h"

#include "BuiltInData.h"
#include "support/ErrorMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

struct SortCase {
    const char* name;
    std::vector<double> values;
    bool descending;
    TRowList expected;
};

class SortRowsMerges : public testing::TestWithParam<SortCase> {};

TEST_P(SortRowsMerges, OrdersAndAddsFrequenciesOfEqualValues)
{
    const SortCase& c = GetParam();
    TTableState s = SampleTable(std::span<const double>(c.values));
    s.Descending = c.descending;
    SortRows(s);
    EXPECT_EQ(TableRows(s), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortRowsMerges,
    testing::Values(SortCase{"Ascending3132", {3, 1, 3, 2}, false, {{1, 1}, {2, 1}, {3, 2}}},
                    SortCase{"Descending3132", {3, 1, 3, 2}, true, {{3, 2}, {2, 1}, {1, 1}}},
                    // The duplicate is found only after rows were shifted up: the gap
                    // opens in the middle of the table.
                    SortCase{"DuplicateAfterShift", {1, 3, 2, 1}, false, {{1, 2}, {2, 1}, {3, 1}}},
                    SortCase{"DuplicateAfterShiftDescending", {1, 3, 2, 3, 0}, true, {{3, 2}, {2, 1}, {1, 1}, {0, 1}}},
                    SortCase{"AllEqual", {4, 4, 4, 4, 4}, false, {{4, 5}}},
                    SortCase{"NegativeZeroEqualsZero", {0.0, -1, -0.0}, false, {{-1, 1}, {0.0, 2}}},
                    SortCase{"SingleRow", {7}, true, {{7, 1}}}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST(SortRows, BuiltInColumnsMergeTo35RowsWithTheirCounts)
{
    for (const auto* column : {&BuiltInColumn1, &BuiltInColumn2}) {
        TTableState s = SampleTable(*column);
        SortRows(s);
        ASSERT_EQ(s.RowCount, 35);
        std::int32_t sum = 0;
        for (int r = 1; r <= s.RowCount; ++r) {
            if (r > 1) {
                EXPECT_LT(s.Rows[r - 1].Value, s.Rows[r].Value);
            }
            EXPECT_EQ(s.Rows[r].Freq, std::count(column->begin(), column->end(), s.Rows[r].Value));
            sum += s.Rows[r].Freq;
        }
        EXPECT_EQ(sum, 47);
    }
    TTableState s = SampleTable(BuiltInColumn1);
    SortRows(s);
    EXPECT_EQ(s.Rows[1].Value, 123.9);
    EXPECT_EQ(s.Rows[1].Freq, 2);
    EXPECT_EQ(s.Rows[2].Value, 125.5);
    EXPECT_EQ(s.Rows[3].Value, 125.9);
    EXPECT_EQ(s.Rows[3].Freq, 2);
    EXPECT_EQ(s.Rows[35].Value, 137.8);
}

TEST(SortRows, OrderSwitchReversesTheRowsAndSwitchingBackRestoresThem)
{
    TTableState s = SampleTable(BuiltInColumn1);
    SortRows(s);
    const auto ascending = TableRows(s);

    s.Descending = true;
    SortRows(s);
    auto reversed = ascending;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(TableRows(s), reversed);

    s.Descending = false;
    SortRows(s);
    EXPECT_EQ(TableRows(s), ascending);
}

TEST(SortRows, FullTableOf255Rows)
{
    std::vector<double> down;
    for (int v = 255; v >= 1; --v) down.push_back(v);
    TTableState s = SampleTable(std::span<const double>(down));
    SortRows(s);
    ASSERT_EQ(s.RowCount, 255);
    for (int r = 1; r <= 255; ++r) EXPECT_EQ(s.Rows[r].Value, r);

    std::vector<double> same(255, 2.5);
    s = SampleTable(std::span<const double>(same));
    SortRows(s);
    ASSERT_EQ(s.RowCount, 1);
    EXPECT_EQ(s.Rows[1].Freq, 255);
}

TEST(SortRows, MergedFrequencyPast32BitsOverflows)
{
    for (auto [first, second] : {std::pair{INT_MAX, 1}, std::pair{INT_MAX, INT_MAX}, std::pair{INT_MIN, -1}}) {
        TTableState s = FrequencyTable({{5, first}, {5, second}});
        EXPECT_EQ(ErrorMessageOf([&] { SortRows(s); }), "整数のオーバーフロー") << first << " + " << second;
    }

    // Signed frequencies may cancel: that is no overflow.
    TTableState s = FrequencyTable({{5, INT_MAX}, {1, 3}, {5, INT_MIN}});
    SortRows(s);
    EXPECT_EQ(TableRows(s), (TRowList{{1, 3}, {5, -1}}));
}

TEST(SortRows, LeavesEmptyTableAndLeftoverRowsAlone)
{
    TTableState s = FrequencyTable({{9, 1}, {8, 1}, {7, 1}});
    s.RowCount = 0;
    SortRows(s);
    EXPECT_EQ(s.RowCount, 0);
    EXPECT_EQ(s.Rows[1].Value, 9);
    EXPECT_EQ(s.Rows[3].Value, 7);

    // Only rows 1..RowCount are sorted; the leftover row 3 keeps its value.
    s.RowCount = 2;
    SortRows(s);
    EXPECT_EQ(TableRows(s), (TRowList{{8, 1}, {9, 1}}));
    EXPECT_EQ(s.Rows[3].Value, 7);
}

// The table as the plain row-by-row insertion sort leaves it: each row the
// scan passes moves up one place at once. The program's sort must give the
// same rows and count on any input.
static void RowByRowSort(TTableState& s)
{
    auto& rows = s.Rows;
    int i = 1;
    while (i <= s.RowCount) {
        rows[0] = rows[i];
        int k = i - 1;
        while (rows[k].Value != rows[0].Value && (rows[k].Value < rows[0].Value) == s.Descending) {
            rows[k + 1] = rows[k];
            --k;
        }
        if (k > 0 && rows[k].Value == rows[0].Value) {
            rows[k].Freq += rows[0].Freq;
            for (int m = k + 2; m <= s.RowCount; ++m) rows[m - 1] = rows[m];
            --s.RowCount;
        } else {
            rows[k + 1] = rows[0];
            ++i;
        }
    }
}

// Every field of the table's rows and of the work row, with the sign of a
// zero.
static void ExpectSameRows(const TTableState& got, const TTableState& want, int round)
{
    ASSERT_EQ(got.RowCount, want.RowCount) << "round " << round;
    for (int r = 0; r <= want.RowCount; ++r) {
        const TClassRow& g = got.Rows[r];
        const TClassRow& w = want.Rows[r];
        EXPECT_TRUE(g.Value == w.Value && std::signbit(g.Value) == std::signbit(w.Value) && g.Freq == w.Freq &&
                    g.RankLow == w.RankLow && g.RankHigh == w.RankHigh)
            << "round " << round << ", row " << r << ": " << g.Value << " " << g.Freq << " " << g.RankLow
            << " rather than " << w.Value << " " << w.Freq << " " << w.RankLow;
    }
}

TEST(SortRows, GivesTheRowsOfTheRowByRowInsertionSort)
{
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 400; ++round) {
        TTableState s;
        s.RowCount = static_cast<std::uint8_t>(next() % 256);
        s.Descending = next() % 2 == 0;
        const std::uint32_t distinct = 1 + next() % 40;  // few values: many merges
        for (int r = 0; r < 256; ++r) {
            s.Rows[r].Value = static_cast<double>(next() % distinct) - distinct / 2.0;
            // Zeros of both signs are one value; the first one read stays.
            if (s.Rows[r].Value == 0 && next() % 2 == 0) s.Rows[r].Value = -0.0;
            s.Rows[r].Freq = static_cast<std::int32_t>(next() % 7) - 2;
            // Ranks as an earlier summary left them: they travel with their row.
            s.Rows[r].RankLow = static_cast<std::int32_t>(next() % 1000);
            s.Rows[r].RankHigh = static_cast<std::int32_t>(next() % 1000);
        }
        TTableState expected = s;
        RowByRowSort(expected);
        SortRows(s);
        ExpectSameRows(s, expected, round);
        if (HasFailure()) break;
    }
}

// An overflow leaves the rows as the insertion sort had them when it met
// the merge that does not fit: rows before it sorted, the rest as read.
TEST(SortRows, OverflowLeavesTheRowsWhereTheMergeStopped)
{
    TTableState s = FrequencyTable({{5, INT_MAX}, {3, 1}, {5, 1}, {1, 1}});
    EXPECT_EQ(ErrorMessageOf([&] { SortRows(s); }), "整数のオーバーフロー");
    EXPECT_EQ(s.RowCount, 4);
    EXPECT_EQ(TableRows(s), (TRowList{{3, 1}, {5, INT_MAX}, {5, 1}, {1, 1}}));
    EXPECT_EQ(s.Rows[0].Value, 5);
    EXPECT_EQ(s.Rows[0].Freq, 1);
}
