#include "data/SortTable.h"

#include "runtime/Checked.h"

#include <algorithm>

// Insertion sort with row 0 as the key's place, merging equal values as it
// goes. Rows 1..i-1 are always strictly ordered, so the place where the
// row-by-row scan toward row 1 would stop (the last row that equals the key or
// lies on the key's near side) is found by a binary search, and the rows the
// scan would pass move up one place in one block: the same table, without the
// quadratic number of comparisons and single-row moves.
void SortRows(TTableState& s)
{
    auto& rows = s.Rows;
    const bool descending = s.Descending;
    int i = 1;
    while (i <= s.RowCount) {
        rows[0] = rows[i];
        const double key = rows[0].Value;
        // First row of 1..i-1 that the scan would have passed over.
        const auto passed = std::upper_bound(rows.begin() + 1, rows.begin() + i, key,
                                             [descending](double k, const TClassRow& row) {
                                                 return descending ? row.Value < k : k < row.Value;
                                             });
        const int k = static_cast<int>(passed - rows.begin()) - 1;
        if (k > 0 && rows[k].Value == key) {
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
