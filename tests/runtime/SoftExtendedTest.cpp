// The software extended type against the desktop's x87 long double: the same
// operands give the same bits, the same comparisons and the same errors.
#include "runtime/Extended.h"
#include "runtime/SoftExtended.h"

#include "runtime/LongDoubleBits.h"
#include "shared/Random64.h"
#include "support/ErrorMessage.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

std::string Hex(long double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La", x);
    return buffer;
}

long double Bits(bool negative, int exponent, std::uint64_t significand)
{
    return ToLongDouble(SoftExtended::FromParts(negative, exponent, significand));
}

// Operands that reach the corners of the arithmetic: ties and near-ties at
// the 64th bit, long carries, cancellation, the ends of the exponent range,
// denormals, and plain doubles as the program feeds them.
long double RandomOperand(Random64& random)
{
    const bool negative = random.OneIn(2);
    const std::uint64_t top = std::uint64_t{1} << 63;
    switch (random.Below(9)) {
    case 0: {  // a double, as most of the program's operands are
        double d;
        const std::uint64_t bits = (random.Next() & ~(std::uint64_t{0x7ff} << 52)) |
                                   (static_cast<std::uint64_t>(random.Between(900, 1150)) << 52);
        std::memcpy(&d, &bits, 8);
        return d;
    }
    case 1:  // a small integer or a tenth
        return static_cast<long double>(random.Between(-1000, 1000)) / (random.OneIn(2) ? 1 : 10);
    case 2:  // a random significand at a moderate exponent
        return Bits(negative, static_cast<int>(random.Between(-80, 80)), top | random.Next());
    case 3: {  // low bits that put a result on or next to a tie
        const std::uint64_t tails[] = {0, 1, 0x3ff, 0x400, 0x401, 0x7ff, 0xffffffff};
        const std::uint64_t high = (top | random.Next()) & ~std::uint64_t{0xffffffff};
        return Bits(negative, static_cast<int>(random.Between(-70, 70)), high | tails[random.Below(7)]);
    }
    case 4: {  // all ones, a single bit, or a bit at each end: carries, powers of two, lost last bits
        const std::uint64_t shapes[] = {~std::uint64_t{0}, top, top | 1, top | (std::uint64_t{1} << random.Below(63))};
        return Bits(negative, static_cast<int>(random.Between(-70, 70)), shapes[random.Below(4)]);
    }
    case 5:  // near the top of the exponent range
        return Bits(negative, static_cast<int>(random.Between(16300, SoftExtended::kMaxExponent)), top | random.Next());
    case 6:  // near the bottom of the normal range
        return Bits(negative, static_cast<int>(random.Between(SoftExtended::kMinExponent, -16300)),
                    top | random.Next());
    case 7:  // a denormal
        return Bits(negative, SoftExtended::kMinExponent, random.Next() >> random.Between(1, 63));
    default: {  // a special value
        const long double specials[] = {0.0L,
                                        -0.0L,
                                        std::numeric_limits<long double>::infinity(),
                                        -std::numeric_limits<long double>::infinity(),
                                        std::numeric_limits<long double>::quiet_NaN(),
                                        1.0L,
                                        -1.0L,
                                        LDBL_MAX,
                                        LDBL_MIN,
                                        LDBL_TRUE_MIN};
        return specials[random.Below(10)];
    }
    }
}

// b near a: the same value moved by a few units of its last bit, or by a
// power of two below it, so that sums cancel and differences borrow.
long double Near(Random64& random, long double a)
{
    if (!std::isfinite(a) || a == 0) return a;
    const SoftExtended s = ToSoft(a);
    if (random.OneIn(2))
        return ToLongDouble(SoftExtended::FromParts(!s.Negative(), s.Exponent(), s.Significand() + random.Below(4)));
    return -a + std::ldexp(a, -static_cast<int>(random.Between(1, 130)));
}

void ExpectSameArithmetic(long double a, long double b)
{
    const SoftExtended x = ToSoft(a);
    const SoftExtended y = ToSoft(b);
    const auto where = [&](const char* op) { return Hex(a) + " " + op + " " + Hex(b); };
    EXPECT_TRUE(SameValue(x + y, a + b)) << where("+") << " = " << Hex(a + b) << ", not " << Hex(ToLongDouble(x + y));
    EXPECT_TRUE(SameValue(x - y, a - b)) << where("-") << " = " << Hex(a - b) << ", not " << Hex(ToLongDouble(x - y));
    EXPECT_TRUE(SameValue(x * y, a * b)) << where("*") << " = " << Hex(a * b) << ", not " << Hex(ToLongDouble(x * y));
    EXPECT_TRUE(SameValue(x / y, a / b)) << where("/") << " = " << Hex(a / b) << ", not " << Hex(ToLongDouble(x / y));
    EXPECT_EQ(x < y, a < b) << where("<");
    EXPECT_EQ(x <= y, a <= b) << where("<=");
    EXPECT_EQ(x == y, a == b) << where("==");
    EXPECT_EQ(x > y, a > b) << where(">");
    EXPECT_TRUE(SameValue(-x, -a)) << Hex(a);
    EXPECT_TRUE(SameValue(Abs(x), std::fabs(a))) << Hex(a);
}

// The program's conversions give the same value or the same error message.
template <class F>
std::string Outcome(F f)
{
    std::string result;
    const std::string error = ErrorMessageOf([&] { result = std::to_string(f()); });
    return error == NoError ? result : error;
}

std::string DoubleOutcome(double d)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", d);
    return buffer;
}

void ExpectSameConversions(long double a)
{
    const SoftExtended x = ToSoft(a);
    const double hardDouble = static_cast<double>(a);
    const double softDouble = static_cast<double>(x);
    EXPECT_TRUE(std::isnan(hardDouble) ? std::isnan(softDouble) : std::memcmp(&hardDouble, &softDouble, 8) == 0)
        << Hex(a) << " to double: " << DoubleOutcome(hardDouble) << ", not " << DoubleOutcome(softDouble);
    std::string hard = ErrorMessageOf([&] { (void)StoreDouble(a); });
    EXPECT_EQ(ErrorMessageOf([&] { (void)StoreDouble(x); }), hard) << Hex(a);
    EXPECT_EQ(Outcome([&] { return RoundInt64(x); }), Outcome([&] { return RoundInt64(a); })) << Hex(a);
    EXPECT_EQ(Outcome([&] { return RoundInt32(x); }), Outcome([&] { return RoundInt32(a); })) << Hex(a);
    EXPECT_EQ(Outcome([&] { return FloorInt32(x); }), Outcome([&] { return FloorInt32(a); })) << Hex(a);
    EXPECT_EQ(Outcome([&] { return CeilInt32(x); }), Outcome([&] { return CeilInt32(a); })) << Hex(a);
}

}  // namespace

TEST(SoftExtended, HoldsDoublesAndIntegersExactly)
{
    Random64 random(1);
    for (int i = 0; i < 100000; ++i) {
        double d;
        const std::uint64_t bits = random.Next();
        std::memcpy(&d, &bits, 8);
        EXPECT_TRUE(SameValue(SoftExtended(d), static_cast<long double>(d))) << DoubleOutcome(d);
        const auto n64 = static_cast<std::int64_t>(random.Next() >> random.Below(64));
        EXPECT_TRUE(SameValue(SoftExtended(n64), static_cast<long double>(n64))) << n64;
        EXPECT_TRUE(SameValue(SoftExtended(-n64), static_cast<long double>(-n64))) << -n64;
        const auto n32 = static_cast<std::int32_t>(random.Next());
        EXPECT_TRUE(SameValue(SoftExtended(n32), static_cast<long double>(n32))) << n32;
    }
    const std::int64_t edges[] = {0, 1, -1, INT64_MAX, INT64_MIN, INT32_MAX, INT32_MIN};
    for (const std::int64_t n : edges) EXPECT_TRUE(SameValue(SoftExtended(n), static_cast<long double>(n))) << n;
    EXPECT_TRUE(SameValue(SoftExtended(UINT64_MAX), static_cast<long double>(UINT64_MAX)));
    EXPECT_TRUE(SameValue(SoftExtended(-0.0), -0.0L));
    EXPECT_TRUE(SameValue(SoftExtended(5e-324), static_cast<long double>(5e-324)));
}

// Each case sits where one rounding rule decides: the tie, the carry, the
// borrow, the denormal edge, the overflow.
TEST(SoftExtended, RoundsLikeTheHardwareAtTheEdges)
{
    const std::uint64_t top = std::uint64_t{1} << 63;
    const long double two64 = std::ldexp(1.0L, -64);
    const struct {
        const char* name;
        long double a, b;
    } cases[] = {
        {"sum exactly half an ulp above an even significand", 1.0L, two64},
        {"sum exactly half an ulp above an odd significand", Bits(false, 0, top | 1), two64},
        {"sum just above half an ulp", 1.0L, two64 + std::ldexp(1.0L, -100)},
        {"sum carries into a new bit", Bits(false, 0, ~std::uint64_t{0}), Bits(false, -64, top)},
        {"difference just below a power of two", 1.0L, -std::ldexp(1.0L, -65)},
        {"difference borrows from a far operand", 1.0L, -std::ldexp(1.0L, -130)},
        {"difference of neighbours", Bits(false, 3, top | 5), -Bits(false, 3, top | 4)},
        {"difference just below a tie, the far operand's last bit lost", std::ldexp(1.0L, 64), -(0.5L + two64)},
        {"exact cancellation", 7.25L, -7.25L},
        {"product needing all 128 bits", Bits(false, 0, ~std::uint64_t{0}), Bits(false, 0, ~std::uint64_t{0})},
        {"product a tie", Bits(false, 0, top | 1), Bits(false, 0, top | (top >> 1) | 1)},
        {"quotient one third", 1.0L, 3.0L},
        {"quotient of nearly equal significands", Bits(false, 0, top), Bits(false, 0, ~std::uint64_t{0})},
        {"result below the normal range", LDBL_MIN, 3.0L},
        {"denormal operands", LDBL_TRUE_MIN, LDBL_MIN},
        {"overflow", LDBL_MAX, 2.0L},
        {"infinities", std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity()},
        {"zeros of both signs", 0.0L, -0.0L},
        {"division by zero", 1.0L, 0.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameArithmetic(c.a, c.b);
        ExpectSameArithmetic(c.b, c.a);
        ExpectSameArithmetic(-c.a, c.b);
    }
}

TEST(SoftExtended, AgreesWithTheHardwareOnRandomOperands)
{
    Random64 random(2);
    for (int i = 0; i < 400000; ++i) {
        const long double a = RandomOperand(random);
        const long double b = random.OneIn(3) ? Near(random, a) : RandomOperand(random);
        ExpectSameArithmetic(a, b);
        if (HasFailure()) break;  // one report is enough to go on
    }
}

// Double rounding from 64 bits to 53 (and to the denormals), and the
// integer conversions with their ties and limits.
TEST(SoftExtended, ConvertsLikeTheHardware)
{
    const long double cases[] = {
        1.0L + std::ldexp(1.0L, -53),                          // tie at the 53rd bit, even below
        1.0L + std::ldexp(3.0L, -53),                          // tie, odd below
        1.0L + std::ldexp(1.0L, -53) + std::ldexp(1.0L, -63),  // just above the tie
        std::ldexp(1.0L, -1075),                               // half the smallest denormal
        std::ldexp(3.0L, -1076),                               // above that half
        std::ldexp(1.0L, -1075) + std::ldexp(1.0L, -1120),
        std::ldexp(1.0L, -1022) - std::ldexp(1.0L, -1080),  // rounds up to the smallest normal
        std::ldexp(1.0L, -1090),
        static_cast<long double>(DBL_MAX) + std::ldexp(1.0L, 970),  // the overflow tie
        static_cast<long double>(DBL_MAX) + std::ldexp(1.0L, 969),
        2.5L,
        3.5L,
        -2.5L,
        0.5L,
        -0.5L,
        0.49999999999999999L,
        -1.5L,
        9223372036854775807.0L,
        9223372036854775808.0L,
        -9223372036854775808.0L,
        -9223372036854775809.0L,
        9223372036854775807.5L,
        2147483647.5L,
        2147483647.4L,
        -2147483648.5L,
        -2147483648.0L,
        -2147483649.0L,
        2147483648.0L,
        4294967296.0L,
        1e300L,
        -1e300L,
        1e4000L,
        0.0L,
        -0.0L,
        std::numeric_limits<long double>::infinity(),
        std::numeric_limits<long double>::quiet_NaN(),
    };
    for (const long double a : cases) ExpectSameConversions(a);
    Random64 random(3);
    for (int i = 0; i < 40000 && !HasFailure(); ++i) {
        long double a = RandomOperand(random);
        if (random.OneIn(2)) a = std::ldexp(a, -static_cast<int>(random.Between(1000, 1100)));
        ExpectSameConversions(a);
        ExpectSameConversions(std::ldexp(static_cast<long double>(random.Between(-(1LL << 40), 1LL << 40)), -1) +
                              (random.OneIn(2) ? 0.0L : std::ldexp(1.0L, -static_cast<int>(random.Between(2, 70)))));
    }
}

TEST(SoftExtended, DividesWithTheProgramsErrors)
{
    const long double cases[][2] = {
        {1, 4},
        {1, 0},
        {-1, 0},
        {0, 0},
        {1e4000L, 1e-4000L},
        {std::numeric_limits<long double>::infinity(), 2},
        {2, std::numeric_limits<long double>::infinity()},
        {std::numeric_limits<long double>::quiet_NaN(), 1},
        {std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::infinity()},
    };
    for (const auto& c : cases) {
        long double hard = 0;
        SoftExtended soft;
        const std::string hardError = ErrorMessageOf([&] { hard = Divide(c[0], c[1]); });
        EXPECT_EQ(ErrorMessageOf([&] { soft = Divide(ToSoft(c[0]), ToSoft(c[1])); }), hardError)
            << Hex(c[0]) << " / " << Hex(c[1]);
        if (hardError == NoError) {
            EXPECT_TRUE(SameValue(soft, hard)) << Hex(c[0]) << " / " << Hex(c[1]);
        }
    }
}

// The figure turns by two fixed angles; their cosines and sines are kept as
// the desktop's cosl and sinl give them.
TEST(KnownAngles, AreTheDesktopsCosineAndSine)
{
    const double kQuarterTurn = 1.5707963267948966;
    const double kThreeQuarterTurn = 2 * 2.356194490192345;
    for (const double theta : {kQuarterTurn, kThreeQuarterTurn, 0.0, -0.0}) {
        const double c = StoreDouble(std::cos(static_cast<long double>(theta)));
        const double s = StoreDouble(std::sin(static_cast<long double>(theta)));
        EXPECT_EQ(KnownAngleCos(theta), c) << theta;
        EXPECT_EQ(KnownAngleSin(theta), s) << theta;
        EXPECT_EQ(std::signbit(KnownAngleSin(theta)), std::signbit(s)) << theta;
    }
    EXPECT_EQ(ErrorMessageOf([] { KnownAngleCos(0.7); }), "不正な浮動小数点数演算命令");
    EXPECT_EQ(ErrorMessageOf([] { KnownAngleSin(1.5707963267948968); }), "不正な浮動小数点数演算命令");
}

// The core writes a decimal constant as a quotient of integers (1.6 as
// 16 / 10): one correctly rounded division gives the very value of the long
// double literal, in both types.
TEST(SoftExtended, QuotientOfIntegersIsTheLiteral)
{
    const struct {
        long double literal;
        int numerator, denominator;
    } cases[] = {{1.6L, 16, 10}, {0.1L, 1, 10}, {0.3L, 3, 10}, {2.675L, 2675, 1000}, {1.0L / 3, 1, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<long double>(c.numerator) / c.denominator, c.literal) << Hex(c.literal);
        EXPECT_TRUE(SameValue(SoftExtended(c.numerator) / c.denominator, c.literal)) << Hex(c.literal);
    }
}
