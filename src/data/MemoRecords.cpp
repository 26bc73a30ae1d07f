#include "data/MemoRecords.h"

#include "data/FullWidth.h"

#include <algorithm>
#include <string_view>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where the cutters (SplitCells, SplitBlankCells) stand in a line.
enum class TScan {
    CellStart,  // before a cell, blanks skipped
    Plain,      // in an unquoted cell, where a quote is an ordinary character
    Quoted,     // inside a quoted cell
    AfterQuote  // after a closing quote, up to the end of the cell
};

// Whether `c` ends an unquoted cell, or the text after a closing quote.
bool EndsCell(char c, TCellSeparator separator, bool afterQuote)
{
    switch (separator) {
    case TCellSeparator::Comma: return c == ',';
    case TCellSeparator::Tab: return c == '\t';
    case TCellSeparator::Blanks: break;
    }
    // Blank-separated cells: a comma cuts a run of text into entries, but a
    // quote after that comma is no opening quote; only the text after a
    // closing quote ends at a comma.
    return IsBlank(c) || (afterQuote && c == ',');
}

// Whether a quoted cell is open at the end of `line`, the same walk the
// cutters make: a quote opens a cell only where the cell starts.
bool EndsInsideQuotes(std::string_view line, TCellSeparator separator, bool startsInside)
{
    if (line.find('"') == std::string_view::npos) return startsInside;
    TScan state = startsInside ? TScan::Quoted : TScan::CellStart;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        switch (state) {
        case TScan::CellStart:
            if (c == '"') {
                state = TScan::Quoted;
            } else if (!IsBlank(c) && !EndsCell(c, separator, false)) {
                state = TScan::Plain;
            }
            break;
        case TScan::Plain:
            if (EndsCell(c, separator, false)) state = TScan::CellStart;
            break;
        case TScan::Quoted:
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    ++i;  // a doubled quote stands for one
                } else {
                    state = TScan::AfterQuote;
                }
            }
            break;
        case TScan::AfterQuote:
            if (EndsCell(c, separator, true)) state = TScan::CellStart;
            break;
        }
    }
    return state == TScan::Quoted;
}

}  // namespace

TMemoRecords::TMemoRecords(const std::vector<std::string>& lines, TCellSeparator separator)
    : lines_(lines), separator_(separator), neverCloses_(lines.size())
{
}

std::size_t TMemoRecords::LastLine(std::size_t first)
{
    // Blank-separated cells are cut after full-width forms are folded (an
    // ideographic space separates them), so the walk sees the folded line.
    std::string folded;
    auto lineAt = [&](std::size_t i) -> std::string_view {
        if (separator_ != TCellSeparator::Blanks || !HasNonAscii(lines_[i])) return lines_[i];
        folded = lines_[i];
        FoldFullWidth(folded);
        return folded;
    };
    if (!EndsInsideQuotes(lineAt(first), separator_, false)) return first;
    for (std::size_t i = first + 1; i < neverCloses_; ++i)
        if (!EndsInsideQuotes(lineAt(i), separator_, true)) return i;
    neverCloses_ = std::min(neverCloses_, first + 1);
    return first;
}

std::vector<std::string> TMemoRecords::Cells(std::size_t first, std::size_t& last)
{
    last = LastLine(first);
    // A record of one line, by far the most common, is cut where it stands.
    if (last == first) return CellsOf(lines_[first], separator_);
    return CellsOf(Text(first, last), separator_);
}

std::string TMemoRecords::Text(std::size_t first, std::size_t last) const
{
    std::string text = lines_[first];
    for (std::size_t i = first + 1; i <= last; ++i) {
        text += '\n';
        text += lines_[i];
    }
    return text;
}
