#pragma once
// Records of a memo read under a heading line. A spreadsheet writes a cell
// typed on two lines as a quoted cell holding a line break, so one record
// of cells may take several memo lines: it goes on from a line whose last
// quoted cell is still open to the line where that cell's closing quote
// stands. A quote that no later line closes leaves its line a record of its
// own, so that one stray quote never swallows the rest of the data. Lines
// are CP932 bytes, as MemoLines gives them.
#include "data/SheetCells.h"

#include <cstddef>
#include <string>
#include <vector>

class TMemoRecords {
public:
    TMemoRecords(const std::vector<std::string>& lines, TCellSeparator separator);

    // The 0-based index of the last line of the record that starts at line
    // `first`: `first` itself unless a quoted cell open at its end closes on
    // a later line.
    std::size_t LastLine(std::size_t first);

    // The cells of the record that starts at line `first` (CellsOf its
    // text); `last` receives LastLine(first).
    std::vector<std::string> Cells(std::size_t first, std::size_t& last);

    // The record's text: lines `first` to `last` joined by "\n", which lies
    // inside a quoted cell.
    std::string Text(std::size_t first, std::size_t last) const;

    const std::vector<std::string>& Lines() const { return lines_; }
    TCellSeparator Separator() const { return separator_; }

private:
    const std::vector<std::string>& lines_;
    TCellSeparator separator_;
    // From this line on, a quoted cell open at the start of a line is known
    // to close on no line: one failed search answers every later one, so
    // that a memo of unclosed quotes is still read in one pass.
    std::size_t neverCloses_;
};
