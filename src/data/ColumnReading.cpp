#include "data/ColumnReading.h"

#include "data/FullWidth.h"
#include "data/MemoHeading.h"
#include "data/Reader.h"
#include "data/SheetCells.h"
#include "runtime/Checked.h"
#include "runtime/Cp932.h"
#include "runtime/Extended.h"
#include "runtime/TovariError.h"

#include <algorithm>

namespace {

using TRowArray = std::array<TClassRow, 256>;

[[noreturn]] void ThrowNotANumber(std::size_t lineNumber, std::string_view entry)
{
    throw TovariError::NotANumber(lineNumber, Cp932ToUtf8(entry));
}

// A used entry with text in it must hold a number; an empty one ends the
// data (a value) or reads as 0 (a frequency).
void CheckUsedEntry(std::size_t lineNumber, std::string_view entry)
{
    if (!entry.empty() && !ReadsADigit(entry)) ThrowNotANumber(lineNumber, entry);
}

// The reader's own rules, line r of the memo into row r. Lines are read in
// place; only a line with full-width forms is copied, to be folded.
std::uint8_t ReadPlain(const std::vector<std::string>& lines, std::uint8_t column, TRowArray& rows)
{
    const std::uint8_t entriesToCut = std::max<std::uint8_t>(1, column);
    std::uint8_t r = 0;
    bool lastEntryEmpty = false;
    std::string folded;
    do {
        CheckedInc(r);  // a 256th row overflows the 8-bit counter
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
            rows[r].Value = NumberAtFront(entry);
        }
        if (column > 0) {
            rows[r].Freq = 1;
        } else {
            entry = CutToken(line);  // a missing frequency reads as 0
            if (!lastEntryEmpty) CheckUsedEntry(r, entry);
            rows[r].Freq = RoundInt32(NumberAtFront(entry));
        }
    } while (r < lines.size() && !lastEntryEmpty);
    return lastEntryEmpty ? static_cast<std::uint8_t>(r - 1u) : r;
}

// The cells one line of a headed memo offers: up to `needed` of them for the
// reader's own entries (its scan limit stays), all of them otherwise.
std::vector<std::string> CellsOfDataLine(const std::string& line, TCellSeparator separator, std::uint8_t needed)
{
    if (separator != TCellSeparator::Blanks) return CellsOf(line, separator);
    std::string rest = line;
    FoldFullWidth(rest);
    std::vector<std::string> cells;
    std::string entry;
    while (cells.size() < needed) {
        NextToken(rest, entry);
        if (entry.empty()) break;
        cells.push_back(entry);
    }
    return cells;
}

// Missing: absent, empty, or holding no number.
const std::string* NumberCell(const std::vector<std::string>& cells, std::size_t index)
{
    if (index >= cells.size() || !ReadsADigit(cells[index])) return nullptr;
    return &cells[index];
}

std::uint8_t ReadHeaded(const std::vector<std::string>& lines, TCellSeparator separator, std::uint8_t column,
                        TRowArray& rows, TColumnReport& report)
{
    const std::size_t valueIndex = column > 0 ? column - 1u : 0u;
    const std::uint8_t needed = static_cast<std::uint8_t>(column > 0 ? column : 2);
    std::uint8_t count = 0;
    std::size_t i = 1;
    for (; i < lines.size(); ++i) {
        const std::vector<std::string> cells = CellsOfDataLine(lines[i], separator, needed);
        if (std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); })) break;
        const std::string* value = NumberCell(cells, valueIndex);
        const std::string* freq = column > 0 ? nullptr : NumberCell(cells, 1);
        if (!value || (column == 0 && !freq)) {
            report.SkippedLines.push_back(i + 1);
            continue;
        }
        CheckedInc(count);  // the 256th observation overflows
        rows[count].Value = NumberAtFront(*value);
        rows[count].Freq = column > 0 ? 1 : RoundInt32(NumberAtFront(*freq));
    }
    report.DataEnd = i;
    return count;
}

}  // namespace

std::uint8_t ReadColumnInto(const std::vector<std::string>& lines, std::uint8_t column, TRowArray& rows,
                            TColumnReport& report)
{
    report = TColumnReport();
    const TMemoLayout layout = LayoutOf(lines);
    if (!layout.HasHeading) {
        const std::uint8_t count = ReadPlain(lines, column, rows);
        report.DataEnd = count;
        return count;
    }
    report.HasHeading = true;
    const std::vector<std::string> names = CellsOf(lines[0], layout.Separator);
    const std::size_t nameIndex = column > 0 ? column - 1u : 0u;
    if (nameIndex < names.size()) report.Heading = names[nameIndex];
    return ReadHeaded(lines, layout.Separator, column, rows, report);
}

TColumnReading ReadColumn(const std::vector<std::string>& lines, std::uint8_t column)
{
    TRowArray rows{};
    TColumnReading reading;
    const std::uint8_t count = ReadColumnInto(lines, column, rows, reading.Report);
    reading.Rows.assign(rows.begin() + 1, rows.begin() + 1 + count);
    return reading;
}
