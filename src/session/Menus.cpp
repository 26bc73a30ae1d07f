/*
 * Builds the menu table once and answers the views' questions about it: which entries to show,
 * their captions, shortcut texts and checks. The other functions read the list that MenuEntries
 * keeps, or a single entry taken from it. Check states are not stored but worked out from the
 * session at each call, so a view has to ask again after the session changes.
 */
#include "session/Menus.h"

#include "data/QuartileMethods.h"
#include "runtime/TovariError.h"
#include "session/Session.h"

namespace {

constexpr TViews kDesktop = TViews::Desktop;
constexpr TViews kBoth = TViews::Both;

// The order here is the order on the bar, and each menu stands before its items. Entries written
// by position stop at Key, so they keep the defaults that follow: MenuNew and MenuWrite offer
// their keys on the desktop only. Naming the fields is what lets an entry set KeyIn, ShownIn or
// Check.
std::vector<TMenuEntry> MenuTable()
{
    std::vector<TMenuEntry> entries = {
        {"", "MenuFile", "ファイル(&F)"},
        {"MenuFile", "MenuNew", "新規作成 (&New)", 'N'},
        {.Menu = "MenuFile", .Name = "MenuOpen", .Caption = "データを読む (&Open)", .Key = 'O', .KeyIn = kBoth},
        {.Menu = "MenuFile", .Name = "MenuMove", .Caption = "データから分布表へ (&Move)", .Key = 'M', .KeyIn = kBoth},
        {"MenuFile", "MenuFileShikiri1", "-"},
        {.Menu = "MenuFile", .Name = "MenuSave", .Caption = "標本を保存 (&Save)", .Key = 'S', .KeyIn = kBoth},
        {"MenuFile", "MenuWrite", "分布表を保存 (&Write)", 'W'},
        {.Menu = "MenuFile", .Name = "MenuBmp", .Caption = "図を保存 (&Bitmap)", .Key = 'B', .KeyIn = kBoth},
        {.Menu = "MenuFile", .Name = "MenuCopy", .Caption = "図をコピー (&Copy)", .Key = 'C', .Shift = true},
        {.Menu = "MenuFile", .Name = "MenuPrint", .Caption = "図を印刷 (&Print)", .Key = 'P', .KeyIn = kBoth},
        {.Menu = "MenuFile", .Name = "MenuFileShikiri2", .Caption = "-", .ShownIn = kDesktop},
        {.Menu = "MenuFile", .Name = "MenuExit", .Caption = "終了 (e&Xit)", .Key = 'X', .ShownIn = kDesktop},
        {"", "MenuView", "表示 (&V)"},
        {"MenuView", "MenuOrder", "昇順⇔降順"},
        {"MenuView", "MenuClass", "階級変更"},
        {"MenuView", "MenuDirection", "縦⇔横"},
        {"MenuView", "MenuHige", "ひげの範囲を変更"},
        {"MenuView", "MenuPicture", "図のサイズを変更 "},
        {"MenuView", "MenuViewShikiri", "-"},
        {.Menu = "MenuView",
         .Name = "MenuCompare",
         .Caption = "標本を並べる (&Groups)",
         .Check = TMenuCheck::Comparison},
        {.Menu = "MenuView", .Name = "MenuKatei", .Caption = "計算の過程を表示", .Check = TMenuCheck::Working},
        {"MenuView", "MenuKyoukaiShikiri", "-"},
        // The fence rule of textbooks that call a value at a fence an
        // outlier; off, as at start, such a value ends its whisker.
        {.Menu = "MenuView",
         .Name = "MenuKyoukai",
         .Caption = "境界上の値を外れ値にする",
         .Check = TMenuCheck::FenceRule},
        // Exploring by moving the data: off at start.
        {.Menu = "MenuView", .Name = "MenuLive", .Caption = "動かして調べる", .Check = TMenuCheck::Live},
        {"MenuView", "MenuPractice", "練習…"},
        {"", "MenuHoushiki", "計算方式(&E)"},
    };
    // One item per quartile method, so a method added to QuartileMethods appears here by itself.
    // Method 6 gives the name "MenuH6" and the caption "方式&6"; Method carries the number that
    // MenuChecked compares.
    for (const TQuartileMethod& method : QuartileMethods()) {
        const std::string number = std::to_string(method.Number);
        entries.push_back({.Menu = "MenuHoushiki",
                           .Name = "MenuH" + number,
                           .Caption = "方式&" + number,
                           .Check = TMenuCheck::Method,
                           .Method = method.Number});
    }
    // Kept apart from the first list because the method items must be appended before the help
    // menu to keep the bar's order.
    const std::vector<TMenuEntry> help = {
        {"", "MenuHelp", "ヘルプ (&H)"},
        {"MenuHelp", "MenuHelpHyouji", "使い方"},
        {"MenuHelp", "MenuHelpHoushiki", "計算方式"},
        // For a school's staff and a teacher: the guide in Japanese, and
        // which edition a class runs.
        {"MenuHelp", "MenuHelpShikiri", "-"},
        {"MenuHelp", "MenuHelpGuide", "ガイド"},
        {"MenuHelp", "MenuHelpVersion", "バージョン情報"},
    };
    entries.insert(entries.end(), help.begin(), help.end());
    return entries;
}

}  // namespace

bool Includes(TViews views, TView view)
{
    // The values are bits: Both (3) & Page (2) is 2, so included; Desktop (1) & Page (2) is 0, so
    // not.
    return (static_cast<std::uint8_t>(views) & static_cast<std::uint8_t>(view)) != 0;
}

const std::vector<TMenuEntry>& MenuEntries()
{
    // Built at the first call, after which the returned reference stays valid until the program
    // ends.
    static const std::vector<TMenuEntry> entries = MenuTable();
    return entries;
}

// Filters by ShownIn alone; an entry's KeyIn is left for the caller to test. For the page,
// MenuExit and the separator before it both drop out, so the file menu does not end in a stray
// line.
std::vector<TMenuEntry> MenuEntriesOf(TView view)
{
    std::vector<TMenuEntry> shown;
    for (const TMenuEntry& entry : MenuEntries())
        if (Includes(entry.ShownIn, view)) shown.push_back(entry);
    return shown;
}

// The caption comes back with its "&" marks still in it.
std::string MenuCaption(std::string_view name)
{
    for (const TMenuEntry& entry : MenuEntries())
        if (name == entry.Name) return entry.Caption;
    throw TovariError::RangeCheck();
}

std::string ShortcutText(const TMenuEntry& entry)
{
    // Without this return, a zero character would be appended to the text.
    if (entry.Key == 0) return {};
    // The std::string is needed: adding a char to a bare literal would move the pointer instead of
    // appending the letter.
    return std::string(entry.Shift ? "Ctrl+Shift+" : "Ctrl+") + entry.Key;
}

// The working window belongs to the view, so its state comes in as an argument; the other checks
// are read from the session.
bool MenuChecked(const TMenuEntry& entry, const TSession& session, bool workingShown)
{
    switch (entry.Check) {
    case TMenuCheck::None: return false;
    // With method 6 in the table, only the item whose Method is 6 is checked, which gives the
    // radio behaviour.
    case TMenuCheck::Method: return session.Table().Method == entry.Method;
    case TMenuCheck::Comparison: return session.ComparisonShown();
    case TMenuCheck::Working: return workingShown;
    case TMenuCheck::FenceRule: return session.Table().OutliersOnFence;
    case TMenuCheck::Live: return session.LiveMode();
    }
    // Reached only by a value outside the enumerators. As the switch has no default, a compiler
    // can warn when a new TMenuCheck lacks its case.
    return false;
}
