#include "data/ColumnReading.h"

#include "data/CellNumber.h"
#include "data/FullWidth.h"
#include "data/MemoRecords.h"
#include "data/MemoHeading.h"
#include "data/Reader.h"
#include "data/RowValue.h"
#include "data/SheetCells.h"
#include "runtime/Checked.h"
#include "runtime/ReadingBytes.h"
#include "runtime/Extended.h"
#include "runtime/TovariError.h"

#include <algorithm>

namespace {

using TRowArray = std::array<TClassRow, 256>;

[[noreturn]] void ThrowNotANumber(std::size_t lineNumber, std::string_view entry)
{
    throw TovariError::NotANumber(lineNumber, ReadingToUtf8(entry));
}

// The next row's number; a 256th row is past the limit.
void CountRow(std::uint8_t& count)
{
    if (count == kMostRows) throw TRowLimitError();
    ++count;
}

// A used entry with text in it must hold a number; an empty one ends the
// data (a value) or reads as 0 (a frequency).
void CheckUsedEntry(std::size_t lineNumber, std::string_view entry)
{
    if (!entry.empty() && !ReadsADigit(entry)) ThrowNotANumber(lineNumber, entry);
}

// The reader's own rules, line r of the memo into row r. Lines are read in
// place; only a line with full-width forms is copied, to be folded.
std::uint8_t ReadPlain(const std::vector<std::string>& lines, std::uint8_t column, TRowArray& rows,
                       std::vector<std::size_t>& rowLines)
{
    const std::uint8_t entriesToCut = std::max<std::uint8_t>(1, column);
    std::uint8_t r = 0;
    bool lastEntryEmpty = false;
    std::string folded;
    // The line being read, for an error raised while reading it.
    std::size_t reading = 0;
    try {
        do {
            reading = r + 1u;
            CountRow(r);
            std::string_view line = r - 1u < lines.size() ? std::string_view(lines[r - 1u]) : std::string_view();
            if (HasNonAscii(line)) {
                folded.assign(line);
                FoldFullWidth(folded);
                line = folded;
            }
            std::string_view entry;
            for (int k = 1; k <= entriesToCut; ++k) {
                entry = CutToken(line);
                lastEntryEmpty = entry.empty();
                if (k == entriesToCut) CheckUsedEntry(r, entry);
                SetReadValue(rows[r], ReadingAtFront(entry));
            }
            if (column > 0) {
                rows[r].Freq = 1;
            } else {
                entry = CutToken(line);  // a missing frequency reads as 0
                if (!lastEntryEmpty) CheckUsedEntry(r, entry);
                rows[r].Freq = RoundInt32(NumberAtFront(entry));
            }
        } while (r < lines.size() && !lastEntryEmpty);
    } catch (TovariError& error) {
        error.SetLine(reading);
        throw;
    }
    const std::uint8_t count = lastEntryEmpty ? static_cast<std::uint8_t>(r - 1u) : r;
    for (std::size_t line = 0; line < count; ++line) rowLines.push_back(line);
    return count;
}

bool AllEmpty(const std::vector<std::string>& cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

// What a used cell is; an absent one is missing.
TCellNumber KindAt(const std::vector<std::string>& cells, std::size_t index)
{
    return index < cells.size() ? CellNumberKind(cells[index]) : TCellNumber::None;
}

std::uint8_t ReadHeaded(const std::vector<std::string>& lines, const TMemoLayout& layout, std::uint8_t column,
                        TRowArray& rows, TColumnReport& report)
{
    TMemoRecords records(lines, layout.Separator);
    const std::size_t valueIndex = column > 0 ? column - 1u : 0u;
    std::uint8_t count = 0;
    report.JoinedLines = layout.HeadingLines - 1;
    // Empty records not yet known to lie inside the data: a record with a
    // cell after them makes them missing values, the memo's end or a second
    // heading makes them lines after the data.
    std::vector<std::size_t> emptyRun;
    std::size_t emptyRunJoined = 0;
    std::size_t i = layout.HeadingLines;
    while (i < lines.size()) {
        std::size_t last = i;
        std::vector<std::string> cells = records.Cells(i, last);
        if (layout.RowNames && !cells.empty()) cells.erase(cells.begin());
        if (AllEmpty(cells)) {
            emptyRun.push_back(i + 1);
            emptyRunJoined += last - i;
            i = last + 1;
            continue;
        }
        if (!emptyRun.empty()) {
            if (HeadingStartsAt(records, i)) {
                report.NextTableLine = i + 1;
                break;
            }
            report.SkippedLines.insert(report.SkippedLines.end(), emptyRun.begin(), emptyRun.end());
            report.JoinedLines += emptyRunJoined;
            emptyRun.clear();
            emptyRunJoined = 0;
        }
        report.JoinedLines += last - i;
        const TCellNumber value = KindAt(cells, valueIndex);
        const TCellNumber freq = column > 0 ? TCellNumber::Number : KindAt(cells, 1);
        if (value == TCellNumber::None || freq == TCellNumber::None) {
            report.SkippedLines.push_back(i + 1);
        } else {
            try {
                CountRow(count);
                SetReadValue(rows[count], CellNumberReading(cells[valueIndex]));
                rows[count].Freq = column > 0 ? 1 : RoundInt32(CellNumberValue(cells[1]));
                report.RowLines.push_back(i);
            } catch (TovariError& error) {
                error.SetLine(i + 1);
                throw;
            }
            report.TimeValues += (value == TCellNumber::Time) + (freq == TCellNumber::Time && column == 0);
        }
        i = last + 1;
    }
    report.DataEnd = emptyRun.empty() ? i : emptyRun.front() - 1;
    return count;
}

}  // namespace

std::uint8_t ReadColumnInto(const std::vector<std::string>& lines, std::uint8_t column, TRowArray& rows,
                            TColumnReport& report, THeadingChoice heading)
{
    report = TColumnReport();
    const TMemoLayout layout = LayoutOf(lines, heading);
    if (!layout.HasHeading) {
        const std::uint8_t count = ReadPlain(lines, column, rows, report.RowLines);
        report.DataEnd = count;
        return count;
    }
    report.HasHeading = true;
    const std::size_t nameIndex = column > 0 ? column - 1u : 0u;
    if (nameIndex < layout.Names.size()) report.Heading = layout.Names[nameIndex];
    return ReadHeaded(lines, layout, column, rows, report);
}

TColumnReading ReadColumn(const std::vector<std::string>& lines, std::uint8_t column, THeadingChoice heading)
{
    TRowArray rows{};
    TColumnReading reading;
    const std::uint8_t count = ReadColumnInto(lines, column, rows, reading.Report, heading);
    reading.Rows.assign(rows.begin() + 1, rows.begin() + 1 + count);
    return reading;
}
