// Values exactly on a fence: inside the whiskers by default, outliers when
// the table says so, in both orders and for every quartile method, with the
// whisker ends, the working and the rows it points at following.
#include "data/SortTable.h"
#include "data/Summary.h"
#include "data/WorkingText.h"

#include "BuiltInData.h"
#include "runtime/Format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TTableState Summarised(TTableState s)
{
    SortRows(s);
    ComputeSummaryOf(s);
    return s;
}

std::string Joined(const Lines& lines)
{
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// The last lines of the working: the whisker rule, the two ends and the
// values beyond each fence.
Lines WhiskerLines(const Lines& lines)
{
    const auto from =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("ひげの端", 0) == 0; });
    return Lines(from, lines.end());
}

}  // namespace

// x_1 = low, x_2 .. x_9 = 10, 20, ..., 80, x_10 = high; by hand, for each
// method, Q1 and Q3 from ranks 2 to 9 alone, and low and high put exactly on
// the fences Q1 - 1.5 IQR and Q3 + 1.5 IQR.
struct OnFenceCase {
    std::uint8_t method;
    double q1, q3;
    double low, high;
    const char* lowText;
    const char* highText;
};

class OnBothFences : public testing::TestWithParam<std::tuple<OnFenceCase, bool>> {};

TEST_P(OnBothFences, WhiskerEndsWorkingAndRowsFollowTheRule)
{
    const auto& [c, descending] = GetParam();
    std::vector<double> values{c.low, c.high};
    for (int v = 10; v <= 80; v += 10) values.push_back(v);
    for (const bool onFenceIsOutlier : {false, true}) {
        SCOPED_TRACE(onFenceIsOutlier ? "on the fence: outlier" : "on the fence: inside");
        TTableState s = SampleTable(values, c.method);
        s.FenceWhiskers = true;
        s.Descending = descending;
        s.OutliersOnFence = onFenceIsOutlier;
        s = Summarised(s);
        ASSERT_EQ(s.Steps.Result, TSummaryResult::Done);
        // The quartiles and fences do not depend on the rule.
        EXPECT_EQ(s.Summary[descending ? 4 : 2].Value, c.q1);
        EXPECT_EQ(s.Summary[descending ? 2 : 4].Value, c.q3);
        EXPECT_EQ(s.Steps.FirstFence, descending ? c.high : c.low);
        EXPECT_EQ(s.Steps.LastFence, descending ? c.low : c.high);

        // Row 1 holds the value on the first fence, row 10 the one on the last.
        const double first = descending ? c.high : c.low;
        const double last = descending ? c.low : c.high;
        const double nextToFirst = descending ? 80 : 10;
        const double nextToLast = descending ? 10 : 80;
        if (onFenceIsOutlier) {
            EXPECT_EQ(s.Summary[1].Pos, 2);
            EXPECT_EQ(s.Summary[1].Value, nextToFirst);
            EXPECT_EQ(s.Summary[5].Pos, 9);
            EXPECT_EQ(s.Summary[5].Value, nextToLast);
        } else {
            EXPECT_EQ(s.Summary[1].Pos, 1);
            EXPECT_EQ(s.Summary[1].Value, first);
            EXPECT_EQ(s.Summary[5].Pos, 10);
            EXPECT_EQ(s.Summary[5].Value, last);
        }
        EXPECT_EQ(WorkingRowsOf(s).WhiskerEnds,
                  onFenceIsOutlier ? (std::vector<int>{2, 9}) : (std::vector<int>{1, 10}));

        const std::string firstText = descending ? c.highText : c.lowText;
        const std::string lastText = descending ? c.lowText : c.highText;
        const std::string lowSide =
            onFenceIsOutlier ? "下の境界以下の値（外れ値 ◯）：" : "下の境界より小さい値（外れ値 ◯）：";
        const std::string highSide =
            onFenceIsOutlier ? "上の境界以上の値（外れ値 ◯）：" : "上の境界より大きい値（外れ値 ◯）：";
        const std::string firstSide = descending ? highSide : lowSide;
        const std::string lastSide = descending ? lowSide : highSide;
        const std::string firstEnd = descending ? "上のひげの端 " : "下のひげの端 ";
        const std::string lastEnd = descending ? "下のひげの端 " : "上のひげの端 ";
        const Lines expected =
            onFenceIsOutlier ? Lines{"ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は外れ値とします）",
                                     "　" + firstEnd + FormatFixed2(nextToFirst, 0) + "（2行目），" + lastEnd +
                                         FormatFixed2(nextToLast, 0) + "（9行目）",
                                     firstSide + firstText + "（1行目）", lastSide + lastText + "（10行目）"}
                             : Lines{"ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は外れ値としません）",
                                     "　" + firstEnd + firstText + "（1行目），" + lastEnd + lastText + "（10行目）",
                                     firstSide + "なし", lastSide + "なし"};
        const Lines lines = WorkingLines(s);
        EXPECT_EQ(WhiskerLines(lines), expected) << Joined(lines);
    }
}

// n = 10 by hand (x_k = 10 (k - 1) for k = 2..9):
// 1: m1 = 3.25, Q1 = 0.75 x3 + 0.25 x4 = 22.5; m3 = 7.75, Q3 = 0.25 x7 + 0.75 x8 = 67.5; IQR 45.
// 2: m1 = 2.5, Q1 = (x2 + x3)/2 = 15; m3 = 8.5, Q3 = (x8 + x9)/2 = 75; IQR 60.
// 3: m1 = Ceil(2.5) = 3, Q1 = x3 = 20; m3 = 8, Q3 = x8 = 70; IQR 50.
// 4: m1 = (5.5 + 1)/2 = 3.25, Q1 = (x3 + x4)/2 = 25; m3 = 7.75, Q3 = (x7 + x8)/2 = 65; IQR 40.
// 5: m1 = (5 + 1)/2 = 3, as method 3.  6: m1 = (Floor(5) + 1)/2 = 3, as method 3.
INSTANTIATE_TEST_SUITE_P(AllMethods, OnBothFences,
                         testing::Combine(testing::Values(OnFenceCase{1, 22.5, 67.5, -45, 135, "-45.00", "135.00"},
                                                          OnFenceCase{2, 15, 75, -75, 165, "-75.00", "165.00"},
                                                          OnFenceCase{3, 20, 70, -55, 145, "-55.00", "145.00"},
                                                          OnFenceCase{4, 25, 65, -35, 125, "-35.00", "125.00"},
                                                          OnFenceCase{5, 20, 70, -55, 145, "-55.00", "145.00"},
                                                          OnFenceCase{6, 20, 70, -55, 145, "-55.00", "145.00"}),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<OnFenceCase, bool>>& info) {
                             return "Method" + std::to_string(std::get<0>(info.param).method) +
                                    (std::get<1>(info.param) ? "Descending" : "Ascending");
                         });

TEST(FenceRule, OnlyTheSideWithAValueOnItsFenceChanges)
{
    // 1..7 and 12.5, method 6: Q1 2.5, Q3 6.5, fences -3.5 and 12.5.
    for (const bool descending : {false, true}) {
        SCOPED_TRACE(descending ? "descending" : "ascending");
        TTableState s = SampleTable({1, 2, 3, 4, 5, 6, 7, 12.5});
        s.FenceWhiskers = true;
        s.Descending = descending;
        const TTableState inside = Summarised(s);
        s.OutliersOnFence = true;
        const TTableState beyond = Summarised(s);
        const int rowOf12_5 = descending ? 1 : 8;
        const int rowOf7 = descending ? 2 : 7;
        const int rowOf1 = descending ? 8 : 1;
        const int highSide = descending ? 1 : 5;  // the Summary entry of the upper whisker end
        const int lowSide = descending ? 5 : 1;
        EXPECT_EQ(inside.Summary[highSide].Pos, rowOf12_5);
        EXPECT_EQ(inside.Summary[highSide].Value, 12.5);
        EXPECT_EQ(beyond.Summary[highSide].Pos, rowOf7);
        EXPECT_EQ(beyond.Summary[highSide].Value, 7);
        EXPECT_EQ(inside.Summary[lowSide].Pos, rowOf1);
        EXPECT_EQ(beyond.Summary[lowSide].Pos, rowOf1);
        EXPECT_EQ(beyond.Summary[lowSide].Value, 1);
    }
}

TEST(FenceRule, AValueOfTheBoxIsNeverAnOutlier)
{
    // 1, 2, 5 x 7, 8, 9 (n = 11), method 6: m1 = 3 and m3 = 9 both hold 5,
    // so the interquartile range is 0 and both fences are 5, the box's edge.
    // The fives stay inside under either rule; 1, 2, 8 and 9 lie beyond.
    for (const bool onFenceIsOutlier : {false, true}) {
        SCOPED_TRACE(onFenceIsOutlier ? "on the fence: outlier" : "on the fence: inside");
        TTableState s = FrequencyTable({{1, 1}, {2, 1}, {5, 7}, {8, 1}, {9, 1}});
        s.FenceWhiskers = true;
        s.OutliersOnFence = onFenceIsOutlier;
        s = Summarised(s);
        ASSERT_EQ(s.Steps.FirstFence, 5);
        ASSERT_EQ(s.Steps.LastFence, 5);
        EXPECT_EQ(s.Summary[1].Pos, 3);
        EXPECT_EQ(s.Summary[5].Pos, 3);
        const Lines lines = WorkingLines(s);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), std::string(onFenceIsOutlier ? "上の境界以上の値" : "上の境界より大きい値") +
                                    "（外れ値 ◯）：8.00（4行目），9.00（5行目）");
    }
}

TEST(FenceRule, OffByDefault)
{
    EXPECT_FALSE(TTableState{}.OutliersOnFence);
    // The summary records the rule it used, for the working.
    TTableState s = SampleTable({1, 2, 3, 4, 5, 6, 7, 12.5});
    s.OutliersOnFence = true;
    EXPECT_TRUE(Summarised(s).Steps.OutliersOnFence);
}
