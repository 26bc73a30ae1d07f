#pragma once
// The main window's method and fence rule as the practice views offer them
// beside 校種: the 計算方式 menu's items under their captions, and the fence
// rule's item (on or off). A choice names the menu item it stands for, so a
// view runs that item's own command and the main window's checks, table,
// figure and working follow. At 中学 there are no fences: the fence choice
// is not offered.
#include "practice/PracticeLevel.h"

#include <string>
#include <vector>

class TSession;

struct TSettingChoice {
    std::string Item;     // the menu item: "MenuH1", ...
    std::string Caption;  // its caption without the access letter: "方式1"
};

struct TPracticeSettingChoices {
    std::vector<TSettingChoice> Methods;  // in the menu's order
    int MethodIndex = -1;                 // the session's method among them
    TSettingChoice Fence;                 // 境界上の値を外れ値にする
    bool FenceOn = false;
    bool FenceOffered = false;  // false at 中学
};

TPracticeSettingChoices PracticeSettingChoices(const TSession& session, TPracticeLevel level);

// The menu item to run so that the fence rule becomes `on`; empty when it
// already is.
std::string FenceItemToRun(const TSession& session, bool on);
