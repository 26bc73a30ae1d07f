/*
 * Checks exact decimal arithmetic from end to end: texts become decimals through one small helper,
 * pass through rounding, comparison, arithmetic or division, and are compared as text or as
 * decimals. Cases are written as strings because a double literal such as 2.675 would already be
 * off before the code under test saw it. The helper hands its digits to the program's own
 * constructor, so a fault there would show in nearly every test. The tests share no state and can
 * run in any order.
 */
#include "runtime/Decimal.h"

#include "support/ExpectTovariError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A decimal written as a person writes it: "16.885", "-0.005", "1e300".
TDecimal D(const std::string& text)
{
    bool negative = text[0] == '-';
    std::string rest = text.substr(negative ? 1 : 0);
    std::int64_t exponent = 0;
    const auto e = rest.find('e');
    if (e != std::string::npos) {
        // The exponent is cut off before the point is looked for, since the fraction's length is
        // measured to the end of the text: "1.2e1" first leaves "1.2" and 1.
        exponent = std::stoll(rest.substr(e + 1));
        rest.resize(e);
    }
    const auto point = rest.find('.');
    if (point != std::string::npos) {
        // Each digit after the point lowers the exponent by one: "16.885" becomes digits 16885
        // with exponent -3. Leading and trailing zeros stay, so "-0.005" passes on 0005 and "1.50"
        // passes on 150.
        exponent -= static_cast<std::int64_t>(rest.size() - point - 1);
        rest.erase(point, 1);
    }
    return DecimalFromDigits(negative, rest, exponent);
}

TEST(Decimal, ShowsTheExactValueRoundedHalfAwayFromZero)
{
    struct Case {
        const char* value;
        // A minimum, padded with spaces on the left: "175.675" at width 4 still gives all six
        // characters. A value that rounds to zero loses its minus sign, as -0.004 does.
        int width;
        const char* text;
    };
    const Case cases[] = {
        {"2.675", 0, "2.68"},       {"16.885", 0, "16.89"},
        {"150.525", 8, "  150.53"}, {"175.675", 4, "175.68"},
        {"-2.675", 0, "-2.68"},     {"2.674999", 0, "2.67"},
        {"-0.004", 4, "0.00"},      {"-0.005", 0, "-0.01"},
        {"0.005", 0, "0.01"},       {"0", 8, "    0.00"},
        {"-0", 0, "0.00"},          {"0.995", 0, "1.00"},
        {"-99.995", 0, "-100.00"},  {"7", 0, "7.00"},
        {"1.5", 5, " 1.50"},        {"1e20", 0, "100000000000000000000.00"},
        {"1e-300", 0, "0.00"},      {"123456789012345678.125", 0, "123456789012345678.13"},
    };
    for (const Case& c : cases) EXPECT_EQ(FixedText2(D(c.value), c.width), c.text) << c.value;
}

TEST(Decimal, WritesEveryDigitOfTheExactValue)
{
    struct Case {
        const char* value;
        const char* text;
    };
    const Case cases[] = {{"150.525", "150.525"}, {"1.500", "1.5"}, {"-0.001", "-0.001"}, {"3e2", "300"}, {"0", "0"},
                          {"12.0", "12"},         {"0.10", "0.1"}};
    for (const Case& c : cases) EXPECT_EQ(ExactText(D(c.value)), c.text) << c.value;
    EXPECT_TRUE(HasMoreDecimals(D("150.525"), 2));
    // Trailing zeros do not count as decimals, so 150.520 fits in two places although three are
    // written.
    EXPECT_FALSE(HasMoreDecimals(D("150.520"), 2));
    EXPECT_FALSE(HasMoreDecimals(D("150.5"), 2));
    EXPECT_FALSE(HasMoreDecimals(D("1e5"), 2));
}

TEST(Decimal, ComparesByValueWhateverTheWriting)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // The pair 0.3 and 0.30000000000000000001 would be equal as doubles, and 1e300 beside 1e-300
    // is too far apart to line up digit by digit within 38 digits.
    const Case cases[] = {
        {"1.5", "1.50", 0},     {"-0", "0", 0},       {"0.3", "0.30000000000000000001", -1},
        {"1e300", "1e-300", 1}, {"-2", "-1.5", -1},   {"-1.5", "1", -1},
        {"175.9", "175.90", 0}, {"99.99", "100", -1}, {"1e-300", "0", 1},
        {"-1e-300", "0", -1},   {"12", "1.2e1", 0},   {"0.125", "0.12", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Compare(D(c.a), D(c.b)), c.order) << c.a << " vs " << c.b;
        // Swapping the operands must flip the sign, which catches a comparison that handles only
        // one side's exponent or sign properly.
        EXPECT_EQ(Compare(D(c.b), D(c.a)), -c.order) << c.b << " vs " << c.a;
    }
}

TEST(Decimal, ComputesTheSummaryStepsWithoutRoundingNoise)
{
    // Quartiles, the range between them and the fences of one-decimal data.
    EXPECT_EQ(Half(Add(D("16.87"), D("16.90"))), D("16.885"));
    // Three parts of 1.1 and one of 1.2: 3.3 + 1.2 = 4.5, and a quarter of that is 1.125.
    EXPECT_EQ(Quarter(Add(MultiplySmall(D("1.1"), 3), D("1.2"))), D("1.125"));
    const TDecimal iqr = Subtract(D("170.2"), D("166.4"));
    EXPECT_EQ(iqr, D("3.8"));
    EXPECT_EQ(Add(D("170.2"), OneAndAHalf(iqr)), D("175.9"));
    // One and a half times 8.25 is 12.375, so the result needs a third decimal that neither
    // operand has.
    EXPECT_EQ(Subtract(D("162.90"), OneAndAHalf(D("8.25"))), D("150.525"));
    EXPECT_EQ(Subtract(D("1.1"), D("1.3")), D("-0.2"));
    EXPECT_EQ(Subtract(D("1.3"), D("1.3")), D("0"));
    EXPECT_EQ(MultiplySmall(D("0.2"), -7), D("-1.4"));
    EXPECT_EQ(MultiplySmall(D("0.2"), 0), D("0"));
}

TEST(Decimal, RoundsBeyondThirtyEightDigitsHalfToEven)
{
    // 1e300 beside 1e-300: the small one is lost, as the fallback says.
    EXPECT_EQ(Add(D("1e300"), D("1e-300")), D("1e300"));
    // The larger operand is the one subtracted here, so the result must take its magnitude with
    // the sign turned.
    EXPECT_EQ(Subtract(D("1e-300"), D("1e300")), D("-1e300"));
    // 39 digits: the last one rounds the 38th, half to even.
    EXPECT_EQ(D("100000000000000000000000000000000000025"), D("10000000000000000000000000000000000002e1"));
    EXPECT_EQ(D("100000000000000000000000000000000000035"), D("10000000000000000000000000000000000004e1"));
    // The dropped digits are 5000001, just over half, so the even 2 still goes up to 3; looking
    // only at the first dropped digit would wrongly treat this as a tie.
    EXPECT_EQ(D("100000000000000000000000000000000000025000001"), D("10000000000000000000000000000000000003e7"));
    // A sum rounds its smaller operand at the larger one's 38th digit: the
    // half goes to the even 0, the 0.6 to 1, and 38 nines and 1 carry.
    EXPECT_EQ(Add(D("99999999999999999999999999999999999999"), D("0.5")), D("99999999999999999999999999999999999999"));
    EXPECT_EQ(Add(D("99999999999999999999999999999999999998"), D("0.6")), D("99999999999999999999999999999999999999"));
    EXPECT_EQ(Add(D("99999999999999999999999999999999999999"), D("1")), D("1e38"));
    // Products of 39 digits round to 38, those of 38 stay exact.
    EXPECT_EQ(MultiplySmall(D("99999999999999999999999999999999999999"), 2), D("2e38"));
    // The exact product ends in 94; dropping the 4 rounds down, with no carry.
    EXPECT_EQ(MultiplySmall(D("99999999999999999999999999999999999997"), 2),
              D("19999999999999999999999999999999999999e1"));
    EXPECT_EQ(MultiplySmall(D("3333333333333333333333333333333333333"), 3), D("9999999999999999999999999999999999999"));
}

TEST(Decimal, DividesTheSumByTheCountRoundingHalfUp)
{
    struct Case {
        const char* sum;
        std::int64_t count;
        const char* mean;
    };
    const Case cases[] = {
        {"2", 3, "0.67"},         {"1", 8, "0.13"},     {"-1", 8, "-0.13"},
        {"1", -8, "-0.13"},       {"0.005", 1, "0.01"}, {"0.0049", 1, "0"},
        {"1.7", 7, "0.24"},       {"1e-300", 3, "0"},   {"1e30", 3, "333333333333333333333333333333.33"},
        {"1338.6", 8, "167.325"},  // as a quotient: then rounded to 167.33 below
    };
    for (const Case& c : cases) {
        // Halves move away from zero for either sign: -1 / 8 is -0.125 and gives -0.13.
        const TDecimal mean = QuotientRounded2(D(c.sum), c.count);
        EXPECT_EQ(FixedText2(mean, 0), FixedText2(RoundHalfUp(D(c.mean), 2), 0)) << c.sum << " / " << c.count;
    }
    // The loop rounds its expected value with the program's own RoundHalfUp, so this literal pins
    // the result independently.
    EXPECT_EQ(FixedText2(QuotientRounded2(D("1338.6"), 8), 0), "167.33");
    // 301 digits before the point, then the point and two decimals.
    EXPECT_EQ(FixedText2(QuotientRounded2(D("1e300"), 1), 0).size(), 304u);
    ExpectTovariError([] { QuotientRounded2(D("1.5"), 0); }, "0 による浮動小数点数除算");
    // Zero divided by zero has its own message, so the dividend matters even when the count is
    // zero.
    ExpectTovariError([] { QuotientRounded2(D("0"), 0); }, "不正な浮動小数点数演算命令");
}

TEST(Decimal, TakesTheShortestDecimalOfADouble)
{
    // The double nearest 0.1 is slightly larger than 0.1; the shortest text that identifies it is
    // expected, not its full binary expansion.
    EXPECT_EQ(DecimalOfDouble(0.1), D("0.1"));
    EXPECT_EQ(DecimalOfDouble(-175.9), D("-175.9"));
    EXPECT_EQ(DecimalOfDouble(0.0), D("0"));
    EXPECT_EQ(DecimalOfDouble(1e300), D("1e300"));
    // Built from an integer and a power of ten, -1669 times 10^-1, with no double in between.
    EXPECT_EQ(DecimalOf(-1669, -1), D("-166.9"));
}

}  // namespace
