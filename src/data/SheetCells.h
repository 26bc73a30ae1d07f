#pragma once
// Cells of one memo line as a spreadsheet writes them (CSV, or cells pasted
// with tabs between them), and the two number tests of the memo reading.
// Texts are CP932 bytes.
#include <string>
#include <string_view>
#include <vector>

// How the lines of a memo are cut into cells.
enum class TCellSeparator {
    Blanks,  // the reader's own entries: blanks, tabs and commas (NextToken)
    Comma,   // CSV: each ASCII comma, with double quotes around a cell
    Tab,     // cells pasted from a spreadsheet: each tab
};

// Cuts `line` into cells at each `separator` (',' or '\t'). A cell whose
// first character after blanks is '"' is quoted: it runs to the next '"'
// that is not doubled, a doubled '""' inside stands for one '"', and
// separators and blanks inside belong to the cell; the quotes are not part
// of it, and text after the closing quote is added to it. Full-width forms
// are folded (FullWidth.h) and blanks and tabs outside quotes dropped. Every
// line gives at least one cell; an empty line gives one empty cell. No
// length limit applies.
std::vector<std::string> SplitCells(std::string_view line, char separator);

// The entries that NextToken would cut off `line` one after another, without
// its scan limit and never failing: blanks and tabs separate, a comma ends an
// entry, and a comma standing first belongs to it. A line of blanks gives none.
std::vector<std::string> SplitEntries(std::string_view line);

// The cells of a blank-separated line under a heading line. Blanks and tabs
// separate cells. A cell whose first character is '"' is quoted as in
// SplitCells: blanks and commas inside belong to it, and text after the
// closing quote up to the next blank, tab or comma is added to it (a comma
// there ends the cell). Any other run of characters between blanks is cut
// at its commas as SplitEntries cuts it, and a quote in it is an ordinary
// character, except that a comma between digit groups (a digit before it,
// exactly three digits after it: "8,234", "1,234,567.5") does not cut.
// Full-width forms are folded first. A line of blanks gives no cell.
std::vector<std::string> SplitBlankCells(std::string_view line);

// `line` cut by `separator` into cells, full-width forms folded: SplitCells
// for Comma and Tab, SplitBlankCells for Blanks (of which an empty line has
// none).
std::vector<std::string> CellsOf(std::string_view line, TCellSeparator separator);

// A number read whole: optional sign, digits with at most one point (at
// least one digit), optional exponent "e"/"E" with optional sign and at least
// one digit, and nothing else.
bool IsWholeNumber(std::string_view text);

// Whether TakeNumber reads a digit off `entry` before any exponent, that is
// whether the entry holds a number at its front ("12abc" does; "abc", "-",
// ",5", "e5" do not). Leading blanks and tabs are passed over as TakeNumber
// does.
bool ReadsADigit(std::string_view entry);
