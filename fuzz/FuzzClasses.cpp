// Regrouping with arbitrary widths and class values: width 0 derives the
// width from the (sorted or unsorted) rows, any other width moves the
// values onto its classes; then the rows are sorted and merged.
#include "FuzzCheck.h"
#include "TableCheck.h"
#include "TableInput.h"

#include "data/Classes.h"
#include "data/RowValue.h"
#include "data/SortTable.h"
#include "runtime/Decimal.h"
#include "runtime/Extended.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TTableInput input = ReadTableInput(data, size);
    TTableState s = input.State;
    const bool sortFirst = input.SortFirst;

    // As after LoadData: the table usually comes sorted.
    if (sortFirst) {
        const TTableState read = s;
        if (!Completes([&] { SortRows(s); })) return 0;
        CheckSorted(read, s);
    }

    if (s.ClassWidth == 0) {
        const TTableState before = s;
        if (!Completes([&] { DeriveClassWidth(s); })) return 0;
        if (s.RowCount < 2) {
            FUZZ_REQUIRE(s.ClassWidth == 0);
        } else {
            // The width is the size of the difference of the closest pair of
            // neighbours; its sign is the table's order, which Descending holds.
            FUZZ_REQUIRE(!std::signbit(s.ClassWidth));
            bool isADifference = false;
            for (int r = 1; r < s.RowCount; ++r) {
                const double step = StoreDouble(static_cast<Extended>(s.Rows[r + 1].Value) - s.Rows[r].Value);
                FUZZ_REQUIRE(s.ClassWidth <= std::fabs(step));
                isADifference = isADifference || SameBits(std::fabs(step), s.ClassWidth);
            }
            FUZZ_REQUIRE(isADifference);
        }
        FUZZ_REQUIRE(SameRows(s, before) && s.RowCount == before.RowCount);
    } else {
        const TTableState before = s;
        if (!Completes([&] { MoveToClasses(s); })) return 0;
        // The typed width's sign sets the order; the width keeps its size.
        FUZZ_REQUIRE(s.Descending == (before.ClassWidth < 0));
        FUZZ_REQUIRE(SameBits(s.ClassWidth, std::fabs(before.ClassWidth)));
        FUZZ_REQUIRE(s.RowCount == before.RowCount);
        for (int r = 1; r <= s.RowCount; ++r) {
            FUZZ_REQUIRE(std::isfinite(s.Rows[r].Value));
            FUZZ_REQUIRE(s.Rows[r].Freq == before.Rows[r].Freq);
        }
        // A value already on a class stays there: the class is decided on the
        // decimals, so "on a class" is base + k x width exactly. A subnormal
        // width or class value has a shortest decimal up to a few percent
        // away from the double itself (2.5e-323 for 5 x 2^-1074), so a row's
        // double, k x width in binary, need not read back to that decimal;
        // nobody types a width below 1e-307, and only normal ones are held
        // to this.
        const TDecimal width = DecimalOfDouble(before.ClassWidth);
        const TDecimal base = DecimalOfDouble(s.ClassBase);
        const bool normalSetting = std::isnormal(before.ClassWidth) && (s.ClassBase == 0 || std::isnormal(s.ClassBase));
        for (int r = 1; normalSetting && r <= s.RowCount; ++r) {
            const TDecimal value = ExactValueOf(before.Rows[r]);
            std::int64_t multiple = 0;
            if (RoundedQuotient(Subtract(value, base), width, multiple) &&
                Add(base, MultiplySmall(width, multiple)) == value)
                FUZZ_REQUIRE(ExactValueOf(s.Rows[r]) == value);
        }
    }

    const TTableState grouped = s;
    if (!Completes([&] { SortRows(s); })) return 0;
    CheckSorted(grouped, s);
    return 0;
}
