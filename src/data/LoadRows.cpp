#include "data/LoadRows.h"

#include "data/Reader.h"
#include "runtime/Checked.h"
#include "runtime/Extended.h"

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

void ReadRows(const std::vector<std::string>& lines, TTableState& s)
{
    // Rows are read into a copy so that an error half way leaves the table
    // and its count as they were, instead of a table whose rows no longer
    // match its count.
    auto rows = s.Rows;
    const std::uint8_t entriesToCut = std::max<std::uint8_t>(1, s.SampleColumn);
    std::uint8_t r = 0;
    bool lastEntryEmpty = false;
    std::string entry;
    do {
        CheckedInc(r);  // a 256th row overflows the 8-bit counter
        std::string line = r - 1u < lines.size() ? lines[r - 1u] : std::string();
        for (std::uint8_t k = 0; k < entriesToCut; ++k) {
            NextToken(line, entry);
            lastEntryEmpty = entry.empty();
            rows[r].Value = TakeNumber(entry);
        }
        if (s.SampleColumn > 0) {
            rows[r].Freq = 1;
        } else {
            NextToken(line, entry);  // a missing frequency reads as 0
            rows[r].Freq = RoundInt32(TakeNumber(entry));
        }
    } while (r < lines.size() && !lastEntryEmpty);

    s.Rows = rows;
    s.RowCount = lastEntryEmpty ? static_cast<std::uint8_t>(r - 1u) : r;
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
