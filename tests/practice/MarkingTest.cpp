// What counts as right: the exact value or the value as shown, typed in
// full-width or half-width; what is not tried; what the right answers read
// as when the student asks for them; and the fence rule.
#include "practice/Marking.h"

#include "support/DecimalTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The two lists run in parallel, so values needs at least as many entries as texts. Their order is
// kept as the drawn order, and sorting is left to SolveProblem.
TPracticeProblem ProblemOfTexts(const std::vector<const char*>& texts, const std::vector<double>& values)
{
    TPracticeProblem problem;
    problem.Number = 1;
    for (std::size_t i = 0; i < texts.size(); ++i) problem.Values.push_back({texts[i], values[i]});
    return problem;
}

// 3 5 5 7 8 40, method 1 (worked in MarkingByHandTest): Q1 5, median 6,
// Q3 7.75, IQR 2.75, fences 0.875 and 11.875, whisker ends 3 and 8, 40 beyond.
TPracticeSolution SixValues(std::uint8_t method = 1)
{
    return SolveProblem(ProblemOfTexts({"40", "5", "3", "8", "5", "7"}, {40, 5, 3, 8, 5, 7}), {method, false});
}

// Fills in one answer and leaves the others blank, so the mark depends on that item alone. The
// mark is returned by value, because the marking it is read from is a temporary.
TMark MarkOf(const TPracticeSolution& solution, TAnswerItem item, const std::string& typed)
{
    TTypedAnswers answers;
    answers[IndexOf(item)] = typed;
    return MarkAnswers(solution, answers).Of(item).Mark;
}

}  // namespace

TEST(Marking, ExactOrAsShownWithTwoDecimals)
{
    const TPracticeSolution solution = SixValues();
    struct Case {
        TAnswerItem item;
        const char* typed;
        TMark mark;
    };
    const Case cases[] = {
        {TAnswerItem::LowerFence, "0.875", TMark::Right},  // exact
        {TAnswerItem::LowerFence, "0.88", TMark::Right},   // as shown: 0.875 rounds half up
        {TAnswerItem::LowerFence, ".88", TMark::Right},
        {TAnswerItem::LowerFence, "0.880", TMark::Right},
        {TAnswerItem::LowerFence, "0.87", TMark::Wrong},   // rounded down
        {TAnswerItem::LowerFence, "0.9", TMark::Wrong},    // one decimal
        {TAnswerItem::LowerFence, "0.876", TMark::Wrong},  // neither exact nor as shown
        {TAnswerItem::UpperFence, "11.875", TMark::Right},
        {TAnswerItem::UpperFence, "11.88", TMark::Right},
        {TAnswerItem::UpperFence, "11.87", TMark::Wrong},
        {TAnswerItem::UpperFence, "-11.88", TMark::Wrong},  // a lost sign
        {TAnswerItem::ThirdQuartile, "7.75", TMark::Right},
        {TAnswerItem::ThirdQuartile, "7.8", TMark::Wrong},
        {TAnswerItem::InterquartileRange, "2.75", TMark::Right},
        {TAnswerItem::Median, "6", TMark::Right},
        {TAnswerItem::Median, "6.00", TMark::Right},
        {TAnswerItem::Median, " 6 ", TMark::Right},  // blanks around
        // Full-width forms read as everywhere in the program.
        {TAnswerItem::LowerFence, "０．８８", TMark::Right},
        {TAnswerItem::UpperFence, "１１．８７５", TMark::Right},
        {TAnswerItem::Median, "\u3000６\u3000", TMark::Right},
        // A fraction is its exact value: right when that is the exact answer
        // or the answer as shown, and never rounded itself, so 15/17
        // (0.88235...) is not 0.88, and 1/3 equals no answer of decimals.
        {TAnswerItem::LowerFence, "7/8", TMark::Right},
        {TAnswerItem::LowerFence, "22/25", TMark::Right},  // 0.88, as shown
        {TAnswerItem::LowerFence, "15/17", TMark::Wrong},
        {TAnswerItem::LowerFence, "-7/8", TMark::Wrong},
        {TAnswerItem::UpperFence, "95/8", TMark::Right},
        {TAnswerItem::UpperFence, "９５／８", TMark::Right},
        {TAnswerItem::ThirdQuartile, "31/4", TMark::Right},
        {TAnswerItem::ThirdQuartile, "23.25/3", TMark::Right},
        {TAnswerItem::ThirdQuartile, "31/5", TMark::Wrong},
        {TAnswerItem::InterquartileRange, "11/4", TMark::Right},
        {TAnswerItem::Median, "12/2", TMark::Right},
        {TAnswerItem::Median, "19/3", TMark::Wrong},
        // A malformed fraction cannot be read: wrong.
        {TAnswerItem::Median, "6/0", TMark::Wrong},
        {TAnswerItem::Median, "12/", TMark::Wrong},
        {TAnswerItem::Median, "/6", TMark::Wrong},
        // Not a number: wrong, not an error.
        {TAnswerItem::Median, "6点", TMark::Wrong},
        {TAnswerItem::Median, "六", TMark::Wrong},
        {TAnswerItem::Median, "6 7", TMark::Wrong},
        // Empty or blank: not tried.
        {TAnswerItem::Median, "", TMark::NotTried},
        {TAnswerItem::Median, "  \u3000", TMark::NotTried},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkOf(solution, c.item, c.typed), c.mark) << AnswerLabel(c.item) << " " << c.typed;
}

TEST(Marking, NegativeValuesWithEveryMinusSign)
{
    // 3 5 5 7 8 40, method 2: fences 4 - 30 = -26 and 24 + 30 = 54.
    const TPracticeSolution solution = SixValues(2);
    // The hyphen, the full-width minus and U+2212 all have to give -26, and trailing zeros change
    // nothing.
    for (const char* typed : {"-26", "－２６", "\u221226", "-26.00"})
        EXPECT_EQ(MarkOf(solution, TAnswerItem::LowerFence, typed), TMark::Right) << typed;
    EXPECT_EQ(MarkOf(solution, TAnswerItem::LowerFence, "26"), TMark::Wrong);
}

TEST(Marking, OutliersAsASetOfValues)
{
    // 1 20 21 22 23 24 25 60, method 6: m1 = 2.5, Q1 = 20.5; m3 = 6.5,
    // Q3 = 24.5; IQR 4; fences 14.5 and 30.5: 1 and 60 lie beyond.
    const TPracticeSolution two = SolveProblem(
        ProblemOfTexts({"60", "1", "20", "21", "22", "23", "24", "25"}, {60, 1, 20, 21, 22, 23, 24, 25}), {6, false});
    ASSERT_EQ(two.Outliers, Decimals({1, 60}));
    struct Case {
        const char* typed;
        TMark mark;
    };
    const Case cases[] = {
        {"1, 60", TMark::Right},
        {"60, 1", TMark::Right},
        {"1 60", TMark::Right},
        {"1，60", TMark::Right},
        {"1、60", TMark::Right},
        {"１　６０", TMark::Right},
        {"1,60,60", TMark::Right},
        {"1.00，60.00", TMark::Right},
        {"1, 60, ", TMark::Right},
        {"1", TMark::Wrong},
        {"60", TMark::Wrong},
        {"1, 60, 25", TMark::Wrong},
        {"なし", TMark::Wrong},
        {"1, 6O", TMark::Wrong},
        {",", TMark::Wrong},
        {"1 と 60", TMark::Right},
        {"1・60", TMark::Right},
        {"2/2、120/2", TMark::Right},
        {"1 と 60 と 1/0", TMark::Wrong},
        {"1 + 60", TMark::Wrong},
    };
    for (const Case& c : cases) EXPECT_EQ(MarkOf(two, TAnswerItem::Outliers, c.typed), c.mark) << c.typed;

    // 3 5 5 7 8 40, method 2: nothing beyond the fences.
    const TPracticeSolution none = SixValues(2);
    ASSERT_TRUE(none.Outliers.empty());
    EXPECT_EQ(MarkOf(none, TAnswerItem::Outliers, "なし"), TMark::Right);
    EXPECT_EQ(MarkOf(none, TAnswerItem::Outliers, " 無し "), TMark::Right);
    EXPECT_EQ(MarkOf(none, TAnswerItem::Outliers, "40"), TMark::Wrong);
    EXPECT_EQ(MarkOf(none, TAnswerItem::Outliers, ""), TMark::NotTried);
}

TEST(Marking, NothingIsShownForAnswersNotTried)
{
    const TPracticeSolution solution = SixValues();
    TTypedAnswers typed;
    typed[IndexOf(TAnswerItem::Median)] = "6";
    typed[IndexOf(TAnswerItem::FirstQuartile)] = "4";
    const TMarking marking = MarkAnswers(solution, typed);
    EXPECT_EQ(marking.RightCount, 1);
    EXPECT_EQ(ScoreText(marking), "13 問中 1 問正解");
    for (const TAnswerItem item : kAnswerItems) {
        SCOPED_TRACE(AnswerLabel(item));
        const TAnswerMark& mark = marking.Of(item);
        if (item == TAnswerItem::FirstQuartile) {
            EXPECT_EQ(mark.Mark, TMark::Wrong);
            EXPECT_FALSE(mark.Working.empty());
            continue;
        }
        EXPECT_EQ(mark.Mark, item == TAnswerItem::Median ? TMark::Right : TMark::NotTried);
        EXPECT_TRUE(mark.Working.empty());
        EXPECT_TRUE(mark.Rows.empty());
    }
}

TEST(Marking, AWrongAnswerShowsItsStepOfTheWorking)
{
    // Ranks 1..6 hold 3, 5, 5, 7, 8, 40 in rows 1, 2, 2, 3, 4, 5; m1 = 2.25
    // takes ranks 2 and 3, both in row 2, which the working names by their
    // places alone (the data are values written out).
    const TPracticeSolution solution = SixValues();
    TTypedAnswers typed;
    typed[IndexOf(TAnswerItem::FirstQuartile)] = "5.5";
    const TMarking marking = MarkAnswers(solution, typed);
    const TAnswerMark& q1 = marking.Of(TAnswerItem::FirstQuartile);
    EXPECT_EQ(q1.Working, (std::vector<std::string>{"第1四分位数の位置 m1 = (6+3)/4 = 2.25 → 2番目と3番目の間",
                                                    "　2番目 = 5.00，3番目 = 5.00",
                                                    "　第1四分位数 Q1 = 0.75×5.00 + 0.25×5.00 = 5.00"}));
    EXPECT_EQ(q1.Rows, (std::vector<int>{2}));
}

TEST(Marking, TheRightAnswersAsShown)
{
    // The fences have a third decimal: the exact value stands before the
    // one shown, both accepted.
    EXPECT_EQ(RightAnswerTexts(SixValues()),
              (std::array<std::string, kAnswerCount>{"3.00", "5.00", "6.00", "7.75", "40.00", "37.00", "2.75",
                                                     "1.375（1.38）", "0.875（0.88）", "11.875（11.88）", "3.00",
                                                     "8.00", "40.00"}));
    EXPECT_EQ(RightAnswerText(SixValues(2), TAnswerItem::Outliers), "なし");
}

TEST(Marking, TheFenceRuleDecidesAValueOnAFence)
{
    // 4 6 7 7 8 9 9 10 25, method 1: m1 = 3, Q1 = 7; m3 = 7, Q3 = 9; IQR 2;
    // fences 4 and 12: 4 lies exactly on the lower fence.
    const TPracticeProblem problem =
        ProblemOfTexts({"25", "4", "6", "7", "7", "8", "9", "9", "10"}, {25, 4, 6, 7, 7, 8, 9, 9, 10});
    TTypedAnswers inside;
    inside[IndexOf(TAnswerItem::LowerWhiskerEnd)] = "4";
    inside[IndexOf(TAnswerItem::Outliers)] = "25";
    TTypedAnswers beyond;
    beyond[IndexOf(TAnswerItem::LowerWhiskerEnd)] = "6";
    beyond[IndexOf(TAnswerItem::Outliers)] = "4, 25";

    const TPracticeSolution textbook = SolveProblem(problem, {1, true});
    EXPECT_EQ(textbook.Outliers, Decimals({4, 25}));
    EXPECT_EQ(MarkAnswers(textbook, beyond).RightCount, 2);
    const TMarking wrongRule = MarkAnswers(textbook, inside);
    EXPECT_EQ(wrongRule.RightCount, 0);
    EXPECT_EQ(wrongRule.Of(TAnswerItem::LowerWhiskerEnd).Working,
              (std::vector<std::string>{"ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は外れ値とします）",
                                        "　下のひげの端 6.00，上のひげの端 10.00"}));

    const TPracticeSolution program = SolveProblem(problem, {1, false});
    EXPECT_EQ(program.Outliers, Decimals({25}));
    EXPECT_EQ(MarkAnswers(program, inside).RightCount, 2);
    EXPECT_EQ(MarkAnswers(program, beyond).RightCount, 0);
}
