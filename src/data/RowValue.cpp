#include "data/RowValue.h"

namespace {

constexpr std::int64_t kLargestKept = 999'999'999'999'999'999;

}  // namespace

TDecimal ExactValueOf(const TClassRow& row)
{
    if (row.ExactExponent == kExactFromValue) return DecimalOfDouble(row.Value);
    return DecimalOf(row.ExactSignificand, row.ExactExponent);
}

void SetExactValue(TClassRow& row, const TDecimal& exact)
{
    if (exact.Magnitude > static_cast<U128>(kLargestKept) || exact.Exponent == kExactFromValue) {
        row.ExactExponent = kExactFromValue;
        row.ExactSignificand = 0;
        return;
    }
    const auto magnitude = static_cast<std::int64_t>(exact.Magnitude);
    row.ExactSignificand = exact.Negative ? -magnitude : magnitude;
    row.ExactExponent = exact.Exponent;
}

void SetReadValue(TClassRow& row, const TNumberReading& reading)
{
    row.Value = reading.Value;
    SetExactValue(row, reading.Exact);
}

int CompareExactValues(const TClassRow& a, const TClassRow& b)
{
    // The common case, one written decimal read twice, without building
    // either value.
    if (a.ExactExponent == b.ExactExponent && a.ExactSignificand == b.ExactSignificand) return 0;
    return Compare(ExactValueOf(a), ExactValueOf(b));
}
