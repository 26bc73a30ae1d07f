// Follow-through: an answer worked consistently from the student's own wrong
// answers is △, with the answers it rests on named as typed; worked by hand
// on one- and two-decimal data under 方式6 (the halves).
#include "practice/FollowThrough.h"
#include "practice/Marking.h"
#include "practice/PracticeTexts.h"

#include "support/DecimalTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TPracticeProblem ProblemOfTexts(const std::vector<std::string>& texts)
{
    TPracticeProblem problem;
    problem.Number = 1;
    for (const std::string& text : texts) problem.Values.push_back({text, std::stod(text)});
    return problem;
}

// Heights (cm), n = 8, drawn out of order. Sorted: 148.2 150.5 152.3 153.1 |
// 155.0 156.4 158.9 171.6. Q1 = (150.5 + 152.3) / 2 = 151.4, median 154.05,
// Q3 = (156.4 + 158.9) / 2 = 157.65, 四分位範囲 6.25, 1.5 × 6.25 = 9.375,
// fences 142.025 and 167.025, whisker ends 148.2 and 158.9, 外れ値 171.6.
TPracticeSolution Heights(bool onFenceOut = false)
{
    return SolveProblem(ProblemOfTexts({"155.0", "171.6", "148.2", "153.1", "158.9", "150.5", "156.4", "152.3"}),
                        {6, onFenceOut});
}

// Times (s), n = 7. Sorted: 7.85 8.02 8.10 | 8.16 | 8.33 8.47 9.95. Q1 8.02,
// median 8.16, Q3 8.47, 四分位範囲 0.45, 1.5 × 0.45 = 0.675, fences 7.345
// and 9.145, whisker ends 7.85 and 8.47, 外れ値 9.95.
TPracticeSolution Times()
{
    return SolveProblem(ProblemOfTexts({"8.33", "9.95", "8.02", "7.85", "8.47", "8.10", "8.16"}), {6, false});
}

// The answers of the fences: Q1, median, Q3, 四分位範囲, fences, whisker
// ends, 外れ値; the tables below type these alone.
constexpr std::array<TAnswerItem, 9> kFenceItems{
    TAnswerItem::FirstQuartile,      TAnswerItem::Median,          TAnswerItem::ThirdQuartile,
    TAnswerItem::InterquartileRange, TAnswerItem::LowerFence,      TAnswerItem::UpperFence,
    TAnswerItem::LowerWhiskerEnd,    TAnswerItem::UpperWhiskerEnd, TAnswerItem::Outliers};
using TFenceAnswers = std::array<std::string, kFenceItems.size()>;

TTypedAnswers Typed(const TFenceAnswers& texts)
{
    TTypedAnswers typed;
    for (std::size_t i = 0; i < kFenceItems.size(); ++i) typed[IndexOf(kFenceItems[i])] = texts[i];
    return typed;
}

char MarkLetter(TMark mark)
{
    return mark == TMark::Right ? 'o' : mark == TMark::Wrong ? 'x' : mark == TMark::RightFromOwnAnswers ? 't' : '-';
}

// The marks of the fences' answers as one string: o right, x wrong, t △,
// - not tried.
std::string Marks(const TMarking& marking)
{
    std::string marks;
    for (const TAnswerItem item : kFenceItems) marks += MarkLetter(marking.Of(item).Mark);
    return marks;
}

struct Case {
    const char* what;
    TFenceAnswers typed;
    const char* marks;
};

void ExpectMarks(const TPracticeSolution& solution, const Case& c)
{
    const TMarking marking = MarkAnswers(solution, Typed(c.typed));
    EXPECT_EQ(Marks(marking), c.marks) << c.what;
    int right = 0;
    int fromOwn = 0;
    for (const TAnswerMark& mark : marking.Marks) {
        right += mark.Mark == TMark::Right;
        fromOwn += mark.Mark == TMark::RightFromOwnAnswers;
        // A △ brings its reason and no working; a × its working and no reason.
        EXPECT_EQ(mark.Reason.empty(), mark.Mark != TMark::RightFromOwnAnswers) << c.what;
        if (mark.Mark == TMark::RightFromOwnAnswers) {
            EXPECT_TRUE(mark.Working.empty()) << c.what;
        }
        if (mark.Mark == TMark::Wrong) {
            EXPECT_FALSE(mark.Working.empty()) << c.what;
        }
    }
    EXPECT_EQ(marking.RightCount, right) << c.what;
    EXPECT_EQ(marking.RightFromOwnCount, fromOwn) << c.what;
}

}  // namespace

TEST(FollowThrough, TheFixturesWorkedByHand)
{
    const TPracticeSolution heights = Heights();
    EXPECT_EQ(RightAnswerTexts(heights),
              (std::array<std::string, kAnswerCount>{"148.20", "151.40", "154.05", "157.65", "171.60", "23.40", "6.25",
                                                     "3.125（3.13）", "142.025（142.03）", "167.025（167.03）",
                                                     "148.20", "158.90", "171.60"}));
    const TPracticeSolution times = Times();
    EXPECT_EQ(RightAnswerTexts(times), (std::array<std::string, kAnswerCount>{
                                           "7.85", "8.02", "8.16", "8.47", "9.95", "2.10", "0.45", "0.225（0.23）",
                                           "7.345（7.35）", "9.145（9.15）", "7.85", "8.47", "9.95"}));
}

TEST(FollowThrough, OneDecimalData)
{
    // The student's Q1 152.3 (the third value): 四分位範囲 157.65 − 152.3 =
    // 5.35, 1.5 × 5.35 = 8.025, fences 144.275 and 165.675; the whisker ends
    // and the 外れ値 from those fences are the right ones.
    const Case cases[] = {
        {"consistent after a wrong Q1",
         {"152.3", "154.05", "157.65", "5.35", "144.275", "165.675", "148.2", "158.9", "171.6"},
         "xoottt"
         "ooo"},
        {"the fences as shown", {"152.3", "", "157.65", "5.35", "144.28", "165.68", "", "", ""}, "x-ottt---"},
        {"a fence rounded down is not as shown",
         {"152.3", "", "157.65", "5.35", "144.27", "165.67", "", "", ""},
         "x-otxx---"},
        {"an inconsistent 四分位範囲", {"152.3", "", "157.65", "5.53", "", "", "", "", ""}, "x-ox-----"},
        {"a right fence after a wrong Q1 stays right",
         {"152.3", "", "157.65", "6.25", "142.025", "167.025", "", "", ""},
         "x-oooo---"},
        {"an answer right from its own answers is not right when they are all right",
         {"151.4", "", "157.65", "6.25", "142.5", "", "", "", ""},
         "o-oox----"},
        // A chain: fences from the wrong 四分位範囲 5.53 (itself not from the
        // Q1): 152.3 − 8.295 = 144.005 and 157.65 + 8.295 = 165.945.
        {"fences from a wrong 四分位範囲",
         {"152.3", "", "157.65", "5.53", "144.005", "165.95", "", "", ""},
         "x-oxtt---"},
        {"a chain through a △", {"150", "", "160", "10", "135", "175", "", "", ""}, "x-xttt---"},
        {"a chain two steps on", {"150", "", "160", "10", "135", "175", "148.2", "171.6", "なし"}, "x-xtttott"},
        // An answer rested on that is empty or cannot be read gives nothing
        // to work from.
        {"an empty 四分位範囲", {"152.3", "", "157.65", "", "144.275", "", "", "", ""}, "x-o-x----"},
        {"an unreadable Q1", {"152.3点", "", "157.65", "5.35", "", "", "", "", ""}, "x-ox-----"},
        {"an empty Q3", {"152.3", "", "", "5.35", "", "", "", "", ""}, "x--x-----"},
        {"an empty Q1 is not 0", {"", "", "157.65", "157.65", "", "", "", "", ""}, "--ox-----"},
        {"a malformed fraction", {"152.3/0", "", "157.65", "5.35", "", "", "", "", ""}, "x-ox-----"},
        // Fractions are read as their values, the student's as the key's.
        {"a Q1 typed as a fraction", {"3046/20", "", "157.65", "107/20", "", "", "", "", ""}, "x-ot-----"},
        // 457/3 = 152.333...: 四分位範囲 157.65 − 457/3 = 15.95/3 = 5.31666...,
        // shown 5.32.
        {"worked from 1/3ths, as shown", {"457/3", "", "157.65", "5.32", "", "", "", "", ""}, "x-ot-----"},
        {"worked from 1/3ths, exact", {"457/3", "", "157.65", "15.95/3", "", "", "", "", ""}, "x-ot-----"},
        {"worked from 1/3ths, cut short", {"457/3", "", "157.65", "5.317", "", "", "", "", ""}, "x-ox-----"},
        {"worked from 1/3ths, rounded down", {"457/3", "", "157.65", "5.31", "", "", "", "", ""}, "x-ox-----"},
        // A lost sign: 152.3 − 157.65.
        {"the difference the wrong way round", {"152.3", "", "157.65", "-5.35", "", "", "", "", ""}, "x-ox-----"},
        // The upper fence with 1.5 × 四分位範囲 subtracted.
        {"a fence worked the wrong way", {"152.3", "", "157.65", "5.35", "", "149.625", "", "", ""}, "x-ot-x---"},
    };
    const TPracticeSolution solution = Heights();
    for (const Case& c : cases) ExpectMarks(solution, c);
}

TEST(FollowThrough, TwoDecimalData)
{
    // The student's Q3 9.50: 四分位範囲 1.48, 1.5 × 1.48 = 2.22, fences 5.80
    // and 11.72: nothing beyond them, the upper whisker to 9.95.
    const Case cases[] = {
        {"a wrong Q3 and what follows",
         {"8.02", "8.16", "9.50", "1.48", "5.80", "11.72", "7.85", "9.95", "なし"},
         "ooxttt"
         "ott"},
        {"a list neither right nor what follows",
         {"8.02", "", "9.50", "1.48", "5.80", "11.72", "", "9.95", "8.47"},
         "o-xttt-tx"},
        {"fences from a 四分位範囲 alone wrong: 0.54 gives 7.21 and 9.28",
         {"8.02", "", "8.47", "0.54", "7.21", "9.28", "", "", "9.95"},
         "o-oxtt--o"},
    };
    const TPracticeSolution solution = Times();
    for (const Case& c : cases) ExpectMarks(solution, c);
}

TEST(FollowThrough, OnlyAfterAWrongAnswer)
{
    // Lengths (m), n = 8: 2.15 2.30 2.41 2.56 | 2.60 2.72 2.84 3.10. Q1 =
    // (2.30 + 2.41) / 2 = 2.355, Q3 = (2.72 + 2.84) / 2 = 2.78, 四分位範囲
    // 0.425 (shown 0.43). 2.36 is a right Q1, as shown; 2.78 − 2.36 = 0.42
    // is worked from right answers and is no answer by the rule.
    const TPracticeSolution solution =
        SolveProblem(ProblemOfTexts({"2.60", "3.10", "2.15", "2.84", "2.41", "2.56", "2.72", "2.30"}), {6, false});
    ASSERT_EQ(solution.Number(TAnswerItem::FirstQuartile), Dec("2.355"));
    ASSERT_EQ(solution.Number(TAnswerItem::InterquartileRange), Dec("0.425"));
    const Case cases[] = {
        {"from right answers as shown", {"2.36", "", "2.78", "0.42", "", "", "", "", ""}, "o-ox-----"},
        {"from right answers exactly", {"2.355", "", "2.78", "0.425", "", "", "", "", ""}, "o-oo-----"},
        {"from a wrong Q3", {"2.36", "", "2.80", "0.44", "", "", "", "", ""}, "o-xt-----"},
    };
    for (const Case& c : cases) ExpectMarks(solution, c);
}

TEST(FollowThrough, TheFenceRuleOnTheStudentsFence)
{
    // The student's fences 150.5 and 156.4 are values of the data: inside,
    // or 外れ値 when the round counts a value on a fence as one.
    struct RuleCase {
        const char* lowEnd;
        const char* highEnd;
        const char* outliers;
        const char* inside;  // marks of the whisker ends and the 外れ値 under each rule
        const char* beyond;
    };
    const RuleCase cases[] = {
        {"150.5", "156.4", "148.2 と 158.9 と 171.6", "ttt", "xxx"},
        {"152.3", "155.0", "148.2・150.5・156.4・158.9・171.6", "xxx", "ttt"},
    };
    for (const RuleCase& c : cases)
        for (const bool onFenceOut : {false, true}) {
            const TFenceAnswers typed{"151.4", "", "157.65", "6.25", "150.5", "156.4", c.lowEnd, c.highEnd, c.outliers};
            const std::string marks = Marks(MarkAnswers(Heights(onFenceOut), Typed(typed)));
            EXPECT_EQ(marks, std::string("o-ooxx") + (onFenceOut ? c.beyond : c.inside))
                << c.lowEnd << " " << onFenceOut;
        }
}

TEST(FollowThrough, ReasonsNameTheWrongAnswersAsTyped)
{
    const std::string q1 = AnswerLabel(TAnswerItem::FirstQuartile);
    const std::string q3 = AnswerLabel(TAnswerItem::ThirdQuartile);
    const std::string iqr = AnswerLabel(TAnswerItem::InterquartileRange);

    const TMarking one =
        MarkAnswers(Heights(), Typed({"１５２．３ ", "", "157.65", "5.35", "144.275", "165.675", "", "", ""}));
    EXPECT_EQ(one.Of(TAnswerItem::InterquartileRange).Reason, "あなたの " + q1 + "（152.3）からは正しい");
    EXPECT_EQ(one.Of(TAnswerItem::LowerFence).Reason, "あなたの " + q1 + "（152.3）と " + iqr + "（5.35）からは正しい");
    // Q3 is right: only the 四分位範囲 is named.
    EXPECT_EQ(one.Of(TAnswerItem::UpperFence).Reason, "あなたの " + iqr + "（5.35）からは正しい");
    EXPECT_EQ(MarkText(one.Of(TAnswerItem::InterquartileRange).Mark), "△");

    const TMarking chain = MarkAnswers(Heights(), Typed({"150", "", "160", "20/2", "135", "175", "", "171.6", ""}));
    EXPECT_EQ(chain.Of(TAnswerItem::InterquartileRange).Reason,
              "あなたの " + q3 + "（160）と " + q1 + "（150）からは正しい");
    const std::string high = AnswerLabel(TAnswerItem::UpperFence);
    EXPECT_EQ(chain.Of(TAnswerItem::UpperWhiskerEnd).Reason, "あなたの " + high + "（175）からは正しい");
    EXPECT_EQ(chain.Of(TAnswerItem::LowerFence).Reason, "あなたの " + q1 + "（150）と " + iqr + "（20/2）からは正しい");
}

TEST(FollowThrough, TheScoreCountsThemApart)
{
    const TPracticeSolution solution = Heights();
    EXPECT_EQ(ScoreText(MarkAnswers(solution, Typed({"152.3", "154.05", "157.65", "5.35", "144.275", "165.675", "148.2",
                                                     "158.9", "171.6"}))),
              "13 問中 5 問正解、3 問は前の答えからは正しい");
    EXPECT_EQ(ScoreText(MarkAnswers(solution, Typed({"152.3", "154.05", "157.65", "6", "", "", "", "", ""}))),
              "13 問中 2 問正解");
    EXPECT_EQ(ScoreText(MarkAnswers(solution, Typed({"151.4", "154.05", "157.65", "6.25", "142.03", "167.03", "148.2",
                                                     "158.9", "171.6"}))),
              "13 問中 9 問正解");
}

// 範囲 from 最小値 and 最大値, 四分位偏差 from 四分位範囲, at both levels;
// 中学 asks for no fences, so nothing follows from them.
TEST(FollowThrough, RangeAndQuartileDeviation)
{
    // Heights: 最小値 148.2, 最大値 171.6, 範囲 23.4; 四分位範囲 6.25,
    // 四分位偏差 3.125.
    struct LevelCase {
        const char* what;
        TPracticeLevel level;
        std::vector<std::pair<TAnswerItem, const char*>> typed;
        std::vector<std::pair<TAnswerItem, TMark>> marks;
    };
    using I = TAnswerItem;
    const TMark o = TMark::Right, x = TMark::Wrong, t = TMark::RightFromOwnAnswers, n = TMark::NotTried;
    const LevelCase cases[] = {
        {"a 最大値 of 158.9 (the whisker end): 範囲 10.7",
         TPracticeLevel::JuniorHigh,
         {{I::Minimum, "148.2"}, {I::Maximum, "158.9"}, {I::DataRange, "10.7"}},
         {{I::Minimum, o}, {I::Maximum, x}, {I::DataRange, t}}},
        {"a 最小値 of 150.5 (the second value): 171.6 − 150.5 = 21.1",
         TPracticeLevel::HighSchool,
         {{I::Minimum, "150.5"}, {I::Maximum, "171.6"}, {I::DataRange, "21.1"}},
         {{I::Minimum, x}, {I::Maximum, o}, {I::DataRange, t}}},
        {"範囲 the wrong way round",
         TPracticeLevel::JuniorHigh,
         {{I::Minimum, "150.5"}, {I::Maximum, "171.6"}, {I::DataRange, "-21.1"}},
         {{I::Minimum, x}, {I::DataRange, x}}},
        {"四分位偏差 from a wrong 四分位範囲 5.35: 2.675, shown 2.68",
         TPracticeLevel::HighSchool,
         {{I::FirstQuartile, "152.3"},
          {I::ThirdQuartile, "157.65"},
          {I::InterquartileRange, "5.35"},
          {I::QuartileDeviation, "2.68"}},
         {{I::InterquartileRange, t}, {I::QuartileDeviation, t}}},
        {"四分位偏差 from the right 四分位範囲",
         TPracticeLevel::HighSchool,
         {{I::InterquartileRange, "6.25"}, {I::QuartileDeviation, "2.68"}},
         {{I::InterquartileRange, o}, {I::QuartileDeviation, x}}},
        {"四分位偏差 as the whole 四分位範囲",
         TPracticeLevel::HighSchool,
         {{I::InterquartileRange, "5.35"}, {I::QuartileDeviation, "5.35"}},
         {{I::InterquartileRange, x}, {I::QuartileDeviation, x}}},
        // 中学 has no fences: what is typed in them is not read.
        {"中学 reads no fences",
         TPracticeLevel::JuniorHigh,
         {{I::FirstQuartile, "152.3"},
          {I::ThirdQuartile, "157.65"},
          {I::InterquartileRange, "5.35"},
          {I::LowerFence, "144.275"},
          {I::LowerWhiskerEnd, "148.2"}},
         {{I::InterquartileRange, t}, {I::LowerFence, n}, {I::LowerWhiskerEnd, n}}},
    };
    for (const LevelCase& c : cases) {
        const TPracticeSolution solution =
            SolveProblem(ProblemOfTexts({"155.0", "171.6", "148.2", "153.1", "158.9", "150.5", "156.4", "152.3"}),
                         {6, false, c.level});
        TTypedAnswers typed;
        for (const auto& [item, text] : c.typed) typed[IndexOf(item)] = text;
        const TMarking marking = MarkAnswers(solution, typed);
        for (const auto& [item, mark] : c.marks)
            EXPECT_EQ(MarkLetter(marking.Of(item).Mark), MarkLetter(mark)) << c.what << ": " << AnswerLabel(item);
    }
}

TEST(FollowThrough, EachLevelAsksForWhatItsAnswersRestOn)
{
    for (const TPracticeLevel level : {TPracticeLevel::JuniorHigh, TPracticeLevel::HighSchool})
        for (const TAnswerItem item : AnswerItemsOf(level))
            if (const TDependency* dependency = DependencyOf(item)) {
                for (const TAnswerItem source : dependency->From)
                    EXPECT_TRUE(LevelAsks(level, source)) << AnswerLabel(item) << " rests on " << AnswerLabel(source);
            }
}
