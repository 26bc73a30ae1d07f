/*
 * Pins the wording practice shows: listed names are unique and have a text, an unknown name
 * throws, and the setting line and the mark signs read exactly as written here.
 */
#include "practice/PracticeTexts.h"

#include "runtime/TovariError.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(PracticeTexts, EveryNameAnswersOnce)
{
    std::set<std::string> seen;
    for (const std::string& name : PracticeTextNames()) {
        // insert gives false in second when the name was already met.
        EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
        EXPECT_FALSE(PracticeText(name).empty()) << name;
    }
    EXPECT_EQ(PracticeText("ButtonNext"), "次の問題");
    EXPECT_EQ(PracticeText("ButtonMark"), "答え合わせ");
    EXPECT_THROW(PracticeText("ButtonNone"), TovariError);
}

TEST(PracticeTexts, SettingLineNamesMethodAndFenceRule)
{
    EXPECT_EQ(SettingLine({6, false}),
              "計算方式：方式６，境界ちょうどの値は外れ値とせず，ひげの内側とします。ひげは外れ値を除いた最小値・最大値"
              "まで引きます。");
    EXPECT_EQ(SettingLine({2, true}),
              "計算方式：方式２，境界ちょうどの値は外れ値とします。ひげは外れ値を除いた最小値・最大値まで引きます。");
    // The fence rule is on here, yet the line must not mention it: at 中学 the whiskers run from end
    // to end.
    EXPECT_EQ(SettingLine({2, true, TPracticeLevel::JuniorHigh}),
              "計算方式：方式２。ひげは最小値から最大値まで引きます。");
}

TEST(PracticeTexts, Marks)
{
    EXPECT_EQ(MarkText(TMark::Right), "○");
    EXPECT_EQ(MarkText(TMark::Wrong), "×");
    EXPECT_EQ(MarkText(TMark::RightFromOwnAnswers), "△");
    EXPECT_EQ(MarkText(TMark::NotTried), "");
}

}  // namespace
