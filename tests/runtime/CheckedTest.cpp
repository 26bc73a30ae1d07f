/*
 * Tests the checked integer operations at the edges of their types, where the last value that fits
 * must pass and the next one must raise an error. Counter steps and arithmetic report an overflow,
 * while conversions and index checks report a range error. Each failing call runs inside a lambda
 * given to ErrorMessageOf, whose text is compared with one of the two messages below.
 */
#include "runtime/Checked.h"

#include "support/ErrorMessage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

const std::string Overflow = "整数のオーバーフロー";
const std::string RangeError = "範囲チェックエラー";

}  // namespace

TEST(CheckedCounter, EightBitCounterOverflowsPast255)
{
    std::uint8_t r = 254;
    CheckedInc(r);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(ErrorMessageOf([&] { CheckedInc(r); }), Overflow);
    EXPECT_EQ(r, 255) << "a failed step leaves the counter alone";

    std::uint8_t zero = 0;
    EXPECT_EQ(ErrorMessageOf([&] { CheckedDec(zero); }), Overflow);
}

TEST(CheckedArithmetic, RaisesOverflowWhenTheResultDoesNotFitItsType)
{
    EXPECT_EQ(CheckedAdd<std::int32_t>(2147483646, 1), 2147483647);
    EXPECT_EQ(ErrorMessageOf([] { CheckedAdd<std::int32_t>(2147483647, 1); }), Overflow);
    // 0 minus the least value is 2147483648, one more than the type holds. That least value is
    // written as -2147483647 - 1 because 2147483648 does not fit an int literal.
    EXPECT_EQ(ErrorMessageOf([] { CheckedSub<std::int32_t>(0, -2147483647 - 1); }), Overflow);
    // The product is 2147483650, three past the greatest value.
    EXPECT_EQ(ErrorMessageOf([] { CheckedMul<std::int32_t>(214748365, 10); }), Overflow);
    EXPECT_EQ(CheckedMul<std::int32_t>(-214748364, 10), -2147483640);
    EXPECT_EQ(ErrorMessageOf([] { CheckedAdd<std::uint8_t>(200, 56); }), Overflow);
    EXPECT_EQ(CheckedAdd<std::uint8_t>(200, 55), 255);
}

TEST(RangeChecked, RaisesRangeCheckWhenTheValueDoesNotFitTheTarget)
{
    EXPECT_EQ(RangeChecked<std::uint8_t>(255), 255);
    EXPECT_EQ(ErrorMessageOf([] { RangeChecked<std::uint8_t>(256); }), RangeError);
    EXPECT_EQ(ErrorMessageOf([] { RangeChecked<std::uint8_t>(-1); }), RangeError);
    EXPECT_EQ(RangeChecked<std::int32_t>(-2147483648LL), -2147483647 - 1);
    EXPECT_EQ(ErrorMessageOf([] { RangeChecked<std::int32_t>(2147483648LL); }), RangeError);
}

TEST(CheckIndex, AcceptsTheBoundsAndNothingBeyond)
{
    EXPECT_NO_THROW(CheckIndex(0, 0, 255));
    EXPECT_NO_THROW(CheckIndex(std::uint8_t{255}, 0, 255));
    EXPECT_EQ(ErrorMessageOf([] { CheckIndex(256, 0, 255); }), RangeError);
    EXPECT_EQ(ErrorMessageOf([] { CheckIndex(-1, 0, 255); }), RangeError);
    // A lower bound of 1 shows that the range need not start at 0.
    EXPECT_EQ(ErrorMessageOf([] { CheckIndex(7, 1, 6); }), RangeError);
}
