/*
 * Locates one cell of a memo line as a byte range, and converts plain decimals to and from whole
 * units of their last place. EntrySpanOf chooses a way of cutting by the layout, and under a
 * heading accepts a span only if its bytes equal the cell that CellsOf gives. PlainDecimals tells
 * whether a text is a plain decimal and how many places it has; PlainUnits relies on such a text
 * and does not check it again. DecimalText turns units back into text with a given number of
 * places.
 */
#include "data/EntrySpan.h"

#include "data/Reader.h"
#include "data/SheetCells.h"

#include <algorithm>
#include <vector>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The cast matters where char is signed: bytes from 0x80 up would compare as negative.
bool HasNonAscii(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// The reader's own entries (NextToken), each as a view into the line.
std::optional<TEntrySpan> PlainEntry(std::string_view line, std::size_t index)
{
    // CutToken shortens this copy while the entries still point into the original line, which is
    // what makes the pointer difference below a valid offset.
    std::string_view rest = line;
    std::string_view entry;
    for (std::size_t k = 0; k <= index; ++k) {
        entry = CutToken(rest);
        // An empty entry on the way to the index ends the search, as no later entry counts.
        if (entry.empty()) return std::nullopt;
    }
    const auto begin = static_cast<std::size_t>(entry.data() - line.data());
    return TEntrySpan{begin, begin + entry.size()};
}

// The end of a quoted cell's text that starts after the quote at `open`:
// the next quote that is not doubled; npos when none closes it.
std::size_t ClosingQuote(std::string_view line, std::size_t open)
{
    // In "a""b" with its outer quotes, the pair at offsets 2 and 3 is skipped and the quote at 5
    // is returned.
    for (std::size_t i = open + 1; i < line.size(); ++i) {
        if (line[i] != '"') continue;
        if (i + 1 < line.size() && line[i + 1] == '"') {
            ++i;
            continue;
        }
        return i;
    }
    return std::string_view::npos;
}

// A cell's text without the blanks around it, or inside its quotes.
TEntrySpan CellText(std::string_view line, std::size_t from, std::size_t to)
{
    while (from < to && IsBlank(line[from])) ++from;
    while (to > from && IsBlank(line[to - 1])) --to;
    return {from, to};
}

// Cells at each `separator` (SplitCells).
std::vector<TEntrySpan> SeparatedCells(std::string_view line, char separator)
{
    std::vector<TEntrySpan> cells;
    std::size_t i = 0;
    while (true) {
        // Blanks may stand before an opening quote, but a tab that is itself the separator must
        // stop the skip, or an empty cell would be lost.
        std::size_t start = i;
        while (start < line.size() && IsBlank(line[start]) && line[start] != separator) ++start;
        if (start < line.size() && line[start] == '"') {
            const std::size_t close = ClosingQuote(line, start);
            // An unclosed quote ends the list, so that cell and those after it get no span.
            if (close == std::string_view::npos) return cells;
            cells.push_back({start + 1, close});
            // Searching from the closing quote keeps separators inside the quotes from cutting the
            // cell.
            i = line.find(separator, close);
        } else {
            const std::size_t stop = line.find(separator, i);
            cells.push_back(CellText(line, i, stop == std::string_view::npos ? line.size() : stop));
            i = stop;
        }
        if (i == std::string_view::npos) return cells;
        // After a separator at the very end of the line, the loop runs once more and adds an empty
        // cell, so "a," has two.
        ++i;
    }
}

// A comma between digit groups: a digit before it, exactly three after.
bool GroupComma(std::string_view line, std::size_t at)
{
    if (at == 0 || !IsDigit(line[at - 1])) return false;
    for (std::size_t k = 1; k <= 3; ++k)
        if (at + k >= line.size() || !IsDigit(line[at + k])) return false;
    // A fourth digit rules the group out: the comma stays inside "8,234" but cuts "1,2345".
    return at + 4 >= line.size() || !IsDigit(line[at + 4]);
}

// Blank-separated cells under a heading line (SplitBlankCells).
std::vector<TEntrySpan> BlankCells(std::string_view line)
{
    std::vector<TEntrySpan> cells;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            const std::size_t close = ClosingQuote(line, i);
            if (close == std::string_view::npos) return cells;
            cells.push_back({i + 1, close});
            i = close + 1;
            while (i < line.size() && !IsBlank(line[i]) && line[i] != ',') ++i;
            // One comma directly after a quoted cell belongs to it; left in place, it would add an
            // empty cell.
            if (i < line.size() && line[i] == ',') ++i;
            continue;
        }
        std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) {
            if (line[i] == ',' && !GroupComma(line, i)) {
                // Two cutting commas in a row give an empty cell between them.
                cells.push_back({start, i});
                start = i + 1;
            }
            ++i;
        }
        // Nothing is added when the run ended in a cutting comma, so "a, b" gives two cells, not
        // three.
        if (start < i) cells.push_back({start, i});
    }
    return cells;
}

}  // namespace

std::optional<TEntrySpan> EntrySpanOf(std::string_view line, const TMemoLayout& layout, std::size_t index)
{
    // Full-width forms are folded in a copy before the reader cuts a line, so offsets in the
    // unfolded line might not match its cells.
    if (HasNonAscii(line)) return std::nullopt;
    if (!layout.HasHeading) return PlainEntry(line, index);
    // The row's name takes the first cell, which moves each data column one cell on.
    if (layout.RowNames) ++index;
    std::vector<TEntrySpan> cells;
    switch (layout.Separator) {
    case TCellSeparator::Comma: cells = SeparatedCells(line, ','); break;
    case TCellSeparator::Tab: cells = SeparatedCells(line, '\t'); break;
    case TCellSeparator::Blanks: cells = BlankCells(line); break;
    }
    // The span must hold exactly the cell the reader reads, or it is not
    // rewritten: text after a closing quote, say, belongs to the cell too.
    const std::vector<std::string> read = CellsOf(line, layout.Separator);
    if (index >= cells.size() || index >= read.size()) return std::nullopt;
    const TEntrySpan span = cells[index];
    if (line.substr(span.Begin, span.End - span.Begin) != read[index]) return std::nullopt;
    return span;
}

// Gives the number of decimals: 2 for "12.50", 1 for "-.5", 0 for "7". A bare sign, an empty text,
// "5." and anything with other characters give no value.
std::optional<int> PlainDecimals(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    int decimals = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++decimals;
        if (decimals == 0) return std::nullopt;
    }
    if (i != text.size() || digits + decimals == 0) return std::nullopt;
    return decimals;
}

std::string DecimalText(std::int64_t units, int decimals)
{
    const bool negative = units < 0;
    std::string digits = std::to_string(negative ? -units : units);
    // Zeros are added until a digit stands before the point: 5 units at 2 decimals become "005",
    // then "0.05".
    if (digits.size() <= static_cast<std::size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - decimals, ".");
    return (negative ? "-" : "") + digits;
}

// `decimals` must be at least the text's own number of places, since no digit is dropped, and the
// result has to fit 64 bits. "-1.5" at 2 decimals reads as 15, is scaled to 150 and returns -150.
std::int64_t PlainUnits(std::string_view text, int decimals)
{
    const bool negative = !text.empty() && text[0] == '-';
    std::int64_t units = 0;
    int after = -1;  // decimals read so far; -1 before the point
    for (char c : text) {
        if (c == '.') after = 0;
        if (!IsDigit(c)) continue;
        units = units * 10 + (c - '0');
        if (after >= 0) ++after;
    }
    for (int k = std::max(after, 0); k < decimals; ++k) units *= 10;
    return negative ? -units : units;
}
