#include "data/SortTable.h"

#include "runtime/Checked.h"

#include <algorithm>

// Insertion sort with row 0 as the key's place. The scan compares row by row
// toward row 1; the rows it passes then move up one place in one block move
// (the same rows as moving them one by one during the scan, at a fraction of
// the cost when the table arrives in reverse order).
void SortRows(TTableState& s)
{
    auto& rows = s.Rows;
    int i = 1;
    while (i <= s.RowCount) {
        // Row 0 holds the key, so the scan below stops at row 0 at the latest.
        rows[0] = rows[i];
        const double key = rows[0].Value;
        int k = i - 1;
        while (rows[k].Value != key && (rows[k].Value < key) == s.Descending)
            --k;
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
