#pragma once
// Where a value read from the memo stands in its line, so that a value moved
// on the figure is written back into the same entry: the line's separators,
// blanks and a cell's quotes stay as they were, only the number between them
// changes. Lines are CP932 bytes, as MemoLines gives them.
#include "data/MemoHeading.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Byte offsets of an entry's text in its line, [Begin, End): inside the
// quotes of a quoted cell.
struct TEntrySpan {
    std::size_t Begin = 0;
    std::size_t End = 0;
};

// The span of cell `index` (0-based, row names not counted) of `line`, cut
// as ColumnReading cuts it under `layout`: the reader's own entries without
// a heading line, else the layout's cells. Nothing when the line has no
// such cell or the cell is not plain on this line (full-width forms).
std::optional<TEntrySpan> EntrySpanOf(std::string_view line, const TMemoLayout& layout, std::size_t index);

// The decimals of a number written plainly: an optional sign, digits and at
// most one point with digits after it ("129.20": 2, "-3": 0, ".5": 1).
// Nothing for any other text ("8,234", "45%", "1e5", "4:35"), which a drag
// does not rewrite.
std::optional<int> PlainDecimals(std::string_view text);

// `units` steps of 10^-decimals written with exactly `decimals` decimals
// ("-0.50" for -50 and 2, "130" for 130 and 0); no sign on zero.
std::string DecimalText(std::int64_t units, int decimals);

// A plain number's text (PlainDecimals says it is one, with at most
// `decimals` decimals) as a count of steps of 10^-decimals: "129.2" and 2
// give 12920.
std::int64_t PlainUnits(std::string_view text, int decimals);
