#pragma once
// Reading one column of the data memo: the rows as the table takes them and
// what the user should be told about the reading. This is the one reading
// of the memo; the table (ReadRows), and every view that reads a column
// "as 標本 reads it", go through ReadColumn.
//
// Lines are the memo's lines as MemoLines gives them (CP932 bytes).
// `column` is the table's SampleColumn: k >= 1 reads the k-th cell of each
// line as one observation (frequency 1); 0 reads a distribution table (class
// value, then frequency).
//
// Without a heading line (see MemoHeading.h) the reader's own rules hold:
// cells are NextToken's entries, the data end at the first line whose used
// entry is empty, and a 256th line overflows the 8-bit row counter
// ("整数のオーバーフロー"). One addition: a used entry from which TakeNumber
// reads no digit ("abc", "-", ",5", "e5") raises
// "<n>行目の '<entry>' は数値ではありません" instead of reading as 0. A missing
// frequency (an empty entry) still reads as 0.
//
// With a heading line, the heading is never data, and the data are records
// of cells cut by the layout's separator (a quoted cell may hold line
// breaks, MemoRecords.h). A used cell that is empty, absent or not a number
// as a whole (CellNumber.h: "8,234", "45%" and "4:35" are numbers, "3,5",
// "12kg" and "4:75" are not) is a missing value: the record is skipped (for
// a distribution table, when either its value or its frequency is missing),
// its first line is reported, and reading goes on. A record with no cell or
// only empty cells is a missing value for every column, reported the same
// way, and the data run to the memo's end: empty records at the end are no
// data. After an empty record, a record that reads as a heading
// (HeadingStartsAt) ends the data: a second table stands below. With row
// names (TMemoLayout::RowNames) column k is the k-th named column, cell
// k + 1 of a record. The 255-row limit counts observations read.
//
// Full-width digits, signs, point and blank are folded before a line is cut
// (FullWidth.h). TakeNumber's errors pass through unchanged.
#include "data/MemoHeading.h"
#include "data/TableState.h"
#include "runtime/TovariError.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The 255-row limit: a 256th row (with a heading line, a 256th value)
// overflows the 8-bit row count. Its message is the integer overflow's; the
// type lets the session tell the limit from other overflows.
class TRowLimitError : public TovariError {
public:
    TRowLimitError() : TovariError(TovariError::IntOverflow()) {}
};

inline constexpr int kMostRows = 255;

struct TColumnReport {
    bool HasHeading = false;
    // The column's name on the heading line (CP932; for a distribution table
    // the name of column 1); empty without a heading line or a cell there.
    std::string Heading;
    // 1-based memo line numbers of the records skipped as missing (each
    // record's first line), in order; empty records inside the data too.
    std::vector<std::size_t> SkippedLines;
    // 0-based index of the first line not in the data: the line that ended
    // them (for headed data the first of the empty lines before the end or
    // before a second table), or the memo's line count when they ran to its
    // end.
    std::size_t DataEnd = 0;
    // Lines before DataEnd that continue a record, the heading's included:
    // the lines after the first of a quoted cell holding line breaks. With
    // the heading line, rows read and records skipped this accounts for
    // every line:
    // HasHeading + rows + SkippedLines.size() + JoinedLines + (lines - DataEnd) == lines.
    std::size_t JoinedLines = 0;
    // Values read from times ("4:35", "1:02:03") as seconds.
    std::size_t TimeValues = 0;
    // 1-based line number of the heading of a second table that ended the
    // data; 0 when none did.
    std::size_t NextTableLine = 0;
    // 0-based memo line of each row read, in memo order (a record's first
    // line): where a value moved on the figure is written back.
    std::vector<std::size_t> RowLines;

    std::size_t SkippedCount() const { return SkippedLines.size(); }
};

struct TColumnReading {
    std::vector<TClassRow> Rows;  // in memo order; Value and Freq set, ranks 0
    TColumnReport Report;
};

// Reads column `column` of `lines`, with the heading line as `heading`
// decides. Raises the reading's errors; never touches any table. A headed
// column without a number gives no rows and no error here (ReadRows refuses
// it).
TColumnReading ReadColumn(const std::vector<std::string>& lines, std::uint8_t column,
                          THeadingChoice heading = THeadingChoice::Detect);

// The same reading into rows[1..] of a table's row array; returns the count.
// Rows past the count may have been written (the line that ended plain data
// is read into the row after the last). ReadRows builds on this.
std::uint8_t ReadColumnInto(const std::vector<std::string>& lines, std::uint8_t column,
                            std::array<TClassRow, 256>& rows, TColumnReport& report,
                            THeadingChoice heading = THeadingChoice::Detect);
