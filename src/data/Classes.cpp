#include "data/Classes.h"

#include "data/RowValue.h"
#include "runtime/Extended.h"
#include "runtime/TovariError.h"

void DeriveClassWidth(TTableState& s)
{
    // Without a pair of neighbouring rows there is no width to derive; rows
    // past RowCount are leftovers of earlier data and must not be used.
    if (s.RowCount < 2) return;
    const auto& rows = s.Rows;
    s.ClassWidth = StoreDouble(static_cast<Extended>(rows[2].Value) - rows[1].Value);
    for (int j = 2; j <= s.RowCount - 1; ++j) {
        const Extended step = static_cast<Extended>(rows[j + 1].Value) - rows[j].Value;
        if (Abs(step) < Abs(static_cast<Extended>(s.ClassWidth))) s.ClassWidth = StoreDouble(step);
    }
    // Its sign is the table's order, which Descending holds.
    if (s.ClassWidth < 0) s.ClassWidth = -s.ClassWidth;
}

void MoveToClasses(TTableState& s)
{
    s.Descending = s.ClassWidth < 0;
    // The width and the class value as typed: the shortest decimals of the
    // doubles they read to.
    const TDecimal width = DecimalOfDouble(s.ClassWidth);
    const TDecimal base = DecimalOfDouble(s.ClassBase);
    for (int r = 1; r <= s.RowCount; ++r) {
        TClassRow& row = s.Rows[r];
        // The class is decided on the decimals, so that a value halfway
        // between two class values is a tie, which goes to the even multiple.
        std::int64_t multiple = 0;
        if (!RoundedQuotient(Subtract(ExactValueOf(row), base), width, multiple)) throw TovariError::FloatInvalid();
        row.Value = StoreDouble(static_cast<Extended>(multiple) * s.ClassWidth + s.ClassBase);
        SetExactValue(row, Add(base, MultiplySmall(width, multiple)));
    }
    // The sign has set the order; the width keeps its size.
    if (s.ClassWidth < 0) s.ClassWidth = -s.ClassWidth;
    s.Regrouped = true;
}
