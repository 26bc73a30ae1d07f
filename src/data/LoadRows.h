#pragma once
// Reading the data memo's lines into the table rows.
#include "data/ColumnReading.h"
#include "data/TableState.h"

#include <string>
#include <string_view>
#include <vector>

// The memo's line list as the data reader sees it: split at line breaks
// (CR LF, CR or LF), a final empty line not counted, each line cut to its
// first 4096 bytes. Input and lines are CP932 bytes.
std::vector<std::string> MemoLines(std::string_view text);

// Reads `lines` into s.Rows / s.RowCount by s.SampleColumn through
// ReadColumn (ColumnReading.h has the rules: 0 reads value and frequency per
// line, k the k-th cell of each line with frequency 1). The rows are read
// into a scratch table and committed only when the whole read succeeds, so
// an error (256 or more rows, a number out of range, an entry that is no
// number) leaves s exactly as it was. With a heading line, a column in
// which no row holds a number raises "<name>列に数値がありません" (or
// "<k>列目に数値がありません" for a column without a name) and leaves s as it
// was too: an empty table would only end in an arithmetic error. Returns
// the reading's report.
TColumnReport ReadRows(const std::vector<std::string>& lines, TTableState& s,
                       THeadingChoice heading = THeadingChoice::Detect);

// Number of cuts NextToken needs to use up `firstLine` (at least 1); the
// column count that the data-kind panel offers. Raises "整数のオーバーフロー"
// past 255.
std::uint8_t CountColumns(std::string firstLine);

// The column count that the data-kind panel offers for a memo: with a
// heading line the number of names on it (at least 1), which are the
// columns ReadColumn reads as 1, 2, …, so that the panel offers exactly the
// names (with row names, the cells after the row name); or else
// CountColumns of its first line with full-width forms folded. Raises
// "整数のオーバーフロー" past 255.
std::uint8_t ColumnCountOf(const std::vector<std::string>& lines, THeadingChoice heading = THeadingChoice::Detect);
