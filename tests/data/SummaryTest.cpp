#include "data/Summary.h"

#include "BuiltInData.h"
#include "data/SortTable.h"
#include "runtime/Format.h"
#include "support/ErrorMessage.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// The window's order: sort, then summarise.
TTableState SortedSummary(TTableState s)
{
    SortRows(s);
    EXPECT_EQ(ComputeSummaryOf(s), TSummaryResult::Done);
    return s;
}

void ExpectPoint(const TSummaryPoint& p, double pos, double value, const char* what)
{
    EXPECT_EQ(p.Pos, pos) << what;
    EXPECT_EQ(p.Value, value) << what;
}

std::string SummaryError(TTableState s)
{
    return ErrorMessageOf([&] { ComputeSummaryOf(s); });
}

}  // namespace

// Values 10, 20, ..., 10n, frequency 1 each, ascending.
struct WorkedCase {
    int n;
    std::uint8_t method;
    double m1, q1, m2, median, m3, q3;
};

class WorkedExample : public testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedExample, PositionsQuartilesWhiskersAndMean)
{
    const WorkedCase& c = GetParam();
    std::vector<double> values;
    for (int k = 1; k <= c.n; ++k) values.push_back(10.0 * k);
    const TTableState s = SortedSummary(SampleTable(std::span<const double>(values), c.method));

    EXPECT_EQ(s.Total, c.n);
    EXPECT_EQ(s.Mean, c.n == 5 ? 30 : 45);
    ExpectPoint(s.Summary[2], c.m1, c.q1, "m1, Q1");
    ExpectPoint(s.Summary[3], c.m2, c.median, "m2, median");
    ExpectPoint(s.Summary[4], c.m3, c.q3, "m3, Q3");
    ExpectPoint(s.Summary[1], 1, 10, "whisker end on row 1's side");
    ExpectPoint(s.Summary[5], c.n, 10.0 * c.n, "whisker end on the last row's side");
    EXPECT_EQ(s.Summary[0].Value, 10);
    EXPECT_EQ(s.Summary[6].Value, 10.0 * c.n);
}

INSTANTIATE_TEST_SUITE_P(
    AllMethods, WorkedExample,
    testing::Values(WorkedCase{5, 1, 2, 20, 3, 30, 4, 40}, WorkedCase{5, 2, 1.25, 15, 3, 30, 4.75, 45},
                    WorkedCase{5, 3, 2, 20, 3, 30, 4, 40}, WorkedCase{5, 4, 2, 20, 3, 30, 4, 40},
                    WorkedCase{5, 5, 2, 20, 3, 30, 4, 40}, WorkedCase{5, 6, 1.5, 15, 3, 30, 4.5, 45},
                    WorkedCase{8, 1, 2.75, 27.5, 4.5, 45, 6.25, 62.5}, WorkedCase{8, 2, 2, 20, 4.5, 45, 7, 70},
                    WorkedCase{8, 3, 2.5, 25, 4.5, 45, 6.5, 65}, WorkedCase{8, 4, 2.75, 25, 4.5, 45, 6.25, 65},
                    WorkedCase{8, 5, 2.5, 25, 4.5, 45, 6.5, 65}, WorkedCase{8, 6, 2.5, 25, 4.5, 45, 6.5, 65}),
    [](const testing::TestParamInfo<WorkedCase>& info) {
        return "n" + std::to_string(info.param.n) + "Method" + std::to_string(info.param.method);
    });

TEST(ComputeSummary, BuiltInColumn1)
{
    const TTableState s = SortedSummary(SampleTable(BuiltInColumn1));
    ASSERT_EQ(s.RowCount, 35);
    EXPECT_EQ(s.Total, 47);
    EXPECT_NEAR(s.Mean, 6079.1 / 47, 1e-12);
    ExpectPoint(s.Summary[2], 12, 127.3, "m1, Q1");
    ExpectPoint(s.Summary[3], 24, 129.2, "m2, median");
    ExpectPoint(s.Summary[4], 36, 130.6, "m3, Q3");
    ExpectPoint(s.Summary[1], 1, 123.9, "lower whisker");
    ExpectPoint(s.Summary[5], 34, 134.8, "upper whisker: 137.8 lies outside");
    EXPECT_EQ(s.Summary[0].Value, 123.9);
    EXPECT_EQ(s.Summary[6].Value, 137.8);
    // No class width chosen: the drawn range is the first and last value.
    EXPECT_EQ(s.PlotFrom, 123.9);
    EXPECT_EQ(s.PlotTo, 137.8);
    // Ranks: row 1 holds ranks 1..2, the last row rank 47.
    EXPECT_EQ(s.Rows[1].RankLow, 1);
    EXPECT_EQ(s.Rows[1].RankHigh, 2);
    EXPECT_EQ(s.Rows[35].RankLow, 47);
    EXPECT_EQ(s.Rows[35].RankHigh, 47);
}

TEST(ComputeSummary, BuiltInColumn2)
{
    const TTableState s = SortedSummary(SampleTable(BuiltInColumn2));
    ASSERT_EQ(s.RowCount, 35);
    EXPECT_NEAR(s.Mean, 3365.4 / 47, 1e-12);
    EXPECT_EQ(s.Summary[2].Value, 70.2);
    EXPECT_EQ(s.Summary[3].Value, 71.6);
    EXPECT_EQ(s.Summary[4].Value, 72.6);
    ExpectPoint(s.Summary[1], 1, 67.1, "lower whisker");
    ExpectPoint(s.Summary[5], 33, 75.6, "upper whisker");
}

struct FenceCase {
    const char* name;
    double extra;  // the value added to the seven others

    bool descending;
    double q1, q3;
    double firstEndRow, firstEndValue, lastEndRow, lastEndValue;
};

class Fences : public testing::TestWithParam<FenceCase> {};

TEST_P(Fences, ValueOnAFenceIsInside)
{
    const FenceCase& c = GetParam();
    // 1..7 for a high extra value, -7..-1 for a low one.
    const double sign = c.extra > 0 ? 1 : -1;
    TTableState s = SampleTable({sign * 1, sign * 2, sign * 3, sign * 4, sign * 5, sign * 6, sign * 7, c.extra});
    s.Descending = c.descending;
    s = SortedSummary(s);
    EXPECT_EQ(s.Summary[2].Value, c.q1);
    EXPECT_EQ(s.Summary[4].Value, c.q3);
    ExpectPoint(s.Summary[1], c.firstEndRow, c.firstEndValue, "whisker end on row 1's side");
    ExpectPoint(s.Summary[5], c.lastEndRow, c.lastEndValue, "whisker end on the last row's side");
}

INSTANTIATE_TEST_SUITE_P(Method6, Fences,
                         testing::Values(FenceCase{"OutlierAscending", 30, false, 2.5, 6.5, 1, 1, 7, 7},
                                         FenceCase{"OutlierDescending", 30, true, 6.5, 2.5, 2, 7, 8, 1},
                                         FenceCase{"OnFenceAscending", 12.5, false, 2.5, 6.5, 1, 1, 8, 12.5},
                                         FenceCase{"OnFenceDescending", 12.5, true, 6.5, 2.5, 1, 12.5, 8, 1},
                                         FenceCase{"JustOutsideAscending", 12.6, false, 2.5, 6.5, 1, 1, 7, 7},
                                         FenceCase{"JustOutsideDescending", 12.6, true, 6.5, 2.5, 2, 7, 8, 1},
                                         // The same mirrored below zero: the low value meets the lower fence.
                                         FenceCase{"LowOnFenceAscending", -12.5, false, -6.5, -2.5, 1, -12.5, 8, -1},
                                         FenceCase{"LowOnFenceDescending", -12.5, true, -2.5, -6.5, 1, -1, 8, -12.5},
                                         FenceCase{"LowJustOutsideAscending", -12.6, false, -6.5, -2.5, 2, -7, 8, -1},
                                         FenceCase{"LowJustOutsideDescending", -12.6, true, -2.5, -6.5, 1, -1, 7, -7}),
                         [](const testing::TestParamInfo<FenceCase>& info) { return std::string(info.param.name); });

// A value on a fence is decided on the decimals as written. Method 6 on
// 0.9, 1, 1.1, 1.2, 1.3, 1.4, 2 (n = 7, m1 = 2, m3 = 6): Q1 = 1, Q3 = 1.4,
// IQR 0.4, so the upper fence is 1.4 + 0.6 = 2 exactly and the last row lies
// on it and ends the whisker; in doubles 1.4 - 1 is 0.3999999999999999 and
// the fence falls short of 2. The mirrored rows below zero meet the lower
// fence the same way, and the descending tables meet the same fences from
// row 1's side.
struct ExactFenceCase {
    const char* name;
    bool descending;
    double sign;     // +1: the rows above, -1: the same rows mirrored below zero
    bool fenceSide;  // true: the fence on row 1's side, false: on the last row's side
    double endRow;   // the row that ends the whisker on the fence's side
};

class ExactFences : public testing::TestWithParam<ExactFenceCase> {};

TEST_P(ExactFences, ExtremeRowOnTheFenceEndsTheWhisker)
{
    const ExactFenceCase& c = GetParam();
    const double sign = c.sign;
    TTableState s = SampleTable({sign * 0.9, sign * 1, sign * 1.1, sign * 1.2, sign * 1.3, sign * 1.4, sign * 2}, 6);
    s.Descending = c.descending;
    s = SortedSummary(s);
    const double fence = sign * 2;
    EXPECT_EQ(s.Rows[static_cast<int>(c.endRow)].Value, fence);
    EXPECT_EQ(c.fenceSide ? s.Steps.ExactFirstFence : s.Steps.ExactLastFence,
              DecimalOf(static_cast<std::int64_t>(sign * 2), 0));
    ExpectPoint(c.fenceSide ? s.Summary[1] : s.Summary[5], c.endRow, fence, "whisker end on the fence");
}

INSTANTIATE_TEST_SUITE_P(Method6, ExactFences,
                         testing::Values(ExactFenceCase{"UpperAscending", false, +1, false, 7},
                                         ExactFenceCase{"LowerAscending", false, -1, true, 1},
                                         ExactFenceCase{"UpperDescending", true, +1, true, 1},
                                         ExactFenceCase{"LowerDescending", true, -1, false, 7}),
                         [](const testing::TestParamInfo<ExactFenceCase>& info) {
                             return std::string(info.param.name);
                         });

// Method 1 interpolates in one go and rounds once. n = 6: m1 = 9/4, so
// Q1 = 3/4 x_2 + 1/4 x_3; with u = 2^-52, x_2 = 1 + u and x_3 = 1 + 2u that
// is 1 + 1.25u exactly, the double 1 + u. Rounded on its own, 3/4 x_2 =
// 3/4 + 0.75u is a tie between 3/4 + 0.5u and the even 3/4 + u, and the sum
// 1 + 1.5u a tie that goes to the even 1 + 2u.
TEST(ComputeSummary, InterpolatedQuartileRoundedOnce)
{
    constexpr double u = 0x1p-52;
    const TTableState s = SortedSummary(SampleTable({0, 1 + u, 1 + 2 * u, 3, 4, 5}, 1));
    ExpectPoint(s.Summary[2], 2.25, 1 + u, "m1, Q1");
    ExpectPoint(s.Summary[4], 4.75, 3.75, "m3, Q3");
}

// The mean adds Freq x Value to the stored sum row by row: the product is not
// rounded on its own, the sum is rounded to double at every row. With
// u = 2^-52, rows 2 - 19u (frequency 1) and 1 + 2u (frequency 7), n = 8:
// - descending, 2 - 19u first: 2 - 19u + 7 + 14u = 9 - 5u, and the doubles
//   in [8, 16) lie 8u apart, so the sum is 9 - 8u (3u away; 9 is 5u away) and
//   the mean 1.125 - u, shown "1.12". Had the product been rounded first, it
//   would be 7 + 16u (7 + 14u is a tie between 7 + 12u and the even 7 + 16u),
//   the sum 9 - 3u -> 9, the mean 1.125, shown "1.13".
// - ascending, 1 + 2u first: the first sum is the product stored, 7 + 16u;
//   then 7 + 16u + 2 - 19u = 9 - 3u -> 9, the mean 1.125, "1.13". A sum kept
//   in extended precision over the rows would give 9 - 5u -> "1.12".
struct ExactMeanCase {
    const char* name;
    bool descending;
    double mean;
    const char* text;
};

class ExactMean : public testing::TestWithParam<ExactMeanCase> {};

TEST_P(ExactMean, SumRoundedToDoubleAtEveryRow)
{
    const ExactMeanCase& c = GetParam();
    constexpr double u = 0x1p-52;
    TTableState s = FrequencyTable({{2 - 19 * u, 1}, {1 + 2 * u, 7}});
    s.Descending = c.descending;
    SortRows(s);
    ComputeSummaryOf(s);  // two rows: ranks, total and mean only
    ASSERT_EQ(s.Rows[1].Value, c.descending ? 2 - 19 * u : 1 + 2 * u);
    EXPECT_EQ(s.Total, 8);
    EXPECT_EQ(s.Mean, c.mean);
    EXPECT_EQ(FormatFixed2(s.Mean, 4), c.text);
}

INSTANTIATE_TEST_SUITE_P(Orders, ExactMean,
                         testing::Values(ExactMeanCase{"Descending", true, 1.125 - 0x1p-52, "1.12"},
                                         ExactMeanCase{"Ascending", false, 1.125, "1.13"}),
                         [](const testing::TestParamInfo<ExactMeanCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ComputeSummary, DrawnRangeReachesOneClassWidthBeyondTheEnds)
{
    TTableState s = SampleTable({1, 2, 3, 4, 5});
    s.ClassWidth = 1;
    s = SortedSummary(s);
    EXPECT_EQ(s.PlotFrom, 0);
    EXPECT_EQ(s.PlotTo, 6);

    // Descending, the width is negative and row 1 is the maximum.
    s.Descending = true;
    s.ClassWidth = -1;
    s = SortedSummary(s);
    EXPECT_EQ(s.PlotFrom, 6);
    EXPECT_EQ(s.PlotTo, 0);
}

TEST(ComputeSummary, ThreeRowsRenewOnlyRanksTotalAndMean)
{
    TTableState s = FrequencyTable({{1, 2}, {2, 1}, {6, 1}});
    s.Summary[3] = {99, 99};
    s.PlotFrom = -7;
    s.PlotTo = 77;
    const auto before = s.Summary;
    EXPECT_EQ(ComputeSummaryOf(s), TSummaryResult::FewRows);
    EXPECT_EQ(s.Total, 4);
    EXPECT_EQ(s.Mean, 2.5);
    EXPECT_EQ(s.Rows[2].RankLow, 3);
    EXPECT_EQ(s.Rows[3].RankHigh, 4);
    EXPECT_EQ(s.Summary[3].Value, before[3].Value);
    EXPECT_EQ(s.PlotFrom, -7);
    EXPECT_EQ(s.PlotTo, 77);
}

TEST(ComputeSummary, ZeroFrequencyRowHoldsNoRank)
{
    // n = 4, method 1: m1 = 1.75 interpolates between ranks 1 and 2, and rank 2
    // lies in the row after the empty one.
    TTableState s = FrequencyTable({{10, 1}, {20, 0}, {30, 1}, {40, 1}, {50, 1}}, 1);
    EXPECT_EQ(ComputeSummaryOf(s), TSummaryResult::Done);
    EXPECT_EQ(s.Rows[2].RankLow, 2);
    EXPECT_EQ(s.Rows[2].RankHigh, 1);
    EXPECT_EQ(s.Summary[2].Value, 25);
    EXPECT_EQ(s.Summary[3].Value, 35);
    EXPECT_EQ(s.Summary[4].Value, 42.5);
}

TEST(ComputeSummary, EmptyOrZeroTotalTableFailsInTheMeanDivision)
{
    EXPECT_EQ(SummaryError(TTableState{}), "不正な浮動小数点数演算命令");
    // Frequencies and products both add up to 0.
    EXPECT_EQ(SummaryError(FrequencyTable({{1, 1}, {2, -2}, {3, 1}})), "不正な浮動小数点数演算命令");
    // Frequencies add up to 0, products to -1.
    EXPECT_EQ(SummaryError(FrequencyTable({{1, 1}, {2, -1}})), "0 による浮動小数点数除算");
}

TEST(ComputeSummary, TotalOrRankPast32BitsOverflows)
{
    EXPECT_EQ(SummaryError(FrequencyTable({{1, INT_MAX}, {2, 1}})), "整数のオーバーフロー");
    // The total fits, but row 2's first rank would be 2^31.
    EXPECT_EQ(SummaryError(FrequencyTable({{1, INT_MAX}, {2, -5}})), "整数のオーバーフロー");
}

struct NoQuartileCase {
    const char* name;
    std::vector<TValueFreq> rows;
    std::uint8_t method;
    std::int32_t total;
};

class NoQuartile : public testing::TestWithParam<NoQuartileCase> {};

TEST_P(NoQuartile, KeepsSummaryAndRangeAndIgnoresLeftoverRows)
{
    const NoQuartileCase& c = GetParam();
    TTableState s = FrequencyTable(c.rows, c.method);
    // A leftover row past the table that would hold every rank.
    s.Rows[s.RowCount + 1] = {1000, 1, -1000, 1000};
    for (int i = 0; i < 7; ++i) s.Summary[i] = {100.0 + i, 200.0 + i};
    s.PlotFrom = -3;
    s.PlotTo = 33;
    const auto before = s.Summary;

    EXPECT_EQ(ComputeSummaryOf(s), TSummaryResult::NoQuartile);
    EXPECT_EQ(s.Total, c.total);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(s.Summary[i].Pos, before[i].Pos) << i;
        EXPECT_EQ(s.Summary[i].Value, before[i].Value) << i;
    }
    EXPECT_EQ(s.PlotFrom, -3);
    EXPECT_EQ(s.PlotTo, 33);
}

INSTANTIATE_TEST_SUITE_P(RankHeldByNoRow, NoQuartile,
                         testing::Values(
                             // Method 1, n = 2: the median's rank 1 was passed on the way to rank 2.
                             NoQuartileCase{"ZeroRowsMethod1", {{1, 1}, {2, 0}, {3, 0}, {4, 1}}, 1, 2},
                             // Method 2, n = 3: m1 = 0.75 asks for rank 0.
                             NoQuartileCase{"ZeroRowsMethod2", {{1, 1}, {2, 1}, {3, 1}, {4, 0}}, 2, 3},
                             // Method 6, n = 1: m1 = 0.5.
                             NoQuartileCase{"ZeroRowsMethod6", {{1, 1}, {2, 0}, {3, 0}, {4, 0}}, 6, 1},
                             NoQuartileCase{"NegativeRowMethod1", {{1, 1}, {2, 1}, {3, 1}, {4, -1}}, 1, 2},
                             NoQuartileCase{"NegativeTotal", {{1, 1}, {2, 1}, {3, 1}, {4, -5}}, 6, -2}),
                         [](const testing::TestParamInfo<NoQuartileCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ComputeSummary, FenceScansStayInsideTheTable)
{
    // Rows out of order for the flag make both fences lie beyond every row;
    // row 0 and the leftover row 6 hold values that would end the scans.
    TTableState s = FrequencyTable({{40, 1}, {30, 1}, {20, 1}, {10, 1}, {0, 1}}, 1);
    s.Rows[0].Value = -20;
    s.Rows[6] = {60, 1, 0, 0};
    EXPECT_EQ(ComputeSummaryOf(s), TSummaryResult::Done);
    EXPECT_EQ(s.Summary[2].Value, 30);
    EXPECT_EQ(s.Summary[4].Value, 10);
    ExpectPoint(s.Summary[1], 5, 0, "scan from row 1 stops at the last row");
    ExpectPoint(s.Summary[5], 1, 40, "scan from the last row stops at row 1");
}
