#include "data/SortTable.h"

#include "runtime/Checked.h"

void SortRows(TTableState& s)
{
    auto& rows = s.Rows;
    int i = 1;
    while (i <= s.RowCount) {
        // Row 0 holds the key, so the scan below stops at row 0 at the latest.
        rows[0] = rows[i];
        const double key = rows[0].Value;
        int k = i - 1;
        while (rows[k].Value != key && (rows[k].Value < key) == s.Descending) {
            rows[k + 1] = rows[k];
            --k;
        }
        if (k > 0 && rows[k].Value == key) {
            // The value is already in the table: merge into the earlier row and
            // close the gap at k+1. Row i then holds the next unplaced row.
            rows[k].Freq = CheckedAdd(rows[k].Freq, rows[0].Freq);
            const int oldCount = s.RowCount;
            CheckedDec(s.RowCount);
            for (int m = k + 2; m <= oldCount; ++m) rows[m - 1] = rows[m];
        } else {
            rows[k + 1] = rows[0];
            ++i;
        }
    }
}
