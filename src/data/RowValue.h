#pragma once
// The exact value of a table row: the decimal the summary, the regrouping
// and every shown number work from, beside the double the figure draws.
#include "data/Reader.h"
#include "data/TableState.h"
#include "runtime/Decimal.h"

// The row's decimal; a row that keeps none (made from a double alone, or a
// decimal beyond 18 digits) stands as the shortest decimal of its Value.
TDecimal ExactValueOf(const TClassRow& row);

// Keeps `exact` in the row when its significand fits 18 digits, and
// otherwise keeps none.
void SetExactValue(TClassRow& row, const TDecimal& exact);

// The row's Value and exact value from a number as read.
void SetReadValue(TClassRow& row, const TNumberReading& reading);

// The order of two rows' exact values (-1, 0, 1), for rows whose doubles
// tie: two written decimals can read to one double ("0.1" and
// "0.100000000000000001").
int CompareExactValues(const TClassRow& a, const TClassRow& b);

// Whether row a comes before row b in the table's order: by the double,
// and by the exact value where the doubles tie.
inline bool RowBefore(const TClassRow& a, const TClassRow& b, bool descending)
{
    if (a.Value == b.Value) [[unlikely]] {
        const int order = CompareExactValues(a, b);
        return descending ? order > 0 : order < 0;
    }
    return descending ? b.Value < a.Value : a.Value < b.Value;
}

// Whether two rows hold one class value: the same double and the same
// exact value.
inline bool SameClassValue(const TClassRow& a, const TClassRow& b)
{
    return a.Value == b.Value && CompareExactValues(a, b) == 0;
}
