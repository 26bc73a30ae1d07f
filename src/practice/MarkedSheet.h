#pragma once
// What a student hands in after marking: the problem with its number, the
// method, the data as written, each answer as typed with its mark, the
// score and the reasons of the marks △, under a name line. UTF-8; WorksheetLayout puts it on one page.
#include "practice/PracticeRound.h"

#include <array>
#include <string>
#include <vector>

struct TMarkedSheet {
    std::string Heading;                           // "箱ひげ図の練習　答案"
    std::string Title;                             // "問題 115　23 人のテストの得点（点）", or the memo's
    std::string Setting;                           // the method and the fence rule, as the window says them
    std::vector<std::string> Values;               // the data as drawn, as written
    std::vector<TAnswerItem> Items;                // those the level asks for, in the sheet's order
    std::array<std::string, kAnswerCount> Labels;  // by IndexOf, as the three below
    std::array<std::string, kAnswerCount> Typed;
    std::array<std::string, kAnswerCount> Marks;  // "○", "×", "△" or empty
    std::string Score;
    // One line for each answer right from the student's own answers, in
    // the sheet's order: "△ 四分位範囲：あなたの 第1四分位数（152.3）からは正しい".
    std::vector<std::string> Reasons;
};

// The sheet of a marked round, with the answers as they were marked.
// Raises the range-check error for a round not marked.
TMarkedSheet MarkedSheetOf(const TPracticeRound& round);
