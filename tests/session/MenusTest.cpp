// The menu bar's one table as both views take it: the entries each view
// shows, the keys each offers, the method items from the method table, and
// the checks after each command of a session.
#include "session/Menus.h"

#include "data/QuartileMethods.h"
#include "runtime/TovariError.h"
#include "session/BuiltInData.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using TNames = std::vector<std::string>;

// The keys a view offers, as "MenuOpen Ctrl+O".
TNames KeysOf(TView view)
{
    TNames keys;
    for (const TMenuEntry& entry : MenuEntriesOf(view))
        if (Includes(entry.KeyIn, view) && entry.Key != 0) keys.push_back(entry.Name + " " + ShortcutText(entry));
    return keys;
}

TNames NamesOf(TView view)
{
    TNames names;
    for (const TMenuEntry& entry : MenuEntriesOf(view)) names.push_back(entry.Name);
    return names;
}

TEST(Menus, ShortcutTextAsAMenuWritesIt)
{
    const struct {
        char key;
        bool shift;
        const char* shown;
    } cases[] = {{'O', false, "Ctrl+O"}, {'C', true, "Ctrl+Shift+C"}, {0, false, ""}, {0, true, ""}};
    for (const auto& c : cases) {
        TMenuEntry entry;
        entry.Key = c.key;
        entry.Shift = c.shift;
        EXPECT_EQ(ShortcutText(entry), c.shown) << c.shown;
    }
}

// The desktop offers every key of the menu bar; the page only those a
// browser leaves it, and shows every entry but 終了 and the line above it.
TEST(Menus, EachViewOffersItsOwnKeys)
{
    EXPECT_EQ(KeysOf(TView::Desktop),
              (TNames{"MenuNew Ctrl+N", "MenuOpen Ctrl+O", "MenuMove Ctrl+M", "MenuSave Ctrl+S", "MenuWrite Ctrl+W",
                      "MenuBmp Ctrl+B", "MenuCopy Ctrl+Shift+C", "MenuPrint Ctrl+P", "MenuExit Ctrl+X"}));
    EXPECT_EQ(KeysOf(TView::Page),
              (TNames{"MenuOpen Ctrl+O", "MenuMove Ctrl+M", "MenuSave Ctrl+S", "MenuBmp Ctrl+B", "MenuPrint Ctrl+P"}));
    TNames pageLacks;
    const TNames page = NamesOf(TView::Page);
    for (const std::string& name : NamesOf(TView::Desktop))
        if (std::find(page.begin(), page.end(), name) == page.end()) pageLacks.push_back(name);
    EXPECT_EQ(pageLacks, (TNames{"MenuFileShikiri2", "MenuExit"}));
    EXPECT_EQ(NamesOf(TView::Desktop).size(), MenuEntries().size());
}

TEST(Menus, EveryItemBelongsToAMenuBeforeIt)
{
    std::set<std::string> menus, names;
    for (const TMenuEntry& entry : MenuEntries()) {
        EXPECT_TRUE(names.insert(entry.Name).second) << "twice: " << entry.Name;
        if (entry.Menu.empty())
            menus.insert(entry.Name);
        else
            EXPECT_TRUE(menus.count(entry.Menu)) << entry.Name << " in " << entry.Menu;
        EXPECT_EQ(MenuCaption(entry.Name), entry.Caption);
    }
    EXPECT_EQ(menus, (std::set<std::string>{"MenuFile", "MenuView", "MenuHoushiki", "MenuHelp"}));
    EXPECT_THROW(MenuCaption("MenuNone"), TovariError);
}

// One radio item per method of the method table, in its order, tagged with
// its number; the help menu ends with the guide and the version.
TEST(Menus, TheMethodMenuHoldsOneItemPerMethod)
{
    TNames items, captions;
    for (const TMenuEntry& entry : MenuEntries()) {
        if (entry.Menu != "MenuHoushiki") continue;
        EXPECT_EQ(entry.Check, TMenuCheck::Method) << entry.Name;
        items.push_back(entry.Name + " " + std::to_string(entry.Method));
        captions.push_back(entry.Caption);
    }
    EXPECT_EQ(items, (TNames{"MenuH1 1", "MenuH2 2", "MenuH3 3", "MenuH4 4", "MenuH5 5", "MenuH6 6"}));
    EXPECT_EQ(captions, (TNames{"方式&1", "方式&2", "方式&3", "方式&4", "方式&5", "方式&6"}));
    EXPECT_EQ(items.size(), QuartileMethods().size());

    TNames help;
    for (const TMenuEntry& entry : MenuEntries())
        if (entry.Menu == "MenuHelp") help.push_back(entry.Caption);
    EXPECT_EQ(help, (TNames{"使い方", "計算方式", "-", "ガイド", "バージョン情報"}));
}

// The checked items of a session, by name.
TNames Checked(const TSession& session, bool working = false)
{
    TNames checked;
    for (const TMenuEntry& entry : MenuEntries())
        if (MenuChecked(entry, session, working)) checked.push_back(entry.Name);
    return checked;
}

// The checks follow the session after each command, and only the items the
// table marks checkable ever carry one.
TEST(Menus, TheChecksFollowTheSessionAfterEachCommand)
{
    std::string memo = BuiltInSampleText();
    TSession session([&] { return memo; });
    std::vector<std::string> said;
    session.SetMessageSink([&](const std::string& text) { said.push_back(text); });
    EXPECT_EQ(Checked(session), TNames{});
    session.StartUp();
    EXPECT_EQ(Checked(session), TNames{"MenuH6"});

    const struct {
        const char* command;
        std::function<void()> run;
        bool working;
        TNames checked;
    } steps[] = {
        {"method 3", [&] { session.ChooseMethod(3); }, false, {"MenuH3"}},
        {"order", [&] { session.ToggleOrder(); }, false, {"MenuH3"}},
        {"comparison", [&] { session.SetComparisonShown(true); }, false, {"MenuCompare", "MenuH3"}},
        {"fence rule", [&] { session.SetOutliersOnFence(true); }, false, {"MenuCompare", "MenuKyoukai", "MenuH3"}},
        {"working", [] {}, true, {"MenuCompare", "MenuKatei", "MenuKyoukai", "MenuH3"}},
        {"column 2", [&] { session.ChooseColumn(2); }, true, {"MenuKatei", "MenuKyoukai", "MenuH3"}},
        {"method 1", [&] { session.ChooseMethod(1); }, false, {"MenuKyoukai", "MenuH1"}},
        {"fence rule off", [&] { session.SetOutliersOnFence(false); }, false, {"MenuH1"}},
        {"dots", [&] { session.SetLiveMode(true); }, false, {"MenuLive", "MenuH1"}},
        // Under the comparison the figure shows no dots.
        {"comparison over the dots", [&] { session.SetComparisonShown(true); }, false, {"MenuCompare", "MenuH1"}},
        {"comparison off", [&] { session.SetComparisonShown(false); }, false, {"MenuLive", "MenuH1"}},
        {"dots off", [&] { session.SetLiveMode(false); }, false, {"MenuH1"}},
        {"unknown method",
         [&] { EXPECT_THROW(session.ChooseMethod(std::uint8_t(QuartileMethods().size() + 1)), TovariError); },
         false,
         {"MenuH1"}},
    };
    for (const auto& step : steps) {
        step.run();
        EXPECT_EQ(Checked(session, step.working), step.checked) << step.command;
    }
    // A method chosen while the table has three classes or fewer is kept and marked.
    memo = "1\n2\n3\n";
    session.MemoChanged();
    session.ChooseColumn(1);
    session.ChooseMethod(2);
    EXPECT_EQ(Checked(session), TNames{"MenuH2"});
    EXPECT_EQ(said.back(), kFewClassesMessage);
}

}  // namespace
