#include "data/LoadRows.h"

#include "data/FullWidth.h"
#include "data/MemoHeading.h"
#include "data/Reader.h"
#include "runtime/Checked.h"
#include "runtime/TovariError.h"

#include <algorithm>

namespace {

// The memo hands out at most this many bytes of one line.
constexpr std::size_t MaxLineBytes = 4096;

}  // namespace

std::vector<std::string> MemoLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, std::min(i - start, MaxLineBytes)));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A text that ends in a line break has no further line.
    if (start < text.size())
        lines.emplace_back(text.substr(start, std::min(text.size() - start, MaxLineBytes)));
    return lines;
}

TColumnReport ReadRows(const std::vector<std::string>& lines, TTableState& s)
{
    // Rows are read into a copy so that an error half way leaves the table
    // and its count as they were, instead of a table whose rows no longer
    // match its count.
    auto rows = s.Rows;
    TColumnReport report;
    const std::uint8_t count = ReadColumnInto(lines, s.SampleColumn, rows, report);
    s.Rows = rows;
    s.RowCount = count;
    return report;
}

std::uint8_t CountColumns(std::string firstLine)
{
    std::uint8_t count = 0;
    std::string entry;
    do {
        CheckedInc(count);
        NextToken(firstLine, entry);
    } while (!firstLine.empty());
    return count;
}

std::uint8_t ColumnCountOf(const std::vector<std::string>& lines)
{
    const std::vector<std::string> names = ColumnNames(lines);
    if (!names.empty()) {
        if (names.size() > 255) throw TovariError::IntOverflow();
        return static_cast<std::uint8_t>(names.size());
    }
    std::string firstLine = lines.empty() ? std::string() : lines.front();
    FoldFullWidth(firstLine);
    return CountColumns(firstLine);
}
