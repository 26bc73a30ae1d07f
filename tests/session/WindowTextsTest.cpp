// The window's texts as both views take them: captions without access
// letters, the names WindowText answers.
#include "session/WindowTexts.h"

#include "runtime/TovariError.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(WindowTexts, CaptionWithoutAccessDropsTheMarkOnly)
{
    // Each row fixes one rule: a mark before a character goes and the character stays, brackets
    // included; "&&" gives one literal "&"; an "&" with nothing after it is kept.
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"ファイル(&F)", "ファイル(F)"},
        {"新規作成 (&New)", "新規作成 (New)"},
        {"終了 (e&Xit)", "終了 (eXit)"},
        {"方式&1", "方式1"},
        {"保存する(&S)", "保存する(S)"},
        {"A && B", "A & B"},
        {"昇順⇔降順", "昇順⇔降順"},
        {"末尾&", "末尾&"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CaptionWithoutAccess(c.caption), c.shown) << c.caption;
}

TEST(WindowTexts, UnknownNamesAreErrors)
{
    EXPECT_THROW(WindowText("LabelNone"), TovariError);
    EXPECT_THROW(WindowText(""), TovariError);
}

TEST(WindowTexts, EveryNameAnswersOnce)
{
    std::set<std::string> seen;
    for (const std::string& name : WindowTextNames()) {
        // insert answers false for a name already in the set, so a name listed twice fails here.
        EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
        EXPECT_FALSE(WindowText(name).empty()) << name;
    }
    // The leading blanks are part of the expected texts, so a trimmed caption would fail.
    EXPECT_EQ(WindowText("GridHeading0"), "  階級値");
    EXPECT_EQ(WindowText("PanelRetsu"), "       列目の標本を");
}

}  // namespace
