// A round of practice: a new problem takes the marks back, the setting of
// the main table is followed, the answers and the figure are held back until
// they may be shown, and the wrong answers' working is gathered.
#include "practice/PracticeRound.h"

#include "practice/MarkedSheet.h"

#include "practice/ProblemGenerator.h"

#include "support/DecimalTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// 3 5 5 7 8 40, method 1: minimum 3, Q1 5, median 6, Q3 7.75, maximum 40,
// 範囲 37, IQR 2.75, 四分位偏差 1.375, fences 0.875 and 11.875, whisker
// ends 3 and 8, 40 beyond (MarkingByHandTest).
TPracticeProblem SixValues()
{
    TPracticeProblem problem;
    problem.Number = 7;
    for (const double v : {40, 5, 3, 8, 5, 7}) problem.Values.push_back({std::to_string(static_cast<int>(v)), v});
    return problem;
}

TTypedAnswers RightAnswers()
{
    return {"3", "5", "6", "7.75", "40", "37", "2.75", "1.375", "0.875", "11.875", "3", "8", "40"};
}

}  // namespace

TEST(PracticeRound, SettingOfTheMainTableAndItsWords)
{
    TTableState table;
    table.Method = 3;
    table.OutliersOnFence = true;
    const TPracticeSetting setting = SettingOf(table, TPracticeLevel::JuniorHigh);
    EXPECT_EQ(setting.Method, 3);
    EXPECT_TRUE(setting.OutliersOnFence);
    // The level is practice's own, whatever the main table's whiskers.
    EXPECT_EQ(setting.Level, TPracticeLevel::JuniorHigh);
    EXPECT_EQ(SettingOf(table, TPracticeLevel::HighSchool).Level, TPracticeLevel::HighSchool);
    // Practice opens at the level the main figure's whiskers show.
    table.FenceWhiskers = false;
    EXPECT_EQ(StartLevel(table), TPracticeLevel::JuniorHigh);
    table.FenceWhiskers = true;
    EXPECT_EQ(StartLevel(table), TPracticeLevel::HighSchool);
    // In the worksheet's polite voice, as its instructions say the rule.
    EXPECT_EQ(SettingText(SettingOf(table, TPracticeLevel::HighSchool)), "方式３，境界ちょうどの値は外れ値とします。");
    EXPECT_EQ(SettingText({6, false}), "方式６，境界ちょうどの値は外れ値とせず，ひげの内側とします。");
    // 中学 has no fences: the fence rule goes unsaid, whichever it is.
    for (const bool onFence : {false, true})
        EXPECT_EQ(SettingText({6, onFence, TPracticeLevel::JuniorHigh}), "方式６。");
}

TEST(PracticeRound, AnswersHeldBackUntilAsked)
{
    TPracticeRound round;
    EXPECT_FALSE(round.HasProblem());
    round.Set(SixValues(), {1, false});
    ASSERT_TRUE(round.HasProblem());
    EXPECT_FALSE(round.Marking());
    EXPECT_FALSE(round.AnswersRevealed());

    TTypedAnswers typed = RightAnswers();
    typed[IndexOf(TAnswerItem::FirstQuartile)] = "5.5";
    round.Mark(typed);
    ASSERT_TRUE(round.Marking());
    EXPECT_EQ(round.Marking()->RightCount, 12);
    EXPECT_FALSE(round.AnswersRevealed());
    round.RevealAnswers();
    EXPECT_TRUE(round.AnswersRevealed());

    // Another problem starts afresh.
    round.Set(ProblemOf(4821), {1, false});
    EXPECT_EQ(round.Problem().Number, 4821);
    EXPECT_FALSE(round.Marking());
    EXPECT_FALSE(round.AnswersRevealed());
}

TEST(PracticeRound, NothingGivenAwayBeforeItsTime)
{
    // What the student did, and whether the sorted table and the figure
    // show after it. Blanks are answers not tried; one blank keeps the
    // figure back, since it would give that answer away.
    enum Step {
        WantTable,
        Mark,
        MarkWithOneBlank,
        MarkWithAllBlank,
        MarkOnlyJuniorHighs,  // the seven 中学 answers, the other boxes blank
        MarkWithRangeBlank,
        Reveal,
        NewProblem,
        NewSetting,
        NewLevel,  // to 中学
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool table, figure;
    };
    const Case cases[] = {
        {"nothing done", {}, false, false},
        {"the table asked for", {WantTable}, true, false},
        {"every answer marked", {Mark}, true, true},
        {"marked with one blank", {MarkWithOneBlank}, true, false},
        {"marked with every box blank", {MarkWithAllBlank}, true, false},
        {"answers asked for", {Reveal}, true, true},
        {"marked, then another problem", {Mark, NewProblem}, false, false},
        {"marked, then another method", {Mark, NewSetting}, false, false},
        {"answers seen, then another method", {Reveal, NewSetting}, false, false},
        {"the table asked for, then another problem", {WantTable, NewProblem}, true, false},
        {"the table asked for, then another method", {WantTable, Mark, NewSetting}, true, false},
        {"marked, then another level", {Mark, NewLevel}, false, false},
        {"answers seen, then another level", {Reveal, NewLevel}, false, false},
        {"at 高校 the fences left blank", {MarkOnlyJuniorHighs}, true, false},
        {"at 中学 the seven marked, the rest blank", {NewLevel, MarkOnlyJuniorHighs}, true, true},
        {"at 中学 the 外れ値 blank, which it does not ask", {NewLevel, MarkWithOneBlank}, true, true},
        {"at 中学 the 範囲 blank", {NewLevel, MarkWithRangeBlank}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPracticeRound round;
        round.Set(SixValues(), {1, false});
        for (const Step step : c.steps) {
            TTypedAnswers typed = RightAnswers();
            switch (step) {
            case WantTable: round.WantSortedTable(true); break;
            case Mark: round.Mark(typed); break;
            case MarkWithOneBlank:
                typed[IndexOf(TAnswerItem::Outliers)] = "　";
                round.Mark(typed);
                break;
            case MarkWithAllBlank: round.Mark({}); break;
            case MarkOnlyJuniorHighs:
                for (const TAnswerItem item :
                     {TAnswerItem::QuartileDeviation, TAnswerItem::LowerFence, TAnswerItem::UpperFence,
                      TAnswerItem::LowerWhiskerEnd, TAnswerItem::UpperWhiskerEnd, TAnswerItem::Outliers})
                    typed[IndexOf(item)].clear();
                round.Mark(typed);
                break;
            case MarkWithRangeBlank:
                typed[IndexOf(TAnswerItem::DataRange)].clear();
                round.Mark(typed);
                break;
            case NewLevel: ASSERT_TRUE(round.ChooseLevel(TPracticeLevel::JuniorHigh)); break;
            case Reveal: round.RevealAnswers(); break;
            case NewProblem: round.Set(ProblemOf(4821), {1, false}); break;
            case NewSetting: ASSERT_TRUE(round.Follow({2, false})); break;
            }
        }
        EXPECT_EQ(round.SortedTableShown(), c.table);
        EXPECT_EQ(round.FigureShown(), c.figure);
        if (c.steps.size() > 1 && (c.steps.back() == NewSetting || c.steps.back() == NewLevel)) {
            EXPECT_FALSE(round.Marking());
            EXPECT_FALSE(round.AnswersRevealed());
        }
    }
    EXPECT_FALSE(TPracticeRound().SortedTableShown());
    EXPECT_FALSE(TPracticeRound().FigureShown());
}

TEST(PracticeRound, AProblemThatCannotBeWorkedLeavesTheRound)
{
    TPracticeRound round;
    round.Set(SixValues(), {1, false});
    round.Mark(RightAnswers());
    TPracticeProblem few;
    for (const double v : {1, 2, 2, 3}) few.Values.push_back({std::to_string(static_cast<int>(v)), v});
    EXPECT_ANY_THROW(round.Set(few, {1, false}));
    EXPECT_EQ(round.Problem().Number, 7);
    ASSERT_TRUE(round.Marking());
    EXPECT_EQ(round.Marking()->RightCount, 13);
}

TEST(PracticeRound, FollowsTheMethodAndTheFenceRule)
{
    TPracticeRound round;
    EXPECT_FALSE(round.Follow({2, false}));  // nothing to work out yet
    round.Set(SixValues(), {1, false});
    round.Mark(RightAnswers());
    EXPECT_FALSE(round.Follow({1, false}));
    EXPECT_TRUE(round.Marking());

    EXPECT_TRUE(round.Follow({2, false}));
    EXPECT_EQ(round.Setting().Method, 2);
    EXPECT_FALSE(round.Marking());
    // Method 2: Q1 (x1+x2)/2 = 4, Q3 (x5+x6)/2 = 24.
    EXPECT_EQ(round.Solution().Number(TAnswerItem::FirstQuartile), Dec("4"));
    EXPECT_EQ(round.Solution().Number(TAnswerItem::ThirdQuartile), Dec("24"));

    EXPECT_TRUE(round.Follow({2, true}));
    EXPECT_TRUE(round.Setting().OutliersOnFence);
    EXPECT_TRUE(round.Solution().Table.OutliersOnFence);

    // The level: the same one changes nothing, another works the problem
    // out again with the method and the fence rule kept.
    round.Mark(RightAnswers());
    EXPECT_FALSE(round.ChooseLevel(TPracticeLevel::HighSchool));
    EXPECT_TRUE(round.Marking());
    EXPECT_TRUE(round.ChooseLevel(TPracticeLevel::JuniorHigh));
    EXPECT_FALSE(round.Marking());
    EXPECT_EQ(round.Setting(), (TPracticeSetting{2, true, TPracticeLevel::JuniorHigh}));
    EXPECT_FALSE(round.Solution().Table.FenceWhiskers);
    // Following the main table keeps practice's own level.
    EXPECT_TRUE(round.Follow({3, true, round.Level()}));
    EXPECT_EQ(round.Level(), TPracticeLevel::JuniorHigh);
    // 中学 has no fences: the fence rule alone takes nothing back, but is
    // kept for 高校.
    round.Mark(RightAnswers());
    EXPECT_FALSE(round.Follow({3, false, TPracticeLevel::JuniorHigh}));
    EXPECT_TRUE(round.Marking());
    EXPECT_TRUE(round.ChooseLevel(TPracticeLevel::HighSchool));
    EXPECT_FALSE(round.Solution().Table.OutliersOnFence);
}

TEST(PracticeRound, WrongAnswersWorkingUnderTheirNames)
{
    TPracticeRound round;
    round.Set(SixValues(), {1, false});
    EXPECT_TRUE(round.WrongWorking().empty());
    round.Mark(RightAnswers());
    EXPECT_TRUE(round.WrongWorking().empty());
    EXPECT_TRUE(round.WrongRows().empty());

    TTypedAnswers typed = RightAnswers();
    typed[IndexOf(TAnswerItem::FirstQuartile)] = "5.5";
    typed[IndexOf(TAnswerItem::LowerWhiskerEnd)] = "0.875";
    typed[IndexOf(TAnswerItem::UpperWhiskerEnd)] = "11.875";
    typed[IndexOf(TAnswerItem::Median)] = "";  // not tried: no working
    round.Mark(typed);
    const TMarking& marking = *round.Marking();
    const std::vector<std::string> lines = round.WrongWorking();
    std::vector<std::string> expected{"第1四分位数 Q1："};
    const auto& q1 = marking.Of(TAnswerItem::FirstQuartile).Working;
    expected.insert(expected.end(), q1.begin(), q1.end());
    expected.push_back("");
    expected.push_back("下のひげの端，上のひげの端：");
    const auto& ends = marking.Of(TAnswerItem::LowerWhiskerEnd).Working;
    expected.insert(expected.end(), ends.begin(), ends.end());
    EXPECT_EQ(lines, expected);

    // Rows 2 and 3 (5 and 7 after merging: 3 5 7 8 40) for Q1 at 2.25, rows 1 and 4 for the ends.
    EXPECT_EQ(marking.Of(TAnswerItem::FirstQuartile).Rows, (std::vector<int>{2}));
    EXPECT_EQ(round.WrongRows(), (std::vector<int>{1, 2, 4}));
}

TEST(PracticeRound, AnswersRightFromTheStudentsOwnWithTheirReasons)
{
    TPracticeRound round;
    round.Set(SixValues(), {1, false});
    // Q1 5.5: 四分位範囲 7.75 − 5.5 = 2.25, 1.5 × 2.25 = 3.375, fences 2.125
    // and 11.125; a wrong median between them in the sheet's order.
    TTypedAnswers typed = RightAnswers();
    typed[IndexOf(TAnswerItem::FirstQuartile)] = "5.5";
    typed[IndexOf(TAnswerItem::Median)] = "6.5";
    typed[IndexOf(TAnswerItem::InterquartileRange)] = "2.25";
    typed[IndexOf(TAnswerItem::LowerFence)] = "2.125";
    typed[IndexOf(TAnswerItem::UpperFence)] = "11.13";
    round.Mark(typed);
    const TMarking& marking = *round.Marking();
    const std::string q1 = AnswerLabel(TAnswerItem::FirstQuartile);
    const std::string iqr = AnswerLabel(TAnswerItem::InterquartileRange);
    std::vector<std::string> expected{q1 + "："};
    const auto& q1Working = marking.Of(TAnswerItem::FirstQuartile).Working;
    expected.insert(expected.end(), q1Working.begin(), q1Working.end());
    expected.push_back("");
    expected.push_back(std::string(AnswerLabel(TAnswerItem::Median)) + "：");
    const auto& medianWorking = marking.Of(TAnswerItem::Median).Working;
    expected.insert(expected.end(), medianWorking.begin(), medianWorking.end());
    for (const auto& [item, reason] :
         {std::pair{TAnswerItem::InterquartileRange, "あなたの " + q1 + "（5.5）からは正しい"},
          std::pair{TAnswerItem::LowerFence, "あなたの " + q1 + "（5.5）と " + iqr + "（2.25）からは正しい"},
          std::pair{TAnswerItem::UpperFence, "あなたの " + iqr + "（2.25）からは正しい"}}) {
        expected.push_back("");
        expected.push_back(std::string(AnswerLabel(item)) + "：");
        expected.push_back(reason);
    }
    EXPECT_EQ(round.WrongWorking(), expected);
    // The rows tinted are the wrong answers' alone.
    std::vector<int> rows = marking.Of(TAnswerItem::FirstQuartile).Rows;
    rows.insert(rows.end(), marking.Of(TAnswerItem::Median).Rows.begin(), marking.Of(TAnswerItem::Median).Rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    EXPECT_EQ(round.WrongRows(), rows);

    // The student's marked sheet: the marks, the score and the reasons.
    const TMarkedSheet sheet = MarkedSheetOf(round);
    EXPECT_EQ(sheet.Marks,
              (std::array<std::string, kAnswerCount>{"○", "×", "×", "○", "○", "○", "△", "○", "△", "△", "○", "○", "○"}));
    EXPECT_EQ(sheet.Score, "13 問中 8 問正解、3 問は前の答えからは正しい");
    EXPECT_EQ(sheet.Reasons, (std::vector<std::string>{
                                 "△ " + iqr + "：あなたの " + q1 + "（5.5）からは正しい",
                                 "△ " + std::string(AnswerLabel(TAnswerItem::LowerFence)) + "：あなたの " + q1 +
                                     "（5.5）と " + iqr + "（2.25）からは正しい",
                                 "△ " + std::string(AnswerLabel(TAnswerItem::UpperFence)) + "：あなたの " + iqr +
                                     "（2.25）からは正しい",
                             }));
}
