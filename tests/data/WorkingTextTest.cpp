// The steps the summary records and the working written from them, against
// values worked out by hand.
#include "data/WorkingText.h"

#include "BuiltInData.h"
#include "data/QuartileMethods.h"
#include "data/SortTable.h"
#include "data/Summary.h"
#include "data/TableText.h"
#include "runtime/Cp932.h"
#include "runtime/Format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The hand table's data: x_1 = x_2 = 5 (one class of frequency 2), then
// x_r = 10 (r - 2) for r >= 3, each in a class of its own. Rank r >= 3 lies
// in table row r - 1, so a rank taken for a row (or the other way) shows.
TTableState HandTable(int n, std::uint8_t method)
{
    // For n = 10 this gives nine classes, 5 (twice), 10, 20, ..., 80, with frequencies adding up
    // to 10. The shared class at the start keeps row and rank numbers one apart from rank 3 on.
    std::vector<TValueFreq> rows{{5, 2}};
    for (int r = 3; r <= n; ++r) rows.push_back({10.0 * (r - 2), 1});
    TTableState s = FrequencyTable(std::span<const TValueFreq>(rows), method);
    s.FenceWhiskers = true;
    return s;
}

// Ranks 1 and 2 share row 1; after that rank 3 is row 2 and rank 10 is row 9.
int HandRow(int rank) { return rank <= 2 ? 1 : rank - 1; }
// Gives the value by rank, not by row: rank 3 is 10 and rank 10 is 80. It must stay in step with
// the rows HandTable builds, as the expected values of the steps come from here.
double HandValue(int rank) { return rank <= 2 ? 5 : 10.0 * (rank - 2); }

// Sorts first, then computes the summary from the sorted rows. The table is taken by value, so the
// caller's own state is left as it was and only the returned copy carries the steps.
TTableState Summarised(TTableState s)
{
    SortRows(s);
    ComputeSummaryOf(s);
    return s;
}

// Matches a complete line, so an addition before or after the expected text makes the check fail.
bool HasLine(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Serves both as the failure message and as one text to search when a check needs only part of a
// line.
std::string Joined(const Lines& lines)
{
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

}  // namespace

// One quartile worked by hand: its position, the ranks on either side and
// the quartile. For method 1 also the weight of the lower neighbour.
struct HandQuartile {
    // A position may be fractional, such as 3.25. lowRank and highRank are then the whole ranks
    // around it, 3 and 4; for a whole position both are that same rank.
    double pos;
    int lowRank, highRank;
    double value;
};

// One method and one n with all three quartiles. The numbers are written out, not computed, so
// they do not repeat a mistake of the code under test.
struct HandCase {
    std::uint8_t method;
    int n;
    HandQuartile m1, m2, m3;
    const char* m1Formula;  // the method's formula with the numbers put in
};

class HandWorked : public testing::TestWithParam<HandCase> {};

TEST_P(HandWorked, StepsAndWorkingFollowTheHandTable)
{
    const HandCase& c = GetParam();
    const TTableState s = Summarised(HandTable(c.n, c.method));
    ASSERT_EQ(s.Steps.Result, TSummaryResult::Done);
    ASSERT_EQ(s.Total, c.n);
    const Lines lines = WorkingLines(s);
    const char* names[] = {"第1四分位数", "中央値", "第3四分位数"};
    const char* signs[] = {"第1四分位数 Q1", "中央値", "第3四分位数 Q3"};
    const char* positions[] = {"m1", "m2", "m3"};
    const HandQuartile* hand[] = {&c.m1, &c.m2, &c.m3};
    for (int q = 0; q < 3; ++q) {
        SCOPED_TRACE(positions[q]);
        const HandQuartile& h = *hand[q];
        const TQuartileStep& step = s.Steps.Quartiles[q];
        EXPECT_EQ(step.Pos, h.pos);
        EXPECT_EQ(step.FloorRank, h.lowRank);
        EXPECT_EQ(step.CeilRank, h.highRank);
        EXPECT_EQ(step.FloorRow, HandRow(h.lowRank));
        EXPECT_EQ(step.CeilRow, HandRow(h.highRank));
        EXPECT_EQ(step.FloorValue, HandValue(h.lowRank));
        EXPECT_EQ(step.CeilValue, HandValue(h.highRank));
        // The figure's numbers are the working's.
        EXPECT_EQ(s.Summary[2 + q].Pos, h.pos);
        EXPECT_EQ(s.Summary[2 + q].Value, h.value);
        if (c.method == 1 && h.lowRank != h.highRank) {
            EXPECT_EQ(step.FloorWeight, h.highRank - h.pos);
            EXPECT_EQ(step.CeilWeight, h.pos - h.lowRank);
        }

        // The working names the ranks, their rows, their values and the result.
        const std::string low = std::to_string(h.lowRank) + "番目";
        const std::string lowAt =
            FormatFixed2(HandValue(h.lowRank), 0) + "（" + std::to_string(HandRow(h.lowRank)) + "行目）";
        const std::string head = std::string(names[q]) + "の位置 " + positions[q] + " = ";
        const auto headLine =
            std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
        ASSERT_NE(headLine, lines.end()) << Joined(lines);
        const std::string posText = " = " + FloatToStr(h.pos) + " → ";
        EXPECT_NE(headLine->find(posText), std::string::npos) << *headLine;
        if (h.lowRank == h.highRank) {
            EXPECT_NE(headLine->find(posText + low + " = " + lowAt), std::string::npos) << *headLine;
            EXPECT_EQ(FormatFixed2(h.value, 0), FormatFixed2(HandValue(h.lowRank), 0));
            continue;
        }
        const std::string high = std::to_string(h.highRank) + "番目";
        const std::string highAt =
            FormatFixed2(HandValue(h.highRank), 0) + "（" + std::to_string(HandRow(h.highRank)) + "行目）";
        EXPECT_NE(headLine->find(low + "と" + high + "の間"), std::string::npos) << *headLine;
        EXPECT_TRUE(HasLine(lines, "　" + low + " = " + lowAt + "，" + high + " = " + highAt)) << Joined(lines);
        const std::string lowValue = FormatFixed2(HandValue(h.lowRank), 0);
        const std::string highValue = FormatFixed2(HandValue(h.highRank), 0);
        const std::string result = FormatFixed2(h.value, 0);
        const std::string combined = c.method == 1 ? FloatToStr(h.highRank - h.pos) + "×" + lowValue + " + " +
                                                         FloatToStr(h.pos - h.lowRank) + "×" + highValue
                                                   : "(" + lowValue + "+" + highValue + ")/2";
        EXPECT_TRUE(HasLine(lines, "　" + std::string(signs[q]) + " = " + combined + " = " + result)) << Joined(lines);
    }
    EXPECT_NE(Joined(lines).find("第1四分位数の位置 m1 = " + std::string(c.m1Formula) + " = "), std::string::npos)
        << Joined(lines);
}

// x: 5, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 (ranks 1 to 12);
// n = 9, 10, 11, 12 are the forms 4k-3 ... 4k with k = 3.
INSTANTIATE_TEST_SUITE_P(
    Method1, HandWorked,
    testing::Values(HandCase{1, 9, {3, 3, 3, 10}, {5, 5, 5, 30}, {7, 7, 7, 50}, "(9+3)/4"},
                    HandCase{1, 10, {3.25, 3, 4, 12.5}, {5.5, 5, 6, 35}, {7.75, 7, 8, 57.5}, "(10+3)/4"},
                    HandCase{1, 11, {3.5, 3, 4, 15}, {6, 6, 6, 40}, {8.5, 8, 9, 65}, "(11+3)/4"},
                    HandCase{1, 12, {3.75, 3, 4, 17.5}, {6.5, 6, 7, 45}, {9.25, 9, 10, 72.5}, "(12+3)/4"}));
INSTANTIATE_TEST_SUITE_P(Method2, HandWorked,
                         testing::Values(HandCase{2, 9, {2.25, 2, 3, 7.5}, {5, 5, 5, 30}, {7.75, 7, 8, 55}, "9/4"},
                                         HandCase{2, 10, {2.5, 2, 3, 7.5}, {5.5, 5, 6, 35}, {8.5, 8, 9, 65}, "10/4"},
                                         HandCase{2, 11, {2.75, 2, 3, 7.5}, {6, 6, 6, 40}, {9.25, 9, 10, 75}, "11/4"},
                                         HandCase{2, 12, {3, 3, 3, 10}, {6.5, 6, 7, 45}, {10, 10, 10, 80}, "12/4"}));
INSTANTIATE_TEST_SUITE_P(
    Method3, HandWorked,
    testing::Values(HandCase{3, 9, {3, 3, 3, 10}, {5, 5, 5, 30}, {7, 7, 7, 50}, "(9+2)/4 に最も近い整数"},
                    HandCase{3, 10, {3, 3, 3, 10}, {5.5, 5, 6, 35}, {8, 8, 8, 60}, "(10+2)/4 に最も近い整数"},
                    HandCase{3, 11, {3, 3, 3, 10}, {6, 6, 6, 40}, {9, 9, 9, 70}, "(11+2)/4 に最も近い整数"},
                    HandCase{3, 12, {3.5, 3, 4, 15}, {6.5, 6, 7, 45}, {9.5, 9, 10, 75}, "(12+2)/4"}));
INSTANTIATE_TEST_SUITE_P(
    Method4, HandWorked,
    testing::Values(HandCase{4, 9, {3, 3, 3, 10}, {5, 5, 5, 30}, {7, 7, 7, 50}, "(1+5)/2"},
                    HandCase{4, 10, {3.25, 3, 4, 15}, {5.5, 5, 6, 35}, {7.75, 7, 8, 55}, "(1+5.5)/2"},
                    HandCase{4, 11, {3.5, 3, 4, 15}, {6, 6, 6, 40}, {8.5, 8, 9, 65}, "(1+6)/2"},
                    HandCase{4, 12, {3.75, 3, 4, 15}, {6.5, 6, 7, 45}, {9.25, 9, 10, 75}, "(1+6.5)/2"}));
INSTANTIATE_TEST_SUITE_P(Method5, HandWorked,
                         testing::Values(HandCase{5, 9, {3, 3, 3, 10}, {5, 5, 5, 30}, {7, 7, 7, 50}, "(1+5)/2"},
                                         HandCase{5, 10, {3, 3, 3, 10}, {5.5, 5, 6, 35}, {8, 8, 8, 60}, "(1+5)/2"},
                                         HandCase{5, 11, {3.5, 3, 4, 15}, {6, 6, 6, 40}, {8.5, 8, 9, 65}, "(1+6)/2"},
                                         HandCase{
                                             5, 12, {3.5, 3, 4, 15}, {6.5, 6, 7, 45}, {9.5, 9, 10, 75}, "(1+6)/2"}));
INSTANTIATE_TEST_SUITE_P(Method6, HandWorked,
                         testing::Values(HandCase{6, 9, {2.5, 2, 3, 7.5}, {5, 5, 5, 30}, {7.5, 7, 8, 55}, "(1+4)/2"},
                                         HandCase{6, 10, {3, 3, 3, 10}, {5.5, 5, 6, 35}, {8, 8, 8, 60}, "(1+5)/2"},
                                         HandCase{6, 11, {3, 3, 3, 10}, {6, 6, 6, 40}, {9, 9, 9, 70}, "(1+5)/2"},
                                         HandCase{
                                             6, 12, {3.5, 3, 4, 15}, {6.5, 6, 7, 45}, {9.5, 9, 10, 75}, "(1+6)/2"}));

// The formulas of the median and the third quartile, method by method, n = 10.
struct FormulaCase {
    std::uint8_t method;
    const char* m2;
    const char* m3;
    const char* note;  // the half whose median methods 5 and 6 take for m3, "" for none
};

class Formulas : public testing::TestWithParam<FormulaCase> {};

TEST_P(Formulas, EachMethodWritesItsOwn)
{
    const FormulaCase& c = GetParam();
    const Lines lines = WorkingLines(Summarised(HandTable(10, c.method)));
    const std::string all = Joined(lines);
    EXPECT_NE(all.find(std::string("中央値の位置 m2 = ") + c.m2 + " = 5.5 → "), std::string::npos) << all;
    EXPECT_NE(all.find(std::string("第3四分位数の位置 m3 = ") + c.m3 + " = "), std::string::npos) << all;
    if (*c.note) {
        EXPECT_TRUE(HasLine(lines, c.note)) << all;
    }
    const char* const fullWidth[] = {"", "１", "２", "３", "４", "５", "６"};
    EXPECT_EQ(lines.front(), "データの大きさ n = 10（方式" + std::string(fullWidth[c.method]) + "）");
}

INSTANTIATE_TEST_SUITE_P(AllMethods, Formulas,
                         testing::Values(FormulaCase{1, "(2×10+2)/4", "(3×10+1)/4", ""},
                                         FormulaCase{2, "(10+1)/2", "10+1−2.5", ""},
                                         FormulaCase{3, "(2×10+2)/4", "(3×10+2)/4 に最も近い整数", ""},
                                         FormulaCase{4, "(1+10)/2", "(5.5+10)/2", ""},
                                         FormulaCase{5, "(1+10)/2", "(10+6)/2", "　後半（6〜10 番目）の中央値"},
                                         FormulaCase{6, "(1+10)/2", "(10+6)/2", "　後半（6〜10 番目）の中央値"}));

// The built-in data as the window reads them, a sample: each value named by
// its place in order, no rows nor classes. Sorted: 123.9 x2, 125.5,
// 125.9 x2, 126.1, 126.2, 126.3, 126.6, 126.7, 127.0 (ranks 1-11), 127.3
// (rank 12); 129.2 holds ranks 22-24; 130.6 rank 36. n = 47 is odd, so
// method 6's halves are ranks 1-23 and 25-47, the median 24 left out.
TEST(Working, BuiltInSampleMethod6ReadsAsTheExample)
{
    TTableState s = SampleTable(BuiltInColumn1);
    s.SampleColumn = 1;
    s.FenceWhiskers = true;
    EXPECT_EQ(WorkingLines(Summarised(s)),
              (Lines{"データの大きさ n = 47（方式６）",
                     "　小さい順に並べたデータを前半と後半に分けます（データが奇数個のときは中央値を除きます）。",
                     "　第1四分位数：前半の中央値。第3四分位数：後半の中央値。",
                     "データを小さい順に並べ，小さい方から 1, 2, 3, … と順位をつけます", "",
                     "中央値の位置 m2 = (1+47)/2 = 24 → 24番目 = 129.20",
                     "第1四分位数の位置 m1 = (1+23)/2 = 12 → 12番目 = 127.30",
                     "　前半（1〜23 番目）の中央値（データが奇数個なので，中央値を除きます）",
                     "第3四分位数の位置 m3 = (47+25)/2 = 36 → 36番目 = 130.60",
                     "　後半（25〜47 番目）の中央値（データが奇数個なので，中央値を除きます）", "",
                     "四分位範囲 = Q3 − Q1 = 130.60 − 127.30 = 3.30",
                     "下の境界 = Q1 − 1.5×四分位範囲 = 127.30 − 1.5×3.30 = 122.35",
                     "上の境界 = Q3 + 1.5×四分位範囲 = 130.60 + 1.5×3.30 = 135.55",
                     "ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は外れ値としません）",
                     "　下のひげの端 123.90，上のひげの端 134.80", "下の境界より小さい値（外れ値 ◯）：なし",
                     "上の境界より大きい値（外れ値 ◯）：137.80"}));

    // Descending, the ranks count from the greatest value: the lower
    // quartile's half is the smaller one, ranks 25-47.
    s.Descending = true;
    const Lines down = WorkingLines(Summarised(s));
    EXPECT_TRUE(HasLine(down, "データを大きい順に並べ，大きい方から 1, 2, 3, … と順位をつけます")) << Joined(down);
    EXPECT_TRUE(HasLine(down, "第1四分位数の位置 m3 = (47+25)/2 = 36 → 36番目 = 127.30")) << Joined(down);
    EXPECT_TRUE(HasLine(down, "　小さい方の半分（25〜47 番目）の中央値（データが奇数個なので，中央値を除きます）"))
        << Joined(down);
    EXPECT_TRUE(HasLine(down, "　大きい方の半分（1〜23 番目）の中央値（データが奇数個なので，中央値を除きます）"))
        << Joined(down);
    EXPECT_TRUE(HasLine(down, "　上のひげの端 134.80，下のひげの端 123.90")) << Joined(down);
}

// The same values as a distribution table, descending: the ranks count
// from 137.8 as the grid's first rank column does: rank 12 (130.6) lies in
// row 12, ranks 22-24 (129.2) in row 18, rank 36 (127.3) in row 26.
// Position m3 gives the lower quartile.
TEST(Working, BuiltInDataDescendingNamesTheLowerQuartileFirst)
{
    TTableState s = SampleTable(BuiltInColumn1);
    s.FenceWhiskers = true;
    s.Descending = true;
    s = Summarised(s);
    EXPECT_EQ(WorkingLines(s),
              (Lines{"データの大きさ n = 47（方式６）",
                     "　小さい順に並べたデータを前半と後半に分けます（データが奇数個のときは中央値を除きます）。",
                     "　第1四分位数：前半の中央値。第3四分位数：後半の中央値。",
                     "階級 35 個を大きい順に並べ，大きい方から 1, 2, 3, … と順位をつけます",
                     "　大きい方から数えるので，m3 の位置の値が第1四分位数，m1 の位置の値が第3四分位数です", "",
                     "中央値の位置 m2 = (1+47)/2 = 24 → 24番目 = 129.20（18行目）",
                     "第1四分位数の位置 m3 = (47+25)/2 = 36 → 36番目 = 127.30（26行目）",
                     "　小さい方の半分（25〜47 番目）の中央値（データが奇数個なので，中央値を除きます）",
                     "第3四分位数の位置 m1 = (1+23)/2 = 12 → 12番目 = 130.60（12行目）",
                     "　大きい方の半分（1〜23 番目）の中央値（データが奇数個なので，中央値を除きます）", "",
                     "四分位範囲 = Q3 − Q1 = 130.60 − 127.30 = 3.30",
                     "下の境界 = Q1 − 1.5×四分位範囲 = 127.30 − 1.5×3.30 = 122.35",
                     "上の境界 = Q3 + 1.5×四分位範囲 = 130.60 + 1.5×3.30 = 135.55",
                     "ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は外れ値としません）",
                     "　上のひげの端 134.80（2行目），下のひげの端 123.90（35行目）",
                     "上の境界より大きい値（外れ値 ◯）：137.80（1行目）", "下の境界より小さい値（外れ値 ◯）：なし"}));
    // The grid's rank column of the rows named: the first rank is the one the working counts.
    const std::pair<int, const char*> grid[] = {{12, "    12    36"}, {18, "    22    24"}, {26, "    36    12"}};
    for (const auto& [row, ranks] : grid) {
        EXPECT_EQ(RowTexts(s.Rows[row], s.Total, 3).Ranks, ranks) << "row " << row;
    }
}

namespace {

// The number a quartile step comes to: after the last " = " of its last
// line, without the row note.
std::string ResultOf(const TWorkingSection& section)
{
    const std::string& line =
        section.Lines.front().find("の間") != std::string::npos ? section.Lines.back() : section.Lines.front();
    std::string result = line.substr(line.rfind(" = ") + 3);
    return result.substr(0, result.find("（"));
}

const TWorkingSection& SectionOf(const std::vector<TWorkingSection>& sections, TWorkingStep step)
{
    const auto found =
        std::find_if(sections.begin(), sections.end(), [&](const TWorkingSection& s) { return s.Step == step; });
    if (found == sections.end()) throw std::runtime_error("no such step");
    return *found;
}

}  // namespace

// In either order a student's 第1四分位数 is the lower quartile and the range
// and fences read Q3 − Q1, Q1 − 1.5×…, Q3 + 1.5×…: descending, every method
// and form of n gives the quartiles, range and fences of the same data
// ascending, and each rank the working names lies in the row it names, as
// the grid's rank column shows it.
TEST(Working, DescendingNamesQuartilesAsAscendingAndPointsAtTheGridsRanks)
{
    const std::regex rankAtRow("([0-9]+)番目 = ([-0-9.]+)（([0-9]+)行目）");
    for (std::uint8_t method = 1; method <= 6; ++method)
        for (int n : {9, 10, 11, 12}) {
            SCOPED_TRACE(testing::Message() << "method " << int(method) << ", n = " << n);
            const TTableState up = Summarised(HandTable(n, method));
            TTableState down = HandTable(n, method);
            down.Descending = true;
            down = Summarised(down);
            const std::vector<TWorkingSection> upSteps = WorkingSections(up);
            const std::vector<TWorkingSection> downSteps = WorkingSections(down);

            const TWorkingSection& lower = SectionOf(downSteps, TWorkingStep::FirstQuartile);
            const TWorkingSection& upper = SectionOf(downSteps, TWorkingStep::ThirdQuartile);
            EXPECT_EQ(lower.Lines.front().rfind("第1四分位数の位置 m3 = ", 0), 0u) << lower.Lines.front();
            EXPECT_EQ(upper.Lines.front().rfind("第3四分位数の位置 m1 = ", 0), 0u) << upper.Lines.front();
            EXPECT_EQ(ResultOf(lower), ResultOf(SectionOf(upSteps, TWorkingStep::FirstQuartile)));
            EXPECT_EQ(ResultOf(upper), ResultOf(SectionOf(upSteps, TWorkingStep::ThirdQuartile)));
            EXPECT_LT(std::stod(ResultOf(lower)), std::stod(ResultOf(upper)));
            for (TWorkingStep step : {TWorkingStep::Range, TWorkingStep::LowerFence, TWorkingStep::UpperFence})
                EXPECT_EQ(SectionOf(downSteps, step).Lines, SectionOf(upSteps, step).Lines);
            EXPECT_LT(&lower, &upper) << "the lower quartile is explained first";

            int named = 0;
            for (const TWorkingSection* section : {&lower, &upper, &SectionOf(downSteps, TWorkingStep::Median)})
                for (const std::string& line : section->Lines)
                    for (std::sregex_iterator it(line.begin(), line.end(), rankAtRow), end; it != end; ++it) {
                        const int rank = std::stoi((*it)[1]);
                        const TClassRow& row = down.Rows[std::stoi((*it)[3])];
                        EXPECT_TRUE(row.RankLow <= rank && rank <= row.RankHigh) << line;
                        EXPECT_EQ(FormatFixed2(row.Value, 0), (*it)[2].str()) << line;
                        ++named;
                    }
            EXPECT_GE(named, 3);
        }
}

// -20, 1..7 and 30 twice, method 6: outliers on both sides, in both orders,
// as a distribution table (rows named) and as a sample (a value met twice
// named by its count).
struct FenceWorkCase {
    const char* name;
    bool descending;
    bool asRead;
    Lines fenceLines;  // from the interquartile range on
    // Rows of the ranks next to the three positions, in table order: a whole position adds one row
    // and a fractional one two.
    std::vector<int> quartileRows;
    std::vector<int> whiskerRows;
};

class FenceWorking : public testing::TestWithParam<FenceWorkCase> {};

TEST_P(FenceWorking, FencesWhiskerEndsAndOutliers)
{
    const FenceWorkCase& c = GetParam();
    TTableState s = FrequencyTable({{-20, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {30, 2}});
    s.FenceWhiskers = true;
    s.Descending = c.descending;
    s.SampleColumn = c.asRead ? 1 : 0;
    s = Summarised(s);
    const Lines lines = WorkingLines(s);
    const auto from =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("四分位範囲", 0) == 0; });
    ASSERT_NE(from, lines.end()) << Joined(lines);
    EXPECT_EQ(Lines(from, lines.end()), c.fenceLines);
    const TWorkingRows rows = WorkingRowsOf(s);
    EXPECT_EQ(rows.Quartiles, c.quartileRows);
    EXPECT_EQ(rows.WhiskerEnds, c.whiskerRows);
}

// Ascending x: -20, 1, 2, ..., 7, 30, 30. m2 = 5.5 (4 and 5), m1 = 3 (2),
// m3 = 8 (7); IQR 5, fences 2 - 7.5 and 7 + 7.5. Descending the ranks count
// from 30: m1 = 3 is 7 (row 2), m2 between 5 and 4 (rows 4, 5), m3 = 8 is 2
// (row 7).
INSTANTIATE_TEST_SUITE_P(
    BothSides, FenceWorking,
    testing::Values(FenceWorkCase{"TableAscending",
                                  false,
                                  false,
                                  {"四分位範囲 = Q3 − Q1 = 7.00 − 2.00 = 5.00",
                                   "下の境界 = Q1 − 1.5×四分位範囲 = 2.00 − 1.5×5.00 = -5.50",
                                   "上の境界 = Q3 + 1.5×四分位範囲 = 7.00 + 1.5×5.00 = 14.50",
                                   "ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は外れ値としません）",
                                   "　下のひげの端 1.00（2行目），上のひげの端 7.00（8行目）",
                                   "下の境界より小さい値（外れ値 ◯）：-20.00（1行目）",
                                   "上の境界より大きい値（外れ値 ◯）：30.00（9行目，度数 2）"},
                                  {3, 5, 6, 8},
                                  {2, 8}},
                    FenceWorkCase{"TableDescending",
                                  true,
                                  false,
                                  {"四分位範囲 = Q3 − Q1 = 7.00 − 2.00 = 5.00",
                                   "下の境界 = Q1 − 1.5×四分位範囲 = 2.00 − 1.5×5.00 = -5.50",
                                   "上の境界 = Q3 + 1.5×四分位範囲 = 7.00 + 1.5×5.00 = 14.50",
                                   "ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は外れ値としません）",
                                   "　上のひげの端 7.00（2行目），下のひげの端 1.00（8行目）",
                                   "上の境界より大きい値（外れ値 ◯）：30.00（1行目，度数 2）",
                                   "下の境界より小さい値（外れ値 ◯）：-20.00（9行目）"},
                                  {2, 4, 5, 7},
                                  {2, 8}},
                    FenceWorkCase{"SampleAscending",
                                  false,
                                  true,
                                  {"四分位範囲 = Q3 − Q1 = 7.00 − 2.00 = 5.00",
                                   "下の境界 = Q1 − 1.5×四分位範囲 = 2.00 − 1.5×5.00 = -5.50",
                                   "上の境界 = Q3 + 1.5×四分位範囲 = 7.00 + 1.5×5.00 = 14.50",
                                   "ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は外れ値としません）",
                                   "　下のひげの端 1.00，上のひげの端 7.00", "下の境界より小さい値（外れ値 ◯）：-20.00",
                                   "上の境界より大きい値（外れ値 ◯）：30.00（2 個）"},
                                  {3, 5, 6, 8},
                                  {2, 8}},
                    FenceWorkCase{
                        "SampleDescending",
                        true,
                        true,
                        {"四分位範囲 = Q3 − Q1 = 7.00 − 2.00 = 5.00",
                         "下の境界 = Q1 − 1.5×四分位範囲 = 2.00 − 1.5×5.00 = -5.50",
                         "上の境界 = Q3 + 1.5×四分位範囲 = 7.00 + 1.5×5.00 = 14.50",
                         "ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は外れ値としません）",
                         "　上のひげの端 7.00，下のひげの端 1.00", "上の境界より大きい値（外れ値 ◯）：30.00（2 個）",
                         "下の境界より小さい値（外れ値 ◯）：-20.00"},
                        {2, 4, 5, 7},
                        {2, 8}}),
    [](const testing::TestParamInfo<FenceWorkCase>& info) { return std::string(info.param.name); });

// The whiskers to the data's ends: a sample's reach 最小値 and 最大値 (in
// the table's order), a table's its first and last class.
TEST(Working, ExtremesModeWhiskersReachTheFirstAndLastValues)
{
    const struct {
        bool asRead;
        bool descending;
        Lines whiskers;
    } cases[] = {
        {false,
         false,
         {"ひげは最初の階級から最後の階級まで引きます",
          "　ひげの端 = 最初の階級 -20.00（1行目），最後の階級 30.00（9行目）"}},
        {true, false, {"ひげは最小値から最大値まで引きます", "　ひげの端 = 最小値 -20.00，最大値 30.00"}},
        {true, true, {"ひげは最大値から最小値まで引きます", "　ひげの端 = 最大値 30.00，最小値 -20.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whiskers.back());
        TTableState s = FrequencyTable({{-20, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {30, 2}});
        s.FenceWhiskers = false;
        s.SampleColumn = c.asRead ? 1 : 0;
        s.Descending = c.descending;
        s = Summarised(s);
        const Lines lines = WorkingLines(s);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[lines.size() - 3], "四分位範囲 = Q3 − Q1 = 7.00 − 2.00 = 5.00");
        EXPECT_EQ(Lines(lines.end() - 2, lines.end()), c.whiskers);
        EXPECT_EQ(WorkingRowsOf(s).WhiskerEnds, (std::vector<int>{1, 9}));
        EXPECT_EQ(Joined(lines).find("境界"), std::string::npos) << "no fences in the extremes mode";
    }
}

TEST(Working, BothNeighboursInOneMergedClass)
{
    // Ranks 1-2 hold 10, 3-6 hold 20, 7-8 hold 30, 9-10 hold 40.
    const TTableState six = Summarised(FrequencyTable({{10, 2}, {20, 4}, {30, 2}, {40, 2}}, 6));
    const Lines lines = WorkingLines(six);
    EXPECT_TRUE(HasLine(lines, "中央値の位置 m2 = (1+10)/2 = 5.5 → 5番目と6番目の間")) << Joined(lines);
    EXPECT_TRUE(HasLine(lines, "　5番目 = 20.00（2行目），6番目 = 20.00（2行目）")) << Joined(lines);
    EXPECT_TRUE(HasLine(lines, "　中央値 = (20.00+20.00)/2 = 20.00")) << Joined(lines);
    EXPECT_TRUE(HasLine(lines, "第1四分位数の位置 m1 = (1+5)/2 = 3 → 3番目 = 20.00（2行目）")) << Joined(lines);
    EXPECT_TRUE(HasLine(lines, "第3四分位数の位置 m3 = (10+6)/2 = 8 → 8番目 = 30.00（3行目）")) << Joined(lines);
    EXPECT_EQ(WorkingRowsOf(six).Quartiles, (std::vector<int>{2, 3}));

    // Method 1: m1 = 3.25 interpolates inside the class of 20.
    const TTableState one = Summarised(FrequencyTable({{10, 2}, {20, 4}, {30, 2}, {40, 2}}, 1));
    const Lines interpolated = WorkingLines(one);
    EXPECT_TRUE(HasLine(interpolated, "　3番目 = 20.00（2行目），4番目 = 20.00（2行目）")) << Joined(interpolated);
    EXPECT_TRUE(HasLine(interpolated, "　第1四分位数 Q1 = 0.75×20.00 + 0.25×20.00 = 20.00")) << Joined(interpolated);
}

TEST(Working, CannotBeComputed)
{
    // Three classes: the figure's own message.
    TTableState few = FrequencyTable({{1, 2}, {2, 1}, {6, 1}});
    ComputeSummaryOf(few);
    EXPECT_EQ(WorkingLines(few), (Lines{"階級が３個以下しかありません", "（階級 3 個）"}));
    EXPECT_TRUE(WorkingRowsOf(few).Quartiles.empty());
    // A sample of three different values has no classes.
    TTableState fewValues = SampleTable({1, 1, 2, 6});
    fewValues.SampleColumn = 1;
    fewValues = Summarised(fewValues);
    EXPECT_EQ(WorkingLines(fewValues), (Lines{"異なる値が３個以下しかありません", "（異なる値 3 個）"}));

    // New data empty the table without a computation: the old steps are not shown.
    TTableState emptied = Summarised(HandTable(10, 6));
    emptied.RowCount = 0;
    EXPECT_EQ(WorkingLines(emptied), (Lines{"階級が３個以下しかありません", "（階級 0 個）"}));
    EXPECT_TRUE(WorkingRowsOf(emptied).WhiskerEnds.empty());

    // Method 1, n = 2: m1 = 1.25 finds ranks 1 and 2 (rows 1 and 4); the
    // median's rank 1 then lies behind the search.
    TTableState noQuartile = Summarised(HandTable(10, 6));
    noQuartile.Method = 1;
    for (int r = 1; r <= 4; ++r) noQuartile.Rows[r] = {double(r), r == 1 || r == 4 ? 1 : 0, 0, 0};
    noQuartile.RowCount = 4;
    ASSERT_EQ(ComputeSummaryOf(noQuartile), TSummaryResult::NoQuartile);
    Lines expected{"データの大きさ n = 2（方式１）"};
    for (const std::string& line : QuartileRuleWords(*QuartileMethodOf(1))) expected.push_back("　" + line);
    expected.push_back("四分位数を求められません");
    expected.push_back("中央値の位置 m2 = (2×2+2)/4 = 1.5 → 1番目の値をもつ階級がありません");
    EXPECT_EQ(WorkingLines(noQuartile), expected);
    EXPECT_TRUE(WorkingRowsOf(noQuartile).Quartiles.empty());

    // Frequencies adding up to 0: the mean's division raises, the working
    // does not show the steps of the table before.
    TTableState zero = Summarised(HandTable(10, 6));
    for (int r = 1; r <= 4; ++r) zero.Rows[r] = {double(r), r == 1 ? 1 : r == 2 ? -1 : 0, 0, 0};
    zero.RowCount = 4;
    EXPECT_ANY_THROW(ComputeSummaryOf(zero));
    EXPECT_EQ(WorkingLines(zero), (Lines{"この分布表からは計算できません"}));
    EXPECT_TRUE(WorkingRowsOf(zero).Quartiles.empty());
}

TEST(Working, NamesTheColumnAndTheSkippedLines)
{
    TColumnReport report;
    report.HasHeading = true;
    report.Heading = Utf8ToCp932("身長");
    report.SkippedLines = {5, 9, 12};
    const Lines lines = WorkingLines(Summarised(HandTable(9, 6)), report);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "列「身長」");
    EXPECT_EQ(lines[1], "欠測として 3 行を飛ばしました（データの 5，9，12 行目）");
    EXPECT_EQ(lines[2], "データの大きさ n = 9（方式６）");
    // Nothing about a column that has neither.
    EXPECT_EQ(WorkingLines(Summarised(HandTable(9, 6))).front(), "データの大きさ n = 9（方式６）");
}

// The working in steps: -20, 1..7 and 30 twice, method 6, ascending. Ranks
// 1..8 lie in rows 1..8 and ranks 9, 10 in row 9. m2 = 5.5 (rows 5, 6),
// m1 = 3 (row 3), m3 = 8 (row 8); the whiskers end at 1 (row 2) and 7
// (row 8); -20 and 30 lie beyond.
TEST(WorkingSteps, EachStepHoldsItsLinesAndRows)
{
    TTableState s = FrequencyTable({{-20, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {30, 2}});
    s.FenceWhiskers = true;
    s = Summarised(s);
    TColumnReport report;
    report.SkippedLines = {4};
    const std::vector<TWorkingSection> sections = WorkingSections(s, report);
    using S = TWorkingStep;
    struct Expected {
        TWorkingStep step;
        const char* firstLine;
        std::vector<int> rows;
    };
    const std::vector<Expected> expected{
        {S::Column, "欠測として 1 行を飛ばしました（データの 4 行目）", {}},
        {S::Count, "データの大きさ n = 10（方式６）", {}},
        {S::Method, "　小さい順に並べたデータを前半と後半に分けます（データが奇数個のときは中央値を除きます）。", {}},
        {S::Order, "階級 9 個を小さい順に並べ，小さい方から 1, 2, 3, … と順位をつけます", {}},
        {S::Gap, "", {}},
        {S::Median, "中央値の位置 m2 = (1+10)/2 = 5.5 → 5番目と6番目の間", {5, 6}},
        {S::FirstQuartile, "第1四分位数の位置 m1 = (1+5)/2 = 3 → 3番目 = 2.00（3行目）", {3}},
        {S::ThirdQuartile, "第3四分位数の位置 m3 = (10+6)/2 = 8 → 8番目 = 7.00（8行目）", {8}},
        {S::Gap, "", {}},
        {S::Range, "四分位範囲 = Q3 − Q1 = 7.00 − 2.00 = 5.00", {3, 8}},
        {S::LowerFence, "下の境界 = Q1 − 1.5×四分位範囲 = 2.00 − 1.5×5.00 = -5.50", {3, 8}},
        {S::UpperFence, "上の境界 = Q3 + 1.5×四分位範囲 = 7.00 + 1.5×5.00 = 14.50", {3, 8}},
        {S::WhiskerEnds, "ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は外れ値としません）", {2, 8}},
        {S::Outliers, "下の境界より小さい値（外れ値 ◯）：-20.00（1行目）", {1, 2, 8, 9}},
    };
    ASSERT_EQ(sections.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].firstLine);
        EXPECT_EQ(sections[i].Step, expected[i].step);
        ASSERT_FALSE(sections[i].Lines.empty());
        EXPECT_EQ(sections[i].Lines.front(), expected[i].firstLine);
        EXPECT_EQ(sections[i].Rows, expected[i].rows);
    }
    EXPECT_EQ(sections.back().Lines.back(), "上の境界より大きい値（外れ値 ◯）：30.00（9行目，度数 2）");
}
