#include "data/MemoHeading.h"

#include "data/FullWidth.h"
#include "data/SheetCells.h"

#include <algorithm>

namespace {

bool AnyWholeNumber(const std::vector<std::string>& cells)
{
    return std::any_of(cells.begin(), cells.end(), [](const std::string& c) { return IsWholeNumber(c); });
}

TCellSeparator SeparatorOf(const std::string& firstLine)
{
    // Checked on the bytes as typed: a full-width comma is folded into a
    // comma only inside a cell, it never separates two cells of a CSV line.
    if (firstLine.find(',') != std::string::npos) return TCellSeparator::Comma;
    if (firstLine.find('\t') != std::string::npos) return TCellSeparator::Tab;
    return TCellSeparator::Blanks;
}

}  // namespace

std::vector<std::string> CellsOf(std::string_view line, TCellSeparator separator)
{
    switch (separator) {
    case TCellSeparator::Comma: return SplitCells(line, ',');
    case TCellSeparator::Tab: return SplitCells(line, '\t');
    case TCellSeparator::Blanks: break;
    }
    std::string folded(line);
    FoldFullWidth(folded);
    return SplitEntries(folded);
}

TMemoLayout LayoutOf(const std::vector<std::string>& lines)
{
    TMemoLayout layout;
    if (lines.empty()) return layout;
    layout.Separator = SeparatorOf(lines[0]);
    if (lines.size() < 2) return layout;
    const std::vector<std::string> names = CellsOf(lines[0], layout.Separator);
    const bool anyName = std::any_of(names.begin(), names.end(), [](const std::string& c) { return !c.empty(); });
    layout.HasHeading = anyName && !AnyWholeNumber(names) && AnyWholeNumber(CellsOf(lines[1], layout.Separator));
    return layout;
}

std::vector<std::string> ColumnNames(const std::vector<std::string>& lines)
{
    const TMemoLayout layout = LayoutOf(lines);
    if (!layout.HasHeading) return {};
    return CellsOf(lines[0], layout.Separator);
}
