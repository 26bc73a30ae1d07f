#pragma once
#include "data/TableState.h"

// Insertion sort of Rows[1..RowCount] in the order of s.Descending, with
// Rows[0] as the key's place, merging rows of equal value (frequencies added
// with the overflow check, RowCount lowered). Exact double comparison; no
// allocation.
void SortRows(TTableState& s);
