#include "practice/KeyWorking.h"

#include "data/WorkingText.h"

#include <string_view>

namespace {

constexpr std::string_view kOpen = "（";
constexpr std::string_view kClose = "）";
constexpr std::string_view kRow = "行目";
constexpr std::string_view kFrequency = "，度数 ";
// The line that says how the table's rows are ranked.
constexpr std::string_view kClasses = "階級 ";

bool AllDigits(std::string_view text)
{
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::string WithoutRowNotes(const std::string& line)
{
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t open = line.find(kOpen, at);
        if (open == std::string::npos) break;
        const std::size_t close = line.find(kClose, open);
        if (close == std::string::npos) break;
        const std::string_view inside = std::string_view(line).substr(open + kOpen.size(), close - open - kOpen.size());
        const std::size_t row = inside.find(kRow);
        out += line.substr(at, open - at);
        if (row != std::string::npos && AllDigits(inside.substr(0, row))) {
            // "（1行目，度数 2）": only the repeats are the student's business.
            const std::string_view rest = inside.substr(row + kRow.size());
            if (rest.substr(0, kFrequency.size()) == kFrequency)
                out += std::string(kOpen) + std::string(rest.substr(kFrequency.size())) + " 個" + std::string(kClose);
        } else {
            out += line.substr(open, close + kClose.size() - open);
        }
        at = close + kClose.size();
    }
    return out + line.substr(at);
}

std::vector<std::string> KeyWorkingLines(const TTableState& table)
{
    std::vector<std::string> lines;
    for (const std::string& line : WorkingLines(table)) {
        // The key is short of room: its steps follow one another.
        if (line.empty()) continue;
        if (line.rfind(kClasses, 0) == 0) {
            lines.push_back("データを小さい順に並べ，小さい方から 1, 2, 3, … と順位をつけます");
            continue;
        }
        lines.push_back(WithoutRowNotes(line));
    }
    return lines;
}
