/*
 * Works out how a memo is laid out: its separator, whether a heading stands on top, the column
 * names, and whether data records begin with a row name. The separator comes first, because
 * records can only be cut once it is known. The heading test and the row-name test then read
 * records through one shared TMemoRecords, each looking only a few records ahead.
 */
#include "data/MemoHeading.h"

#include "data/CellNumber.h"

#include <algorithm>

namespace {

bool AnyNumber(const std::vector<std::string>& cells)
{
    // Times and percentages count as numbers here, so a first line holding "4:35" is not detected
    // as a heading.
    return std::any_of(cells.begin(), cells.end(),
                       [](const std::string& c) { return CellNumberKind(c) != TCellNumber::None; });
}

bool AnyText(const std::vector<std::string>& cells)
{
    return std::any_of(cells.begin(), cells.end(), [](const std::string& c) { return !c.empty(); });
}

TCellSeparator SeparatorOf(const std::string& firstLine)
{
    // Checked on the bytes as typed: a full-width comma is folded into a
    // comma only inside a cell, it never separates two cells of a CSV line.
    if (firstLine.find(',') != std::string::npos) return TCellSeparator::Comma;
    if (firstLine.find('\t') != std::string::npos) return TCellSeparator::Tab;
    return TCellSeparator::Blanks;
}

bool StartsQuoted(const std::string& line)
{
    // Looks at the memo line itself, so a quoted first cell counts as a row name even when its
    // text is a number.
    const std::size_t start = line.find_first_not_of(" \t");
    return start != std::string::npos && line[start] == '"';
}

// The first data record with a cell, among those detection looks at, holds
// one cell more than the heading and starts with a row name.
bool HasRowNames(TMemoRecords& records, const TMemoLayout& layout)
{
    if (layout.Separator != TCellSeparator::Blanks || layout.Names.empty()) return false;
    const std::size_t lines = records.Lines().size();
    std::size_t i = layout.HeadingLines;
    // Starts at 1 because the heading is the first of the ten records, which leaves at most nine
    // to look at.
    for (std::size_t seen = 1; seen < kHeadingLookahead && i < lines; ++seen) {
        std::size_t last = i;
        const std::vector<std::string> cells = records.Cells(i, last);
        // With names mpg and cyl, the record "Datsun 710" 22.8 4 has 3 cells, 2 + 1, and starts
        // quoted, so it has a row name.
        if (!cells.empty())
            return cells.size() == layout.Names.size() + 1 &&
                   (StartsQuoted(records.Lines()[i]) || CellNumberKind(cells[0]) == TCellNumber::None);
        i = last + 1;
    }
    return false;
}

}  // namespace

bool HeadingStartsAt(TMemoRecords& records, std::size_t first)
{
    const std::size_t lines = records.Lines().size();
    std::size_t last = first;
    const std::vector<std::string> names = records.Cells(first, last);
    if (!AnyText(names) || AnyNumber(names)) return false;
    std::size_t i = last + 1;
    for (std::size_t seen = 1; seen < kHeadingLookahead && i < lines; ++seen) {
        // Cells also moves `last` to the record's final line, so the next step skips the line
        // breaks inside quoted cells.
        if (AnyNumber(records.Cells(i, last))) return true;
        i = last + 1;
    }
    return false;
}

TMemoLayout LayoutOf(const std::vector<std::string>& lines, THeadingChoice choice)
{
    TMemoLayout layout;
    if (lines.empty()) return layout;
    layout.Separator = SeparatorOf(lines[0]);
    // Leaves after the separator is set, since callers may need it without a heading.
    if (choice == THeadingChoice::NoHeading) return layout;
    TMemoRecords records(lines, layout.Separator);
    if (choice == THeadingChoice::Detect && !HeadingStartsAt(records, 0)) return layout;
    layout.HasHeading = true;
    std::size_t last = 0;
    layout.Names = records.Cells(0, last);
    layout.HeadingLines = last + 1;
    // Must follow Names and HeadingLines, which HasRowNames reads from the layout.
    layout.RowNames = HasRowNames(records, layout);
    return layout;
}

std::vector<std::string> ColumnNames(const std::vector<std::string>& lines, THeadingChoice choice)
{
    return LayoutOf(lines, choice).Names;
}
