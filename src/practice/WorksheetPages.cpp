/*
 * Turns a worksheet's values and answers into lines of text; KeyLinesOf builds one problem's block
 * of the key and takes its ascending data from ValueLines.
 */
#include "practice/WorksheetPages.h"

namespace {

constexpr std::size_t kAnswersPerLine = 4;

}  // namespace

// A new line starts where the index is a multiple of perLine, so perLine must not be 0: 17 values
// at 15 give lines of 15 and 2.
std::vector<std::string> ValueLines(const std::vector<std::string>& values, std::size_t perLine)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i % perLine == 0)
            lines.emplace_back();
        else
            lines.back() += "  ";
        lines.back() += values[i];
    }
    return lines;
}

std::string ProblemHeading(const TWorksheetProblem& problem) { return problem.Title + "　" + problem.Caption; }

std::vector<TKeyLine> KeyLinesOf(const TWorksheetAnswers& answers, const TWorksheet& sheet)
{
    std::vector<TKeyLine> lines{{answers.Title + "　" + answers.Caption, true}};
    const std::vector<std::string> data = ValueLines(answers.Ascending);
    for (std::size_t i = 0; i < data.size(); ++i) lines.push_back({(i == 0 ? "小さい順：" : "　　　　　") + data[i]});
    for (std::size_t k = 0; k < sheet.Items.size(); ++k) {
        if (k % kAnswersPerLine == 0)
            lines.emplace_back();
        else
            lines.back().Text += "　　";
        // One index finds both label and answer, so answers.Answers must be ordered by IndexOf,
        // not by the sheet's Items.
        const std::size_t i = IndexOf(sheet.Items[k]);
        lines.back().Text += sheet.AnswerLabels[i] + " = " + answers.Answers[i];
    }
    lines.emplace_back();
    for (const std::string& line : answers.Working) lines.push_back({line});
    return lines;
}
