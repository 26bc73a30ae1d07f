#pragma once
// The heading line of a memo: a first line of column names above the data,
// as a spreadsheet saves or copies them. Lines are CP932 bytes, as MemoLines
// gives them.
#include <string>
#include <string_view>
#include <vector>

enum class TCellSeparator {
    Blanks,  // the reader's own entries: blanks, tabs and commas (NextToken)
    Comma,   // CSV: each ASCII comma, with double quotes around a cell
    Tab,     // cells pasted from a spreadsheet: each tab
};

struct TMemoLayout {
    bool HasHeading = false;
    // How every line of the memo is cut into cells; set from the first line
    // (an ASCII comma in it: Comma; else a tab: Tab; else Blanks) whether or
    // not it is a heading.
    TCellSeparator Separator = TCellSeparator::Blanks;
};

// The first line is a heading line when, cut by the layout's separator, it
// holds at least one non-empty cell and none that is a number read whole,
// and the second line holds at least one cell that is. A memo of fewer than
// two lines has none. Full-width forms are folded before the cells are
// looked at.
TMemoLayout LayoutOf(const std::vector<std::string>& lines);

// `line` cut by `separator` into cells, full-width forms folded. For Blanks
// these are the reader's entries (SplitEntries), which an empty line has none of.
std::vector<std::string> CellsOf(std::string_view line, TCellSeparator separator);

// The heading line's cells, column 1 first; empty when the memo has no
// heading line.
std::vector<std::string> ColumnNames(const std::vector<std::string>& lines);
