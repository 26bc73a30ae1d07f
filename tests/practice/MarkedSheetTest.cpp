// The student's marked sheet holds the answers of the round's level only,
// with their marks and the level's score.
#include "practice/MarkedSheet.h"

#include "practice/ProblemGenerator.h"
#include "practice/WorksheetLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

TEST(MarkedSheet, TheLevelsAnswersOnly)
{
    // Problem 115 by method 6 at 中学: 33 60 64 74 83, 範囲 50, 四分位範囲 14.
    TPracticeRound round;
    round.Set(ProblemOf(115), {6, false, TPracticeLevel::JuniorHigh});
    TTypedAnswers typed;
    typed[IndexOf(TAnswerItem::Minimum)] = "33";
    typed[IndexOf(TAnswerItem::DataRange)] = "14";   // the 四分位範囲 for the 範囲
    typed[IndexOf(TAnswerItem::LowerFence)] = "39";  // not asked at 中学
    round.Mark(typed);
    const TMarkedSheet sheet = MarkedSheetOf(round);
    ASSERT_EQ(sheet.Items.size(), 7u);
    EXPECT_EQ(sheet.Items.back(), TAnswerItem::InterquartileRange);
    EXPECT_EQ(sheet.Marks[IndexOf(TAnswerItem::Minimum)], "○");
    EXPECT_EQ(sheet.Marks[IndexOf(TAnswerItem::DataRange)], "×");
    EXPECT_EQ(sheet.Score, "7 問中 1 問正解");
    EXPECT_NE(sheet.Setting.find("ひげは最小値から最大値まで"), std::string::npos) << sheet.Setting;

    // On its page: a box for each of the seven, none for the fences.
    const TSheetPage page = MarkedSheetPage(sheet);
    EXPECT_EQ(page.Boxes.size(), 7u);
    auto has = [&](const std::string& text) {
        return std::any_of(page.Texts.begin(), page.Texts.end(), [&](const TSheetText& t) { return t.Text == text; });
    };
    EXPECT_TRUE(has(sheet.Labels[IndexOf(TAnswerItem::InterquartileRange)]));
    EXPECT_FALSE(has(sheet.Labels[IndexOf(TAnswerItem::LowerFence)]));
    EXPECT_FALSE(has("39"));
}
