// Marking against answers worked out by hand from the six methods'
// formulas, for n = 5, 6, 7, 8, 9 and 12 (every remainder of n by 4), each
// data set with ties and a value far out: the right answers score full
// marks, and each planted mistake is marked wrong and points at the step of
// the working that gives the answer, with the rows that step rests on.
#include "practice/Marking.h"

#include "support/DecimalTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// x_1 .. x_n of each size, ascending.
const std::map<int, std::vector<double>> kData{
    {5, {2, 4, 4, 6, 30}},
    {6, {3, 5, 5, 7, 8, 40}},
    {7, {1, 10, 12, 12, 13, 15, 16}},
    {8, {20, 22, 22, 23, 25, 26, 28, 50}},
    {9, {5, 6, 7, 7, 8, 9, 9, 10, 25}},
    {12, {25, 41, 43, 45, 45, 47, 48, 50, 52, 52, 55, 60}},
};

struct HandCase {
    int n;
    std::uint8_t method;
    double m1;
    double q1, median, q3, iqr, lowFence, highFence, lowEnd, highEnd;
    std::vector<double> outliers;
    double q1OneRankOff;  // Q1 taken one rank off (at m1 + 1, or m1 - 1 where ties give the same value)
};

TPracticeProblem ProblemOfData(const std::vector<double>& xs)
{
    TPracticeProblem problem;
    problem.Number = 1;
    // Drawn order: the largest first, so that the practice has to sort.
    for (auto x = xs.rbegin(); x != xs.rend(); ++x) {
        std::ostringstream text;
        text << *x;
        problem.Values.push_back({text.str(), *x});
    }
    return problem;
}

// A plain decimal text of a number, as a student would write it.
std::string Typed(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string TypedList(const std::vector<double>& values)
{
    if (values.empty()) return "なし";
    std::string list;
    for (double v : values) list += (list.empty() ? "" : ", ") + Typed(v);
    return list;
}

// The row of the merged ascending table that holds value v.
int RowOfValue(const std::vector<double>& xs, double v)
{
    std::vector<double> distinct = xs;
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    return static_cast<int>(std::find(distinct.begin(), distinct.end(), v) - distinct.begin()) + 1;
}

// The rows of the observations on either side of rank position p.
std::vector<int> RowsAtPosition(const std::vector<double>& xs, double p)
{
    const int low = static_cast<int>(p);
    const int high = p == low ? low : low + 1;
    std::vector<int> rows{RowOfValue(xs, xs[low - 1]), RowOfValue(xs, xs[high - 1])};
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::vector<int> Union(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

// The numbers of every item but the outliers, by IndexOf: the five numbers,
// 範囲 and 四分位偏差 from the data and the case.
std::array<double, kAnswerCount - 1> HandNumbers(const HandCase& c)
{
    const std::vector<double>& xs = kData.at(c.n);
    std::array<double, kAnswerCount - 1> hand{};
    auto set = [&](TAnswerItem item, double value) { hand[IndexOf(item)] = value; };
    set(TAnswerItem::Minimum, xs.front());
    set(TAnswerItem::FirstQuartile, c.q1);
    set(TAnswerItem::Median, c.median);
    set(TAnswerItem::ThirdQuartile, c.q3);
    set(TAnswerItem::Maximum, xs.back());
    set(TAnswerItem::DataRange, xs.back() - xs.front());
    set(TAnswerItem::InterquartileRange, c.iqr);
    set(TAnswerItem::QuartileDeviation, c.iqr / 2);
    set(TAnswerItem::LowerFence, c.lowFence);
    set(TAnswerItem::UpperFence, c.highFence);
    set(TAnswerItem::LowerWhiskerEnd, c.lowEnd);
    set(TAnswerItem::UpperWhiskerEnd, c.highEnd);
    return hand;
}

TTypedAnswers RightTyped(const HandCase& c)
{
    TTypedAnswers typed;
    const std::array<double, kAnswerCount - 1> hand = HandNumbers(c);
    for (std::size_t i = 0; i < hand.size(); ++i) typed[i] = Typed(hand[i]);
    typed[IndexOf(TAnswerItem::Outliers)] = TypedList(c.outliers);
    return typed;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

std::string CaseName(const testing::TestParamInfo<HandCase>& info)
{
    return "Method" + std::to_string(info.param.method);
}

}  // namespace

class MarkingByHand : public testing::TestWithParam<HandCase> {};

TEST_P(MarkingByHand, RightAnswersScoreFullMarks)
{
    const HandCase& c = GetParam();
    const TPracticeSolution solution = SolveProblem(ProblemOfData(kData.at(c.n)), {c.method, false});
    const std::array<double, kAnswerCount - 1> hand = HandNumbers(c);
    for (std::size_t i = 0; i + 1 < kAnswerCount; ++i) {
        SCOPED_TRACE(AnswerLabel(kAnswerItems[i]));
        EXPECT_EQ(solution.Number(kAnswerItems[i]), DecimalOfDouble(hand[i]));
    }
    EXPECT_EQ(solution.Outliers, Decimals(c.outliers));

    const TMarking marking = MarkAnswers(solution, RightTyped(c));
    EXPECT_EQ(marking.RightCount, 13);
    EXPECT_EQ(ScoreText(marking), "13 問中 13 問正解");
    for (const TAnswerItem item : kAnswerItems) {
        SCOPED_TRACE(AnswerLabel(item));
        EXPECT_EQ(marking.Of(item).Mark, TMark::Right);
        EXPECT_TRUE(marking.Of(item).Working.empty());
    }
}

TEST_P(MarkingByHand, EachPlantedMistakeIsWrongAndPointsAtItsStep)
{
    const HandCase& c = GetParam();
    const std::vector<double>& xs = kData.at(c.n);
    const TPracticeSolution solution = SolveProblem(ProblemOfData(xs), {c.method, false});
    const double m3 = c.n + 1 - c.m1;
    const std::vector<int> q1Rows = RowsAtPosition(xs, c.m1);
    const std::vector<int> boxRows = Union(q1Rows, RowsAtPosition(xs, m3));
    const std::vector<int> endRows{RowOfValue(xs, c.lowEnd), RowOfValue(xs, c.highEnd)};
    std::vector<int> outlierRows = endRows;
    for (double v : c.outliers) outlierRows = Union(outlierRows, {RowOfValue(xs, v)});

    // A missing outlier, or where there is none a value that is not one.
    std::vector<double> outliersTyped = c.outliers;
    if (outliersTyped.empty())
        outliersTyped.push_back(xs.back());
    else
        outliersTyped.pop_back();

    struct Planted {
        const char* what;
        TAnswerItem item;
        std::string typed;
        const char* stepStart;  // how the first line of the step begins
        std::vector<int> rows;
    };
    const std::vector<Planted> planted{
        {"Q1 one rank off", TAnswerItem::FirstQuartile, Typed(c.q1OneRankOff), "第1四分位数の位置 m1 = ", q1Rows},
        {"lower fence with 1.0 x IQR", TAnswerItem::LowerFence, Typed(c.q1 - c.iqr), "下の境界 = Q1 − 1.5×四分位範囲",
         boxRows},
        {"upper fence with 1.0 x IQR", TAnswerItem::UpperFence, Typed(c.q3 + c.iqr), "上の境界 = Q3 + 1.5×四分位範囲",
         boxRows},
        {"lower whisker end at the fence", TAnswerItem::LowerWhiskerEnd, Typed(c.lowFence), "ひげの端 = ", endRows},
        {"upper whisker end at the fence", TAnswerItem::UpperWhiskerEnd, Typed(c.highFence), "ひげの端 = ", endRows},
        {"an outlier missing", TAnswerItem::Outliers, TypedList(outliersTyped), "下の境界より小さい値（外れ値 ◯）：",
         outlierRows},
    };
    for (const Planted& p : planted) {
        SCOPED_TRACE(p.what);
        TTypedAnswers typed = RightTyped(c);
        typed[IndexOf(p.item)] = p.typed;
        const TMarking marking = MarkAnswers(solution, typed);
        EXPECT_EQ(marking.RightCount, 12);
        for (const TAnswerItem item : kAnswerItems)
            EXPECT_EQ(marking.Of(item).Mark, item == p.item ? TMark::Wrong : TMark::Right) << AnswerLabel(item);
        const TAnswerMark& wrong = marking.Of(p.item);
        ASSERT_FALSE(wrong.Working.empty());
        EXPECT_EQ(wrong.Working.front().rfind(p.stepStart, 0), 0u) << Joined(wrong.Working);
        EXPECT_EQ(wrong.Rows, p.rows);
    }
}

// Worked by hand. A method whose Q1 and Q3 take the same ranks as another's
// gives the same numbers; the comments give the ranks.
INSTANTIATE_TEST_SUITE_P(N5, MarkingByHand,  // 2 4 4 6 30; median x3 = 4
                         testing::Values(
                             // m1 = (5+3)/4 = 2: Q1 = x2 = 4, Q3 = x4 = 6; fences 4 - 3, 6 + 3. One rank off: x1.
                             HandCase{5, 1, 2, 4, 4, 6, 2, 1, 9, 2, 6, {30}, 2},
                             // m1 = 1.25: Q1 = (x1+x2)/2 = 3, m3 = 4.75: Q3 = (x4+x5)/2 = 18; fences 3 - 22.5, 18
                             // + 22.5. At 2.25: (x2+x3)/2 = 4.
                             HandCase{5, 2, 1.25, 3, 4, 18, 15, -19.5, 40.5, 2, 30, {}, 4},
                             HandCase{5, 3, 2, 4, 4, 6, 2, 1, 9, 2, 6, {30}, 2},             // m1 = Ceil(5/4) = 2
                             HandCase{5, 4, 2, 4, 4, 6, 2, 1, 9, 2, 6, {30}, 2},             // m1 = (3+1)/2
                             HandCase{5, 5, 2, 4, 4, 6, 2, 1, 9, 2, 6, {30}, 2},             // m1 = (3+1)/2
                             HandCase{5, 6, 1.5, 3, 4, 18, 15, -19.5, 40.5, 2, 30, {}, 4}),  // m1 = (2+1)/2: (x1+x2)/2
                         CaseName);

INSTANTIATE_TEST_SUITE_P(
    N6, MarkingByHand,  // 3 5 5 7 8 40; median (x3+x4)/2 = 6
    testing::Values(
        // m1 = 9/4 = 2.25: Q1 = 0.75 x2 + 0.25 x3 = 5; m3 = 4.75: Q3 = 0.25 x4 + 0.75 x5 = 7.75;
        // IQR 2.75, 1.5 IQR = 4.125. At 3.25: 0.75 x3 + 0.25 x4 = 5.5.
        HandCase{6, 1, 2.25, 5, 6, 7.75, 2.75, 0.875, 11.875, 3, 8, {40}, 5.5},
        // m1 = 1.5: (x1+x2)/2 = 4; m3 = 5.5: (x5+x6)/2 = 24. At 2.5: (x2+x3)/2 = 5.
        HandCase{6, 2, 1.5, 4, 6, 24, 20, -26, 54, 3, 40, {}, 5},
        // m1 = Ceil(1.5) = 2: x2 = 5; m3 = 5: x5 = 8. x3 is 5 too, so one rank off is x1 = 3.
        HandCase{6, 3, 2, 5, 6, 8, 3, 0.5, 12.5, 3, 8, {40}, 3},
        // m1 = (3.5+1)/2 = 2.25: (x2+x3)/2 = 5; m3 = 4.75: (x4+x5)/2 = 7.5. At 3.25: (x3+x4)/2 = 6.
        HandCase{6, 4, 2.25, 5, 6, 7.5, 2.5, 1.25, 11.25, 3, 8, {40}, 6},
        HandCase{6, 5, 2, 5, 6, 8, 3, 0.5, 12.5, 3, 8, {40}, 3},   // m1 = (3+1)/2
        HandCase{6, 6, 2, 5, 6, 8, 3, 0.5, 12.5, 3, 8, {40}, 3}),  // m1 = (Floor(3)+1)/2
    CaseName);

INSTANTIATE_TEST_SUITE_P(N7, MarkingByHand,  // 1 10 12 12 13 15 16; median x4 = 12
                         testing::Values(
                             // m1 = 2.5: 0.5 x2 + 0.5 x3 = 11; m3 = 5.5: 0.5 x5 + 0.5 x6 = 14. At 3.5: 12.
                             HandCase{7, 1, 2.5, 11, 12, 14, 3, 6.5, 18.5, 10, 16, {1}, 12},
                             // m1 = 1.75: (x1+x2)/2 = 5.5; m3 = 6.25: (x6+x7)/2 = 15.5. At 2.75: (x2+x3)/2 = 11.
                             HandCase{7, 2, 1.75, 5.5, 12, 15.5, 10, -9.5, 30.5, 1, 16, {}, 11},
                             // m1 = Ceil(1.75) = 2: x2 = 10; m3 = 6: x6 = 15. At 3: 12.
                             HandCase{7, 3, 2, 10, 12, 15, 5, 2.5, 22.5, 10, 16, {1}, 12},
                             // m1 = (4+1)/2 = 2.5: (x2+x3)/2 = 11; m3 = 5.5: (x5+x6)/2 = 14. At 3.5: 12.
                             HandCase{7, 4, 2.5, 11, 12, 14, 3, 6.5, 18.5, 10, 16, {1}, 12},
                             HandCase{7, 5, 2.5, 11, 12, 14, 3, 6.5, 18.5, 10, 16, {1}, 12},  // m1 = (4+1)/2
                             HandCase{7, 6, 2, 10, 12, 15, 5, 2.5, 22.5, 10, 16, {1}, 12}),   // m1 = (Floor(3.5)+1)/2
                         CaseName);

INSTANTIATE_TEST_SUITE_P(N8, MarkingByHand,  // 20 22 22 23 25 26 28 50; median (x4+x5)/2 = 24
                         testing::Values(
                             // m1 = 2.75: 0.25 x2 + 0.75 x3 = 22; m3 = 6.25: 0.75 x6 + 0.25 x7 = 26.5; 1.5 IQR = 6.75.
                             // At 3.75: 0.25 x3 + 0.75 x4 = 22.75.
                             HandCase{8, 1, 2.75, 22, 24, 26.5, 4.5, 15.25, 33.25, 20, 28, {50}, 22.75},
                             // m1 = 2: x2 = 22; m3 = 7: x7 = 28. x3 is 22 too, so one rank off is x1 = 20.
                             HandCase{8, 2, 2, 22, 24, 28, 6, 13, 37, 20, 28, {50}, 20},
                             // m1 = (8+2)/4 = 2.5: (x2+x3)/2 = 22; m3 = 6.5: (x6+x7)/2 = 27. At 3.5: (x3+x4)/2 = 22.5.
                             HandCase{8, 3, 2.5, 22, 24, 27, 5, 14.5, 34.5, 20, 28, {50}, 22.5},
                             // m1 = (4.5+1)/2 = 2.75: (x2+x3)/2; m3 = 6.25: (x6+x7)/2. At 3.75: (x3+x4)/2.
                             HandCase{8, 4, 2.75, 22, 24, 27, 5, 14.5, 34.5, 20, 28, {50}, 22.5},
                             HandCase{8, 5, 2.5, 22, 24, 27, 5, 14.5, 34.5, 20, 28, {50}, 22.5},  // m1 = (4+1)/2
                             HandCase{
                                 8, 6, 2.5, 22, 24, 27, 5, 14.5, 34.5, 20, 28, {50}, 22.5}),  // m1 = (Floor(4)+1)/2
                         CaseName);

INSTANTIATE_TEST_SUITE_P(N9, MarkingByHand,  // 5 6 7 7 8 9 9 10 25; median x5 = 8
                         testing::Values(
                             // m1 = 3: x3 = 7; m3 = 7: x7 = 9. x4 is 7 too, so one rank off is x2 = 6.
                             HandCase{9, 1, 3, 7, 8, 9, 2, 4, 12, 5, 10, {25}, 6},
                             // m1 = 2.25: (x2+x3)/2 = 6.5; m3 = 7.75: (x7+x8)/2 = 9.5. At 3.25: (x3+x4)/2 = 7.
                             HandCase{9, 2, 2.25, 6.5, 8, 9.5, 3, 2, 14, 5, 10, {25}, 7},
                             HandCase{9, 3, 3, 7, 8, 9, 2, 4, 12, 5, 10, {25}, 6},  // m1 = Ceil(2.25)
                             HandCase{9, 4, 3, 7, 8, 9, 2, 4, 12, 5, 10, {25}, 6},  // m1 = (5+1)/2
                             HandCase{9, 5, 3, 7, 8, 9, 2, 4, 12, 5, 10, {25}, 6},  // m1 = (5+1)/2
                             // m1 = (Floor(4.5)+1)/2 = 2.5: (x2+x3)/2; m3 = 7.5: (x7+x8)/2. At 3.5: (x3+x4)/2 = 7.
                             HandCase{9, 6, 2.5, 6.5, 8, 9.5, 3, 2, 14, 5, 10, {25}, 7}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(N12, MarkingByHand,  // 25 41 43 45 45 47 48 50 52 52 55 60; median (x6+x7)/2 = 47.5
                         testing::Values(
                             // m1 = 15/4 = 3.75: 0.25 x3 + 0.75 x4 = 44.5; m3 = 9.25: 0.75 x9 + 0.25 x10 = 52;
                             // 1.5 IQR = 11.25. At 4.75: 0.25 x4 + 0.75 x5 = 45.
                             HandCase{12, 1, 3.75, 44.5, 47.5, 52, 7.5, 33.25, 63.25, 41, 60, {25}, 45},
                             // m1 = 3: x3 = 43; m3 = 10: x10 = 52. At 4: 45.
                             HandCase{12, 2, 3, 43, 47.5, 52, 9, 29.5, 65.5, 41, 60, {25}, 45},
                             // m1 = (12+2)/4 = 3.5: (x3+x4)/2 = 44; m3 = 9.5: (x9+x10)/2 = 52. At 4.5: (x4+x5)/2 = 45.
                             HandCase{12, 3, 3.5, 44, 47.5, 52, 8, 32, 64, 41, 60, {25}, 45},
                             HandCase{
                                 12, 4, 3.75, 44, 47.5, 52, 8, 32, 64, 41, 60, {25}, 45},  // m1 = (6.5+1)/2: (x3+x4)/2
                             HandCase{12, 5, 3.5, 44, 47.5, 52, 8, 32, 64, 41, 60, {25}, 45},   // m1 = (6+1)/2
                             HandCase{12, 6, 3.5, 44, 47.5, 52, 8, 32, 64, 41, 60, {25}, 45}),  // m1 = (Floor(6)+1)/2
                         CaseName);
