#pragma once
// The heading line of a memo: a first line of column names above the data,
// as a spreadsheet saves or copies them. Lines are CP932 bytes, as MemoLines
// gives them.
#include "data/MemoRecords.h"
#include "data/SheetCells.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Whose word decides whether the memo's first line is a heading line.
enum class THeadingChoice {
    Detect,     // detection (LayoutOf) decides
    Heading,    // the first line is the heading line, whatever it holds ("2022,2023")
    NoHeading,  // no heading line: every line is read under the reader's own rules
};

struct TMemoLayout {
    bool HasHeading = false;
    // How every line of the memo is cut into cells; set from the first line
    // (an ASCII comma in it: Comma; else a tab: Tab; else Blanks) whether or
    // not it is a heading.
    TCellSeparator Separator = TCellSeparator::Blanks;
    // Lines the heading takes: 0 without one, 1 as a rule, more when a
    // quoted name holds a line break (MemoRecords.h).
    std::size_t HeadingLines = 0;
    // The heading's cells, column 1 first; empty without a heading line.
    std::vector<std::string> Names;
    // A statistics package's table with row names: blank-separated data
    // whose heading has exactly one cell fewer than the first data line,
    // and whose first data line starts with a quoted cell or a cell that is
    // no number ("Datsun 710" 22.8 4 …). The first cell of every data line
    // is then its row name and no column: name k is cell k + 1, and column k
    // reads cell k + 1.
    bool RowNames = false;
};

// How many records detection looks at: the one that may be a heading and
// those after it.
inline constexpr std::size_t kHeadingLookahead = 10;

// Detect: the first line is a heading line when, cut by the layout's
// separator, it holds at least one non-empty cell and none that is a number
// as a whole (CellNumberKind), and one of the records after it among the
// first kHeadingLookahead holds a cell that is. A memo of fewer than two
// lines has none. Full-width forms are folded before the cells are looked
// at. Heading: the first line is the heading line of any memo that has a
// line. NoHeading: there is none. LayoutOf(lines).HasHeading is what
// detection decides.
TMemoLayout LayoutOf(const std::vector<std::string>& lines, THeadingChoice choice = THeadingChoice::Detect);

// Whether the record at line `first` reads as a heading line by detection's
// rule, looking at the records from there on (cut by the records' separator).
bool HeadingStartsAt(TMemoRecords& records, std::size_t first);

// The heading line's cells, column 1 first; empty when the memo has no
// heading line.
std::vector<std::string> ColumnNames(const std::vector<std::string>& lines,
                                     THeadingChoice choice = THeadingChoice::Detect);
