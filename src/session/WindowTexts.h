#pragma once
// The texts of the window, UTF-8, by the names of the controls that show
// them: the captions of panes, panels and buttons, the grid's headings, the
// accessible names of controls without a text of their own. The desktop window and the page of the web edition
// both take them from here; the menus' own table is session/Menus.
#include <string>
#include <string_view>
#include <vector>

// A caption as a view without access letters shows it: "ファイル(&F)" as
// "ファイル(F)", "方式&1" as "方式1"; "&&" stands for "&".
std::string CaptionWithoutAccess(std::string_view caption);

// The text that the control `name` shows (a caption, a heading of the grid
// as "GridHeading0" to "GridHeading2"), or its accessible name
// ("Name" + the control's name, "NameMemoHyouhon"). Throws TovariError
// for a name that is none.
std::string WindowText(std::string_view name);

// Every name WindowText knows, in a fixed order.
std::vector<std::string> WindowTextNames();
