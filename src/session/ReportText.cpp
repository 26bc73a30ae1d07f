#include "session/ReportText.h"

#include "runtime/ColumnTitle.h"

#include <algorithm>

namespace {

constexpr std::size_t kLinesShown = 5;

}  // namespace

std::string MissingReportText(const TColumnReport& report, const std::string& heading, int column)
{
    const std::size_t count = report.SkippedCount();
    if (count == 0) return {};
    std::string lines;
    for (std::size_t i = 0; i < std::min(count, kLinesShown); ++i) {
        if (i > 0) lines += ", ";
        lines += std::to_string(report.SkippedLines[i]);
    }
    const char* more = count > kLinesShown ? "…" : "";
    return ColumnTitle(heading, std::max(column, 1)) + ": 欠測 " + std::to_string(count) + " 個を除きました（" + lines +
           " 行目" + more + "）";
}
