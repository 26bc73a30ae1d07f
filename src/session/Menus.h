#pragma once
// The menu bar of both views, one table: the menus and their items in the
// bar's order, captions, shortcuts, which view shows an entry and which
// offers its key, the check an item carries and what in the session it
// follows. The desktop builds its menus from it, the page its menu bar
// through the bindings; neither names a key or a check of its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TSession;

// The two views of the program, as a set.
enum class TViews : std::uint8_t { Desktop = 1, Page = 2, Both = 3 };
enum class TView : std::uint8_t { Desktop = 1, Page = 2 };
bool Includes(TViews views, TView view);

// What an item's check shows: none, the session's method (one radio item
// per method), or one of the on-off settings: the comparison shown, the
// working shown, the fence rule, the figure's dots to explore the data with
// (on while the table's figure shows them, not under the comparison).
enum class TMenuCheck : std::uint8_t { None, Method, Comparison, Working, FenceRule, Live };

// One entry of the menu bar: a menu (Menu empty), an item of the menu
// named Menu, or a separator line (Caption "-").
struct TMenuEntry {
    std::string Menu;     // the menu's name, empty for a menu of the bar
    std::string Name;     // "MenuFile", "MenuNew", ...
    std::string Caption;  // "&" marks the access letter
    char Key = 0;         // Ctrl plus this letter, 0 for none
    bool Shift = false;   // Ctrl+Shift
    // The views that offer the key: a browser keeps Ctrl+N, Ctrl+W, Ctrl+X
    // and Ctrl+Shift+C for itself.
    TViews KeyIn = TViews::Desktop;
    TViews ShownIn = TViews::Both;  // a page cannot close its tab: no 終了
    TMenuCheck Check = TMenuCheck::None;
    std::uint8_t Method = 0;  // a method's item: the method, its tag
};

const std::vector<TMenuEntry>& MenuEntries();

// The entries `view` shows, in the bar's order.
std::vector<TMenuEntry> MenuEntriesOf(TView view);

// The caption of the menu or item `name`; throws TovariError for a name
// that is none.
std::string MenuCaption(std::string_view name);

// The shortcut of a menu entry as a menu writes it beside the caption:
// "Ctrl+O", "Ctrl+Shift+C"; empty for an entry without one.
std::string ShortcutText(const TMenuEntry& entry);

// Whether the item carries its check now. `workingShown`: the view's
// working window is open (計算の過程を表示).
bool MenuChecked(const TMenuEntry& entry, const TSession& session, bool workingShown);
