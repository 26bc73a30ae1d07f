#include "data/SortTable.h"

#include "data/RowValue.h"
#include "runtime/Checked.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

// Insertion sort with row 0 as the key's place, merging equal values (the
// same double and the same exact value) as it goes. Rows 1..i-1 are always strictly ordered, so the place where the
// row-by-row scan toward row 1 would stop (the last row that equals the key or
// lies on the key's near side) is found by a binary search, and the rows the
// scan would pass move up one place in one block. Raises the overflow error
// at the first merge whose frequency sum does not fit, the rows left as far
// as it got.
void InsertionSortRows(TTableState& s)
{
    auto& rows = s.Rows;
    const bool descending = s.Descending;
    int i = 1;
    while (i <= s.RowCount) {
        rows[0] = rows[i];
        const TClassRow key = rows[0];
        // First row of 1..i-1 that the scan would have passed over.
        const auto passed = std::upper_bound(
            rows.begin() + 1, rows.begin() + i, key,
            [descending](const TClassRow& k, const TClassRow& row) { return RowBefore(k, row, descending); });
        const int k = static_cast<int>(passed - rows.begin()) - 1;
        if (k > 0 && SameClassValue(rows[k], key)) {
            // The value is already in the table: merge into the earlier row
            // and drop row i. Row i then holds the next unplaced row.
            rows[k].Freq = CheckedAdd(rows[k].Freq, rows[0].Freq);
            const int oldCount = s.RowCount;
            CheckedDec(s.RowCount);
            std::copy(rows.begin() + i + 1, rows.begin() + oldCount + 1, rows.begin() + i);
        } else {
            std::copy_backward(rows.begin() + k + 1, rows.begin() + i, rows.begin() + i + 1);
            rows[k + 1] = rows[0];
            ++i;
        }
    }
}

bool SumFits(std::int32_t a, std::int32_t b)
{
    return b >= 0 ? a <= std::numeric_limits<std::int32_t>::max() - b
                  : a >= std::numeric_limits<std::int32_t>::min() - b;
}

}  // namespace

// The same table as InsertionSortRows, without moving whole rows: the row
// numbers are ordered (a binary insertion sort of one byte each, equal
// values keeping their order of input), then each run of equal values
// becomes its first row with the frequencies added in input order, as the
// merges of the insertion sort add them. What the insertion sort leaves
// behind is left too: row 0 and the rows freed by merging hold the last
// input row. A sum that does not fit is left to the insertion sort itself,
// which raises the error where it meets it.
void SortRows(TTableState& s)
{
    const int count = s.RowCount;
    if (count == 0) return;
    const auto& rows = s.Rows;
    const bool descending = s.Descending;
    auto before = [&](std::uint8_t a, std::uint8_t b) { return RowBefore(rows[a], rows[b], descending); };

    std::array<std::uint8_t, 256> order;
    for (int i = 1; i <= count; ++i) {
        const auto row = static_cast<std::uint8_t>(i);
        // After every earlier row of the same value.
        const auto place = std::upper_bound(order.begin(), order.begin() + (i - 1), row, before);
        std::copy_backward(place, order.begin() + (i - 1), order.begin() + i);
        *place = row;
    }

    // Room for the merged rows, left uninitialised: each is written before
    // it is read, and initialising 8 KB would cost more than the merging.
    union TRowRoom {
        TRowRoom() {}
        TClassRow Rows[256];
    } room;
    TClassRow* const sorted = room.Rows;
    int kept = 0;
    for (int j = 0; j < count; ++j) {
        const TClassRow& row = rows[order[j]];
        if (kept > 0 && SameClassValue(sorted[kept], row)) {
            if (!SumFits(sorted[kept].Freq, row.Freq)) return InsertionSortRows(s);
            sorted[kept].Freq += row.Freq;
        } else {
            sorted[++kept] = row;
        }
    }
    const TClassRow last = rows[count];
    std::copy(sorted + 1, sorted + kept + 1, s.Rows.begin() + 1);
    std::fill(s.Rows.begin() + kept + 1, s.Rows.begin() + count + 1, last);
    s.Rows[0] = last;
    s.RowCount = static_cast<std::uint8_t>(kept);
}
