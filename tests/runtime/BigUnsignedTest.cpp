// Long division a limb at a time against the plain bit-by-bit division, on
// operands whose limbs (0, all ones, the top bit alone) drive the limb guess
// to its corrections.
#include "runtime/BigUnsigned.h"

#include "shared/Random64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Quotient (below 2^128) and remainder one bit at a time.
unsigned __int128 DivideBitByBit(BigUnsigned& dividend, const BigUnsigned& divisor)
{
    unsigned __int128 quotient = 0;
    // With bit lengths 4 and 2, 13 / 3 starts at shift 2: step 12 fits, leaving 1 and setting bit
    // 2; 6 and 3 do not, so the quotient is 4. A negative shift means the dividend is the smaller
    // and already the remainder.
    const int shift = dividend.BitLength() - divisor.BitLength();
    if (shift < 0) return 0;
    BigUnsigned step = divisor;
    step.ShiftLeft(shift);
    for (int bit = shift; bit >= 0; --bit) {
        if (Compare(dividend, step) >= 0) {
            dividend.Subtract(step);
            quotient |= static_cast<unsigned __int128>(1) << bit;
        }
        step.ShiftRight(1);
    }
    return quotient;
}

BigUnsigned RandomBig(Random64& random, int limbs)
{
    static const std::uint32_t kPatterns[] = {0, 0xffffffffu, 0x80000000u, 1, 0x7fffffffu};
    BigUnsigned value;
    for (int i = 0; i < limbs; ++i) {
        value.ShiftLeft(32);
        const std::uint32_t limb =
            random.OneIn(2) ? kPatterns[random.Below(5)] : static_cast<std::uint32_t>(random.Next());
        value.AddSmall(limb);
        // Only the first limb can leave the value at zero. Raising it to 1 keeps the top limb
        // nonzero, so the divisor is never zero and n limbs have at least 32(n - 1) + 1 bits.
        if (value.IsZero()) value.AddSmall(1);
    }
    return value;
}

std::string Hex(unsigned __int128 v)
{
    char buffer[40];
    // The fixed width of 32 digits makes equal strings mean equal values.
    std::snprintf(buffer, sizeof buffer, "%016llx%016llx", static_cast<unsigned long long>(v >> 64),
                  static_cast<unsigned long long>(v));
    return buffer;
}

}  // namespace

TEST(BigUnsigned, DividesLikeTheBitByBitDivision)
{
    Random64 random(9);
    for (int i = 0; i < 200000; ++i) {
        const int divisorLimbs = static_cast<int>(random.Between(1, 12));
        const BigUnsigned divisor = RandomBig(random, divisorLimbs);
        // At most three extra limbs keep the shift at 127 or below, so the quotient fits 128 bits.
        const BigUnsigned dividend = RandomBig(random, divisorLimbs + static_cast<int>(random.Between(0, 3)));
        BigUnsigned expectedRest = dividend;
        const unsigned __int128 expected = DivideBitByBit(expectedRest, divisor);
        // Each division turns its dividend into the remainder, so each gets its own copy.
        BigUnsigned rest = dividend;
        const unsigned __int128 got = rest.DivideInto(divisor);
        ASSERT_EQ(Hex(got), Hex(expected)) << i;
        ASSERT_EQ(Compare(rest, expectedRest), 0) << i;
    }
}
