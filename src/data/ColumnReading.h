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
// With a heading line, the heading is never data; cells are cut by the
// layout's separator, the data run to the first line with no cell or only
// empty cells, or to the memo's end, and a cell that is empty, absent or
// holds no number is a missing value: the line is skipped (for a
// distribution table, when either its value or its frequency is missing),
// its number is reported, and reading goes on. The 255-row limit counts
// observations read.
//
// Full-width digits, signs, point and blank are folded before a line is cut
// (FullWidth.h). TakeNumber's errors pass through unchanged.
#include "data/TableState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TColumnReport {
    bool HasHeading = false;
    // The column's name on the heading line (CP932; for a distribution table
    // the name of column 1); empty without a heading line or a cell there.
    std::string Heading;
    // 1-based memo line numbers of the lines skipped as missing, in order.
    std::vector<std::size_t> SkippedLines;
    // 0-based index of the first line not in the data: the line that ended
    // them, or the memo's line count when they ran to its end. With the
    // heading line, rows read and lines skipped this accounts for every line:
    // HasHeading + rows + SkippedLines.size() + (lines - DataEnd) == lines.
    std::size_t DataEnd = 0;

    std::size_t SkippedCount() const { return SkippedLines.size(); }
};

struct TColumnReading {
    std::vector<TClassRow> Rows;  // in memo order; Value and Freq set, ranks 0
    TColumnReport Report;
};

// Reads column `column` of `lines`. Raises the reading's errors; never
// touches any table.
TColumnReading ReadColumn(const std::vector<std::string>& lines, std::uint8_t column);

// The same reading into rows[1..] of a table's row array; returns the count.
// Rows past the count may have been written (the line that ended plain data
// is read into the row after the last). ReadRows builds on this.
std::uint8_t ReadColumnInto(const std::vector<std::string>& lines, std::uint8_t column,
                            std::array<TClassRow, 256>& rows, TColumnReport& report);
