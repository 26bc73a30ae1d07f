#pragma once
// The worksheet's texts as the printed pages hold them: the data in lines of
// a few values and the answer key's lines of each problem, which
// WorksheetLayout places on the pages.
#include "practice/Worksheet.h"

#include <cstddef>
#include <string>
#include <vector>

// The most values on one line of data: 30 heights fit in two lines.
inline constexpr std::size_t kValuesPerLine = 15;

// Values on a line of the data as the practice window shows them: eight heights fit.
inline constexpr std::size_t kValuesOnScreen = 8;

// A problem's heading on the sheet: "問題 4821　26 人のテストの得点（点）".
std::string ProblemHeading(const TWorksheetProblem& problem);

// The values parted by two blanks, `perLine` on each line.
std::vector<std::string> ValueLines(const std::vector<std::string>& values, std::size_t perLine = kValuesPerLine);

struct TKeyLine {
    std::string Text;
    bool Title = false;  // a page's heading or a problem's title, set in bold
};

// One problem's part of the key: its title and caption, its data in
// ascending order, the answers three to a line, and the working.
std::vector<TKeyLine> KeyLinesOf(const TWorksheetAnswers& answers, const TWorksheet& sheet);
