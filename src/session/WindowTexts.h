#pragma once
// The texts of the window, UTF-8, by the names of the controls that show
// them: the menus and their items, the captions of panes, panels and
// buttons, the grid's headings, the accessible names of controls without
// a text of their own. The desktop window and the page of the web edition
// both take them from here.
#include <string>
#include <string_view>
#include <vector>

// One entry of the menu bar, in the bar's order: a menu (Menu empty), an
// item of the menu named Menu, or a separator line (Caption "-").
struct TMenuEntry {
    const char* Menu;     // the menu's name, empty for a menu of the bar
    const char* Name;     // "MenuFile", "MenuNew", ...
    const char* Caption;  // "&" marks the access letter
    char Key = 0;         // Ctrl plus this letter, 0 for none
    bool Shift = false;   // Ctrl+Shift
};

const std::vector<TMenuEntry>& MenuEntries();

// The caption of the menu or item `name`; throws TovariError for a name
// that is none.
std::string MenuCaption(std::string_view name);

// A caption as a view without access letters shows it: "ファイル(&F)" as
// "ファイル(F)", "方式&1" as "方式1"; "&&" stands for "&".
std::string CaptionWithoutAccess(std::string_view caption);

// The shortcut of a menu entry as a menu writes it beside the caption:
// "Ctrl+O", "Ctrl+Shift+C"; empty for an entry without one.
std::string ShortcutText(const TMenuEntry& entry);

// The text that the control `name` shows (a caption, a heading of the grid
// as "GridHeading0" to "GridHeading2"), or its accessible name
// ("Name" + the control's name, "NameMemoHyouhon"). Throws TovariError
// for a name that is none.
std::string WindowText(std::string_view name);

// Every name WindowText knows, in a fixed order.
std::vector<std::string> WindowTextNames();
