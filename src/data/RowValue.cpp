/*
 * Moves exact decimals in and out of table rows, with kExactFromValue marking a row that keeps
 * none.
 */
#include "data/RowValue.h"

TDecimal ExactValueOf(const TClassRow& row)
{
    if (row.ExactExponent == kExactFromValue) return DecimalOfDouble(row.Value);
    return DecimalOf(row.ExactSignificand, row.ExactExponent);
}

// Value passes through unchanged; only the decimal fields change.
void SetExactValue(TClassRow& row, const TDecimal& exact) { SetReadValue(row, ReadingOf(row.Value, exact)); }

void SetReadValue(TClassRow& row, const TNumberReading& reading)
{
    row.Value = reading.Value;
    row.ExactSignificand = reading.ExactSignificand;
    row.ExactExponent = reading.ExactExponent;
}

// Needs tied doubles: two rows marked kExactFromValue with equal significands give 0 without a
// look at Value.
int CompareExactValues(const TClassRow& a, const TClassRow& b)
{
    // The common case, one written decimal read twice, without building
    // either value.
    if (a.ExactExponent == b.ExactExponent && a.ExactSignificand == b.ExactSignificand) return 0;
    // Unequal fields can still tie: "1.0" is kept as 10 x 10^-1, "1" as 1 x 10^0.
    return Compare(ExactValueOf(a), ExactValueOf(b));
}
