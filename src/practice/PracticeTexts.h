#pragma once
// The texts of the practice window, UTF-8, by the names of the controls
// that show them: its title, the chooser's captions and buttons, the answer
// sheet's marks, the worksheet row, and the accessible names of the parts
// without a text of their own. The desktop's practice window and the page's
// practice panel both take them from here.
#include "practice/Marking.h"
#include "practice/PracticeSolution.h"

#include <string>
#include <string_view>
#include <vector>

// The text of the control `name` ("ButtonNext": "次の問題"), or its
// accessible name ("Name" + the control's name). Throws TovariError for a
// name that is none.
std::string PracticeText(std::string_view name);

// Every name PracticeText knows, in a fixed order.
std::vector<std::string> PracticeTextNames();

// The line under the data that says how the round works it out:
// "計算方式：方式６，境界ちょうどの値は外れ値とせず，ひげの内側とします。ひげは外れ値を除いた最小値・最大値まで引きます。"
// (高校), "計算方式：方式６。ひげは最小値から最大値まで引きます。" (中学).
std::string SettingLine(const TPracticeSetting& setting);

// The sheet's mark of an answer: "○", "×", "△" for one right from the
// student's own answers, or empty for one not tried.
std::string MarkText(TMark mark);
