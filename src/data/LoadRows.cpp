#include "data/LoadRows.h"

#include "data/FullWidth.h"
#include "data/MemoHeading.h"
#include "data/Reader.h"
#include "runtime/Checked.h"
#include "runtime/ReadingBytes.h"
#include "runtime/TovariError.h"

#include <algorithm>
#include <cstring>

namespace {

// The memo hands out at most this many bytes of one line.
constexpr std::size_t MaxLineBytes = 4096;

}  // namespace

std::vector<std::string> MemoLines(std::string_view text)
{
    const char* const end = text.data() + text.size();
    // The next CR and the next LF at or after `from` (end when there is none),
    // each looked up again only once the reading has passed it.
    auto next = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    std::vector<std::string> lines;
    const char* start = text.data();
    const char* cr = next(start, '\r');
    const char* lf = next(start, '\n');
    while (start != end) {
        const char* stop = std::min(cr, lf);
        lines.emplace_back(start, std::min(static_cast<std::size_t>(stop - start), MaxLineBytes));
        // A text that ends in a line break has no further line.
        if (stop == end) break;
        // CR LF is one break; a CR at the very end is one too (lf is `end`
        // then, which must not count as the LF after it).
        start = stop + (stop == cr && stop + 1 == lf && lf != end ? 2 : 1);
        if (cr < start) cr = next(start, '\r');
        if (lf < start) lf = next(start, '\n');
    }
    return lines;
}

TColumnReport ReadRows(const std::vector<std::string>& lines, TTableState& s, THeadingChoice heading)
{
    // Rows are read into a copy so that an error half way leaves the table
    // and its count as they were, instead of a table whose rows no longer
    // match its count.
    auto rows = s.Rows;
    TColumnReport report;
    const std::uint8_t count = ReadColumnInto(lines, s.SampleColumn, rows, report, heading);
    if (report.HasHeading && count == 0)
        throw TovariError::NoNumberInColumn(ReadingToUtf8(report.Heading), std::max<int>(1, s.SampleColumn));
    s.Rows = rows;
    s.RowCount = count;
    s.Regrouped = false;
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

std::uint8_t ColumnCountOf(const std::vector<std::string>& lines, THeadingChoice heading)
{
    const TMemoLayout layout = LayoutOf(lines, heading);
    if (layout.HasHeading) {
        if (layout.Names.size() > 255) throw TovariError::IntOverflow();
        return static_cast<std::uint8_t>(std::max<std::size_t>(1, layout.Names.size()));
    }
    std::string firstLine = lines.empty() ? std::string() : lines.front();
    FoldFullWidth(firstLine);
    return CountColumns(firstLine);
}
