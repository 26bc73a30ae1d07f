// Marking at both school levels against answers worked from the written
// decimals in exact fractions (tests/oracle/exact_oracle.py's arithmetic:
// the quartiles by each method's rule, 範囲 = 最大値 − 最小値, 四分位範囲 =
// Q3 − Q1, 四分位偏差 = 四分位範囲 ÷ 2, the fences Q1 − 1.5 × 四分位範囲 and
// Q3 + 1.5 × 四分位範囲) for n = 5 … 9, 12 and 30, every method, one- and
// two-decimal data, with values exactly on a fence under both fence rules.
// 高校 asks all thirteen answers; 中学 the five numbers, 範囲 and 四分位範囲,
// its whiskers reaching the data's ends, and leaves the other boxes unread.
#include "practice/Marking.h"

#include "support/DecimalTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The data as written, ascending; drawn from the largest, so that the
// practice sorts. Each has a value far out; 11.6 (n = 9) lies on the upper
// fence under methods 1, 3, 4 and 5, 2.95 (n = 12) on the lower one under
// method 2.
const std::map<int, const char*> kData{
    {5, "1.2 3.4 3.4 5.6 20.0"},
    {6, "2.05 3.10 3.10 4.75 5.20 12.00"},
    {7, "0.5 9.8 11.2 11.2 12.6 14.1 15.3"},
    {8, "20.25 21.50 21.50 22.75 24.00 25.10 27.35 41.00"},
    {9, "4.6 5.8 6.1 6.1 7.4 8.0 8.3 9.5 11.6"},
    {12, "2.95 4.10 4.30 4.55 4.55 4.70 4.85 5.05 5.20 5.20 5.55 6.00"},
    {30,
     "152.3 155.0 156.4 157.1 157.8 158.2 158.9 159.5 160.0 160.4 160.7 161.3 161.8 162.0 162.5 162.9 163.3 "
     "163.8 164.1 164.6 165.0 165.7 166.2 166.9 167.5 168.3 169.0 170.4 172.8 181.6"},
};

// What a 中学 student finds (中学2年): the five numbers of the box plot,
// 範囲 and 四分位範囲, in the sheet's order.
const std::vector<TAnswerItem> kJuniorHighAnswers{
    TAnswerItem::Minimum,           TAnswerItem::FirstQuartile, TAnswerItem::Median,
    TAnswerItem::ThirdQuartile,     TAnswerItem::Maximum,       TAnswerItem::DataRange,
    TAnswerItem::InterquartileRange};

bool AskedAtJuniorHigh(TAnswerItem item)
{
    return std::find(kJuniorHighAnswers.begin(), kJuniorHighAnswers.end(), item) != kJuniorHighAnswers.end();
}

struct TLevelCase {
    int n;
    std::uint8_t method;
    bool outliersOnFence;
    // 最小値 Q1 中央値 Q3 最大値 範囲 四分位範囲 四分位偏差 下の境界 上の境界
    // 下のひげの端 上のひげの端 at 高校, exact.
    const char* numbers;
    const char* outliers;
};

// For instance n = 12, method 2: Q1 = x3 = 4.30 and Q3 = x10 = 5.20 (the
// third from each end), 四分位範囲 0.90, 四分位偏差 0.45, fences 4.30 − 1.35
// = 2.95 and 5.20 + 1.35 = 6.55: 2.95 is on the lower fence, inside or an
// 外れ値 as the rule says. n = 6, method 1: m1 = 9/4 = 2.25, Q1 = 0.75 × 3.10
// + 0.25 × 3.10 = 3.1; m3 = 4.75, Q3 = 0.25 × 4.75 + 0.75 × 5.20 = 5.0875.
const TLevelCase kCases[] = {
    {5, 1, false, "1.2 3.4 3.4 5.6 20 18.8 2.2 1.1 0.1 8.9 1.2 5.6", "20"},
    {5, 2, false, "1.2 2.3 3.4 12.8 20 18.8 10.5 5.25 -13.45 28.55 1.2 20", ""},
    {5, 3, false, "1.2 3.4 3.4 5.6 20 18.8 2.2 1.1 0.1 8.9 1.2 5.6", "20"},
    {5, 4, false, "1.2 3.4 3.4 5.6 20 18.8 2.2 1.1 0.1 8.9 1.2 5.6", "20"},
    {5, 5, false, "1.2 3.4 3.4 5.6 20 18.8 2.2 1.1 0.1 8.9 1.2 5.6", "20"},
    {5, 6, false, "1.2 2.3 3.4 12.8 20 18.8 10.5 5.25 -13.45 28.55 1.2 20", ""},
    {6, 1, false, "2.05 3.1 3.925 5.0875 12 9.95 1.9875 0.99375 0.11875 8.06875 2.05 5.2", "12"},
    {6, 2, false, "2.05 2.575 3.925 8.6 12 9.95 6.025 3.0125 -6.4625 17.6375 2.05 12", ""},
    {6, 3, false, "2.05 3.1 3.925 5.2 12 9.95 2.1 1.05 -0.05 8.35 2.05 5.2", "12"},
    {6, 4, false, "2.05 3.1 3.925 4.975 12 9.95 1.875 0.9375 0.2875 7.7875 2.05 5.2", "12"},
    {6, 5, false, "2.05 3.1 3.925 5.2 12 9.95 2.1 1.05 -0.05 8.35 2.05 5.2", "12"},
    {6, 6, false, "2.05 3.1 3.925 5.2 12 9.95 2.1 1.05 -0.05 8.35 2.05 5.2", "12"},
    {7, 1, false, "0.5 10.5 11.2 13.35 15.3 14.8 2.85 1.425 6.225 17.625 9.8 15.3", "0.5"},
    {7, 2, false, "0.5 5.15 11.2 14.7 15.3 14.8 9.55 4.775 -9.175 29.025 0.5 15.3", ""},
    {7, 3, false, "0.5 9.8 11.2 14.1 15.3 14.8 4.3 2.15 3.35 20.55 9.8 15.3", "0.5"},
    {7, 4, false, "0.5 10.5 11.2 13.35 15.3 14.8 2.85 1.425 6.225 17.625 9.8 15.3", "0.5"},
    {7, 5, false, "0.5 10.5 11.2 13.35 15.3 14.8 2.85 1.425 6.225 17.625 9.8 15.3", "0.5"},
    {7, 6, false, "0.5 9.8 11.2 14.1 15.3 14.8 4.3 2.15 3.35 20.55 9.8 15.3", "0.5"},
    {8, 1, false, "20.25 21.5 23.375 25.6625 41 20.75 4.1625 2.08125 15.25625 31.90625 20.25 27.35", "41"},
    {8, 2, false, "20.25 21.5 23.375 27.35 41 20.75 5.85 2.925 12.725 36.125 20.25 27.35", "41"},
    {8, 3, false, "20.25 21.5 23.375 26.225 41 20.75 4.725 2.3625 14.4125 33.3125 20.25 27.35", "41"},
    {8, 4, false, "20.25 21.5 23.375 26.225 41 20.75 4.725 2.3625 14.4125 33.3125 20.25 27.35", "41"},
    {8, 5, false, "20.25 21.5 23.375 26.225 41 20.75 4.725 2.3625 14.4125 33.3125 20.25 27.35", "41"},
    {8, 6, false, "20.25 21.5 23.375 26.225 41 20.75 4.725 2.3625 14.4125 33.3125 20.25 27.35", "41"},
    {9, 1, false, "4.6 6.1 7.4 8.3 11.6 7 2.2 1.1 2.8 11.6 4.6 11.6", ""},    // 11.6 on a fence
    {9, 1, true, "4.6 6.1 7.4 8.3 11.6 7 2.2 1.1 2.8 11.6 4.6 9.5", "11.6"},  // 11.6 on a fence
    {9, 2, false, "4.6 5.95 7.4 8.9 11.6 7 2.95 1.475 1.525 13.325 4.6 11.6", ""},
    {9, 3, false, "4.6 6.1 7.4 8.3 11.6 7 2.2 1.1 2.8 11.6 4.6 11.6", ""},    // 11.6 on a fence
    {9, 3, true, "4.6 6.1 7.4 8.3 11.6 7 2.2 1.1 2.8 11.6 4.6 9.5", "11.6"},  // 11.6 on a fence
    {9, 4, false, "4.6 6.1 7.4 8.3 11.6 7 2.2 1.1 2.8 11.6 4.6 11.6", ""},    // 11.6 on a fence
    {9, 4, true, "4.6 6.1 7.4 8.3 11.6 7 2.2 1.1 2.8 11.6 4.6 9.5", "11.6"},  // 11.6 on a fence
    {9, 5, false, "4.6 6.1 7.4 8.3 11.6 7 2.2 1.1 2.8 11.6 4.6 11.6", ""},    // 11.6 on a fence
    {9, 5, true, "4.6 6.1 7.4 8.3 11.6 7 2.2 1.1 2.8 11.6 4.6 9.5", "11.6"},  // 11.6 on a fence
    {9, 6, false, "4.6 5.95 7.4 8.9 11.6 7 2.95 1.475 1.525 13.325 4.6 11.6", ""},
    {12, 1, false, "2.95 4.4875 4.775 5.2 6 3.05 0.7125 0.35625 3.41875 6.26875 4.1 6", "2.95"},
    {12, 2, false, "2.95 4.3 4.775 5.2 6 3.05 0.9 0.45 2.95 6.55 2.95 6", ""},    // 2.95 on a fence
    {12, 2, true, "2.95 4.3 4.775 5.2 6 3.05 0.9 0.45 2.95 6.55 4.1 6", "2.95"},  // 2.95 on a fence
    {12, 3, false, "2.95 4.425 4.775 5.2 6 3.05 0.775 0.3875 3.2625 6.3625 4.1 6", "2.95"},
    {12, 4, false, "2.95 4.425 4.775 5.2 6 3.05 0.775 0.3875 3.2625 6.3625 4.1 6", "2.95"},
    {12, 5, false, "2.95 4.425 4.775 5.2 6 3.05 0.775 0.3875 3.2625 6.3625 4.1 6", "2.95"},
    {12, 6, false, "2.95 4.425 4.775 5.2 6 3.05 0.775 0.3875 3.2625 6.3625 4.1 6", "2.95"},
    {30, 1, false, "152.3 159.625 162.7 166.075 181.6 29.3 6.45 3.225 149.95 175.75 152.3 172.8", "181.6"},
    {30, 2, false, "152.3 159.2 162.7 166.55 181.6 29.3 7.35 3.675 148.175 177.575 152.3 172.8", "181.6"},
    {30, 3, false, "152.3 159.5 162.7 166.2 181.6 29.3 6.7 3.35 149.45 176.25 152.3 172.8", "181.6"},
    {30, 4, false, "152.3 159.75 162.7 165.95 181.6 29.3 6.2 3.1 150.45 175.25 152.3 172.8", "181.6"},
    {30, 5, false, "152.3 159.5 162.7 166.2 181.6 29.3 6.7 3.35 149.45 176.25 152.3 172.8", "181.6"},
    {30, 6, false, "152.3 159.5 162.7 166.2 181.6 29.3 6.7 3.35 149.45 176.25 152.3 172.8", "181.6"},
};

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

TPracticeProblem ProblemOf(int n)
{
    const std::vector<std::string> ascending = Words(kData.at(n));
    EXPECT_EQ(ascending.size(), static_cast<std::size_t>(n));
    TPracticeProblem problem;
    problem.Number = 1;
    for (auto text = ascending.rbegin(); text != ascending.rend(); ++text)
        problem.Values.push_back({*text, std::stod(*text)});
    return problem;
}

// The typed answers: every number as worked out, the outliers as a list.
TTypedAnswers Typed(const std::vector<std::string>& numbers, const std::string& outliers)
{
    TTypedAnswers typed;
    for (std::size_t i = 0; i < numbers.size(); ++i) typed[i] = numbers[i];
    typed[IndexOf(TAnswerItem::Outliers)] = outliers.empty() ? "なし" : outliers;
    return typed;
}

std::string CaseName(const TLevelCase& c)
{
    return "n " + std::to_string(c.n) + ", method " + std::to_string(c.method) +
           (c.outliersOnFence ? ", on a fence beyond" : "");
}

}  // namespace

TEST(MarkingByLevel, HighSchoolAsksEveryAnswer)
{
    for (const TLevelCase& c : kCases) {
        SCOPED_TRACE(CaseName(c));
        const TPracticeSolution solution =
            SolveProblem(ProblemOf(c.n), {c.method, c.outliersOnFence, TPracticeLevel::HighSchool});
        const std::vector<std::string> numbers = Words(c.numbers);
        ASSERT_EQ(numbers.size(), kAnswerCount - 1);
        for (std::size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(solution.Numbers[i], Dec(numbers[i])) << AnswerLabel(kAnswerItems[i]);
        std::vector<TDecimal> outliers;
        for (const std::string& o : Words(c.outliers)) outliers.push_back(Dec(o));
        EXPECT_EQ(solution.Outliers, outliers);

        const TMarking marking = MarkAnswers(solution, Typed(numbers, c.outliers));
        EXPECT_EQ(ScoreText(marking), "13 問中 13 問正解");
        // As the program shows them, rounded half up at the second decimal: right too.
        std::vector<std::string> shown;
        for (const std::string& n : numbers) shown.push_back(FixedText2(Dec(n), 0));
        EXPECT_EQ(MarkAnswers(solution, Typed(shown, c.outliers)).RightCount, 13);
    }
}

TEST(MarkingByLevel, JuniorHighAsksSevenWithWhiskersToTheEnds)
{
    for (const TLevelCase& c : kCases) {
        SCOPED_TRACE(CaseName(c));
        const TPracticeSolution solution =
            SolveProblem(ProblemOf(c.n), {c.method, c.outliersOnFence, TPracticeLevel::JuniorHigh});
        const std::vector<std::string> numbers = Words(c.numbers);
        const std::span<const TAnswerItem> asked = AnswerItemsOf(TPracticeLevel::JuniorHigh);
        EXPECT_EQ(std::vector<TAnswerItem>(asked.begin(), asked.end()), kJuniorHighAnswers);
        for (const TAnswerItem item : kJuniorHighAnswers)
            EXPECT_EQ(solution.Number(item), Dec(numbers[IndexOf(item)])) << AnswerLabel(item);
        // No fences at 中学: the whiskers reach the least and the greatest value.
        EXPECT_EQ(solution.Number(TAnswerItem::LowerWhiskerEnd), solution.Number(TAnswerItem::Minimum));
        EXPECT_EQ(solution.Number(TAnswerItem::UpperWhiskerEnd), solution.Number(TAnswerItem::Maximum));
        EXPECT_TRUE(solution.Outliers.empty());

        // Every box filled with the 高校 answers: the seven asked are right,
        // the others not read.
        const TMarking marking = MarkAnswers(solution, Typed(numbers, c.outliers));
        EXPECT_EQ(ScoreText(marking), "7 問中 7 問正解");
        for (const TAnswerItem item : kAnswerItems)
            EXPECT_EQ(marking.Of(item).Mark, AskedAtJuniorHigh(item) ? TMark::Right : TMark::NotTried)
                << AnswerLabel(item);
    }
}

TEST(MarkingByLevel, TheRangesMixedUpAreWrongAndPointAtTheirStep)
{
    // 範囲 and 四分位範囲 swapped, 四分位偏差 given as the 四分位範囲 itself,
    // and each a hundredth off: wrong at the levels that ask for them, each
    // with its own step and the rows it rests on.
    for (const TLevelCase& c : kCases) {
        SCOPED_TRACE(CaseName(c));
        const std::vector<std::string> numbers = Words(c.numbers);
        const std::string range = numbers[IndexOf(TAnswerItem::DataRange)];
        const std::string iqr = numbers[IndexOf(TAnswerItem::InterquartileRange)];
        const std::string deviation = numbers[IndexOf(TAnswerItem::QuartileDeviation)];
        auto hundredthOff = [](const std::string& v) {
            return FixedText2(Add(RoundHalfUp(Dec(v), 2), DecimalOf(1, -2)), 0);
        };
        struct Planted {
            TAnswerItem item;
            std::string typed;
            const char* stepStart;
        };
        const Planted planted[] = {
            {TAnswerItem::DataRange, iqr, "範囲 = 最大値 − 最小値 = "},
            {TAnswerItem::DataRange, hundredthOff(range), "範囲 = 最大値 − 最小値 = "},
            {TAnswerItem::InterquartileRange, range, nullptr},
            {TAnswerItem::QuartileDeviation, iqr, "四分位偏差 = 四分位範囲 ÷ 2 = "},
            {TAnswerItem::QuartileDeviation, hundredthOff(deviation), "四分位偏差 = 四分位範囲 ÷ 2 = "},
        };
        for (const TPracticeLevel level : {TPracticeLevel::JuniorHigh, TPracticeLevel::HighSchool}) {
            const TPracticeSolution solution = SolveProblem(ProblemOf(c.n), {c.method, c.outliersOnFence, level});
            const int last = solution.Table.RowCount;
            for (const Planted& p : planted) {
                SCOPED_TRACE(std::string(AnswerLabel(p.item)) + " typed " + p.typed);
                TTypedAnswers typed = Typed(numbers, c.outliers);
                typed[IndexOf(p.item)] = p.typed;
                const TMarking marking = MarkAnswers(solution, typed);
                const TAnswerMark& mark = marking.Of(p.item);
                if (level == TPracticeLevel::JuniorHigh && !AskedAtJuniorHigh(p.item)) {
                    EXPECT_EQ(mark.Mark, TMark::NotTried);
                    continue;
                }
                ASSERT_EQ(mark.Mark, TMark::Wrong);
                ASSERT_FALSE(mark.Working.empty());
                if (p.stepStart) {
                    EXPECT_EQ(mark.Working.front().rfind(p.stepStart, 0), 0u) << mark.Working.front();
                }
                if (p.item == TAnswerItem::DataRange) {
                    EXPECT_EQ(mark.Working.front(), std::string(p.stepStart) +
                                                        ExactText(Dec(numbers[IndexOf(TAnswerItem::Maximum)])) + " − " +
                                                        ExactText(Dec(numbers[IndexOf(TAnswerItem::Minimum)])) + " = " +
                                                        ExactText(Dec(range)));
                    EXPECT_EQ(mark.Rows, (std::vector<int>{1, last}));
                }
                if (p.item == TAnswerItem::QuartileDeviation) {
                    EXPECT_EQ(mark.Rows, MarkAnswers(solution,
                                                     [&] {
                                                         TTypedAnswers wrongIqr = typed;
                                                         wrongIqr[IndexOf(TAnswerItem::InterquartileRange)] = range;
                                                         return wrongIqr;
                                                     }())
                                             .Of(TAnswerItem::InterquartileRange)
                                             .Rows);
                }
            }
        }
    }
}
