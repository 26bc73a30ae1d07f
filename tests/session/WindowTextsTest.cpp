// The window's texts as both views take them: captions without access
// letters, the menu bar's structure, the names WindowText answers.
#include "session/WindowTexts.h"

#include "runtime/TovariError.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(WindowTexts, CaptionWithoutAccessDropsTheMarkOnly)
{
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

TEST(WindowTexts, ShortcutTextAsAMenuWritesIt)
{
    const struct {
        TMenuEntry entry;
        const char* shown;
    } cases[] = {
        {{"MenuFile", "MenuOpen", "", 'O', false}, "Ctrl+O"},
        {{"MenuFile", "MenuCopy", "", 'C', true}, "Ctrl+Shift+C"},
        {{"MenuFile", "MenuH1", "", 0, false}, ""},
        {{"MenuFile", "MenuH1", "", 0, true}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortcutText(c.entry), c.shown) << c.entry.Name;
    // The table's own: Open is Ctrl+O, Copy Ctrl+Shift+C, a method none.
    auto of = [](const char* name) {
        for (const TMenuEntry& entry : MenuEntries())
            if (std::string(entry.Name) == name) return ShortcutText(entry);
        return std::string("missing");
    };
    EXPECT_EQ(of("MenuOpen"), "Ctrl+O");
    EXPECT_EQ(of("MenuCopy"), "Ctrl+Shift+C");
    EXPECT_EQ(of("MenuH1"), "");
}

TEST(WindowTexts, EveryItemBelongsToAMenuBeforeIt)
{
    std::set<std::string> menus, names;
    for (const TMenuEntry& entry : MenuEntries()) {
        EXPECT_TRUE(names.insert(entry.Name).second) << "twice: " << entry.Name;
        if (std::string(entry.Menu).empty())
            menus.insert(entry.Name);
        else
            EXPECT_TRUE(menus.count(entry.Menu)) << entry.Name << " in " << entry.Menu;
        EXPECT_EQ(MenuCaption(entry.Name), entry.Caption);
    }
    EXPECT_EQ(menus, (std::set<std::string>{"MenuFile", "MenuView", "MenuHoushiki", "MenuHelp"}));
}

TEST(WindowTexts, MethodItemsNameTheirMethod)
{
    for (int method = 1; method <= 6; ++method)
        EXPECT_EQ(CaptionWithoutAccess(MenuCaption("MenuH" + std::to_string(method))), "方式" + std::to_string(method));
}

TEST(WindowTexts, UnknownNamesAreErrors)
{
    EXPECT_THROW(MenuCaption("MenuNone"), TovariError);
    EXPECT_THROW(WindowText("LabelNone"), TovariError);
    EXPECT_THROW(WindowText(""), TovariError);
}

TEST(WindowTexts, EveryNameAnswersOnce)
{
    std::set<std::string> seen;
    for (const std::string& name : WindowTextNames()) {
        EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
        EXPECT_FALSE(WindowText(name).empty()) << name;
    }
    EXPECT_EQ(WindowText("GridHeading0"), "  階級値");
    EXPECT_EQ(WindowText("PanelRetsu"), "       列目の標本を");
}

}  // namespace
