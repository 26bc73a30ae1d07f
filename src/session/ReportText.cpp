/*
 * Turns a column's reading report into the lines shown under the table, collecting one sentence
 * per event and then joining them.
 */
#include "session/ReportText.h"

#include "runtime/ColumnTitle.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kLinesShown = 5;

// Needs a line number in SkippedLines for each of the first five skipped values. With 7 skipped,
// the count says 7, five lines are listed and "…" follows.
std::string SkippedText(const TColumnReport& report)
{
    const std::size_t count = report.SkippedCount();
    std::string lines;
    for (std::size_t i = 0; i < std::min(count, kLinesShown); ++i) {
        if (i > 0) lines += ", ";
        lines += std::to_string(report.SkippedLines[i]);
    }
    const char* more = count > kLinesShown ? "…" : "";
    return "欠測 " + std::to_string(count) + " 個を除きました（" + lines + " 行目" + more + "）";
}

}  // namespace

std::string MissingReportText(const TColumnReport& report, const std::string& heading, int column)
{
    std::vector<std::string> told;
    if (report.SkippedCount() > 0) told.push_back(SkippedText(report));
    if (report.TimeValues > 0) told.push_back("時間 " + std::to_string(report.TimeValues) + " 個を秒で読みました");
    if (report.NextTableLine > 0)
        told.push_back(std::to_string(report.NextTableLine) + " 行目からの別の表は読みませんでした");
    if (told.empty()) return {};
    // SampleColumn is 0 when the memo is read as a distribution table, so the title then uses
    // column 1. Only the first sentence carries the title.
    std::string text = ColumnTitle(heading, std::max(column, 1)) + ": " + told.front();
    for (std::size_t i = 1; i < told.size(); ++i) text += "\n" + told[i];
    return text;
}

std::string RowLimitText() { return "読めるのは " + std::to_string(kMostRows) + " 個までです（表は前のまま）"; }
