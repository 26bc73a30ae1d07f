/*
 * Pins down how extended values are divided, stored as doubles and turned into integers, with the
 * exact error text for each refusal. Successful results are compared by value, while a failing
 * call runs in a lambda handed to ErrorMessageOf, whose text is matched with a message constant.
 * Inputs carry the L suffix because limits such as 9223372036854775807 have no exact double.
 */
#include "runtime/Extended.h"
#include "runtime/TovariError.h"

#include "support/ErrorMessage.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

const std::string Invalid = "不正な浮動小数点数演算命令";
const std::string Overflow = "浮動小数点数のオーバーフロー";
const std::string ZeroDivide = "0 による浮動小数点数除算";
const std::string RangeError = "範囲チェックエラー";

}  // namespace

TEST(StoreDouble, RoundsOnceAndRaisesOnOverflowAndNaN)
{
    // 1 + 2^-60 exists in extended precision only; storing rounds it away.
    EXPECT_EQ(StoreDouble(1.0L + std::ldexp(1.0L, -60)), 1.0);
    EXPECT_EQ(StoreDouble(Extended(DBL_MAX) * 10 / 10), DBL_MAX);  // the extended range carries it
    EXPECT_EQ(StoreDouble(std::ldexp(1.0L, -1100)), 0.0);          // underflow is quiet
    // 2^-1074 is the smallest denormal double, so it must survive the store and not be flushed to
    // zero.
    EXPECT_EQ(StoreDouble(std::ldexp(1.0L, -1074)), 5e-324);
    EXPECT_EQ(ErrorMessageOf([] { StoreDouble(Extended(DBL_MAX) * 2); }), Overflow);
    EXPECT_EQ(ErrorMessageOf([] { StoreDouble(-Extended(DBL_MAX) * 2); }), Overflow);
    EXPECT_EQ(ErrorMessageOf([] { StoreDouble(std::numeric_limits<Extended>::quiet_NaN()); }), Invalid);
}

TEST(Divide, RaisesTheDivisionErrors)
{
    EXPECT_EQ(Divide(1, 4), 0.25L);
    EXPECT_EQ(ErrorMessageOf([] { Divide(1, 0); }), ZeroDivide);
    EXPECT_EQ(ErrorMessageOf([] { Divide(-1, 0); }), ZeroDivide);
    // Zero over zero is an invalid operation, not a zero divide, so the numerator decides which
    // error is raised.
    EXPECT_EQ(ErrorMessageOf([] { Divide(0, 0); }), Invalid);
    // Both operands are finite, but the quotient, 1e8000, is beyond even the extended range.
    EXPECT_EQ(ErrorMessageOf([] { Divide(1e4000L, 1e-4000L); }), Overflow);
}

TEST(RoundInt64, RoundsTiesToEven)
{
    const struct {
        Extended x;
        std::int64_t expected;
    } cases[] = {
        {2.5L, 2},
        {3.5L, 4},
        {-2.5L, -2},
        {-3.5L, -4},
        {0.5L, 0},
        {1.5L, 2},
        {2.4999L, 2},
        {-0.4L, 0},
        {7.0L, 7},
        {9223372036854775807.0L, INT64_MAX},
        {-9223372036854775808.0L, INT64_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundInt64(c.x), c.expected) << static_cast<double>(c.x);
}

TEST(RoundInt64, RaisesInvalidBeyondSixtyFourBits)
{
    // 2^63 and -2^63 - 1 are the nearest integers outside the range, and both fit a 64-bit
    // significand exactly.
    EXPECT_EQ(ErrorMessageOf([] { RoundInt64(9223372036854775808.0L); }), Invalid);
    EXPECT_EQ(ErrorMessageOf([] { RoundInt64(-9223372036854775809.0L); }), Invalid);
    EXPECT_EQ(ErrorMessageOf([] { RoundInt64(1e300L); }), Invalid);
    EXPECT_EQ(ErrorMessageOf([] { RoundInt64(std::numeric_limits<Extended>::quiet_NaN()); }), Invalid);
}

TEST(RoundInt32, RaisesRangeCheckOutsideThirtyTwoBits)
{
    EXPECT_EQ(RoundInt32(2147483647.4L), 2147483647);
    EXPECT_EQ(RoundInt32(-2147483648.5L), -2147483647 - 1);  // the even neighbour
    // The range is checked after rounding: 2147483647.4 becomes 2147483647 and passes, while this
    // tie goes to the even 2147483648 and fails.
    EXPECT_EQ(ErrorMessageOf([] { RoundInt32(2147483647.5L); }), RangeError);
    EXPECT_EQ(ErrorMessageOf([] { RoundInt32(-2147483649.0L); }), RangeError);
    EXPECT_EQ(ErrorMessageOf([] { RoundInt32(3e9L); }), RangeError);
}

TEST(FloorCeilInt32, RoundTowardsEachSideAndCheckTheRange)
{
    EXPECT_EQ(FloorInt32(-1.5L), -2);
    EXPECT_EQ(CeilInt32(-1.5L), -1);
    EXPECT_EQ(FloorInt32(2.0L), 2);
    EXPECT_EQ(CeilInt32(2.0000001L), 3);
    EXPECT_EQ(CeilInt32(-2147483648.5L), -2147483647 - 1);
    EXPECT_EQ(ErrorMessageOf([] { FloorInt32(-2147483648.5L); }), RangeError);
    EXPECT_EQ(ErrorMessageOf([] { CeilInt32(2147483647.5L); }), RangeError);
    // NaN is a range error here, whereas RoundInt64 reports it as an invalid operation.
    EXPECT_EQ(ErrorMessageOf([] { FloorInt32(std::numeric_limits<Extended>::quiet_NaN()); }), RangeError);
}
