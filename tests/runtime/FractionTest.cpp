// Fractions of decimals, checked against the arithmetic of whole numbers.
#include "runtime/Fraction.h"

#include "support/DecimalTesting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The fraction as "over/under" in exact digits, or "none".
std::string Text(const std::optional<TFraction>& f)
{
    // An empty optional means that no fraction could be formed, which the tables expect as a plain
    // word.
    if (!f) return "none";
    return ExactText(f->Over) + "/" + std::to_string(f->Under);
}

// Dereferences the quotient unchecked, so the operands must have one: no zero divisor, and no
// reduced denominator above the limit.
TFraction F(const char* over, const char* under) { return *Quotient(Dec(over), Dec(under)); }

}  // namespace

TEST(Fraction, QuotientKeepsTheDecimalOverWhatIsPrimeToTen)
{
    struct Case {
        const char* over;
        const char* under;
        const char* fraction;
    };
    // Factors 2 and 5 of the denominator move into the decimal, and only the rest stays below the
    // line: 1/30 becomes 0.1/3, and 1/8 becomes 0.125/1. The sign goes to the numerator.
    // 2147483647 still fits as a denominator, while 2147483659 does not.
    const Case cases[] = {
        {"145", "2", "72.5/1"},
        {"6", "3", "2/1"},
        {"0.3", "3", "0.1/1"},
        {"1", "3", "1/3"},
        {"4", "6", "2/3"},
        {"1", "30", "0.1/3"},
        {"7", "0.5", "14/1"},
        {"1", "8", "0.125/1"},
        {"-1", "4", "-0.25/1"},
        {"1", "-4", "-0.25/1"},
        {"-2", "-3", "2/3"},
        {"0", "7", "0/1"},
        {"1", "0", "none"},
        {"0", "0", "none"},
        {"1", "2147483647", "1/2147483647"},
        {"1", "2147483659", "none"},
        // Reduced against the numerator first, so the same value fits.
        {"2147483659", "2147483659", "1/1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(Quotient(Dec(c.over), Dec(c.under))), c.fraction) << c.over << " / " << c.under;
}

TEST(Fraction, ArithmeticIsExact)
{
    // 1/6 is held as 0.5/3, so the sum is 1.5/3, which reduces to 0.5/1.
    EXPECT_EQ(Text(Add(F("1", "3"), F("1", "6"))), "0.5/1");
    EXPECT_EQ(Text(Subtract(F("1", "3"), F("1", "3"))), "0/1");
    EXPECT_EQ(Text(Subtract(F("170.1", "1"), F("457", "3"))), "53.3/3");  // 170.1 - 152.333...
    // Over the common denominator 21 this is -3/21 + 7/21.
    EXPECT_EQ(Text(Add(F("-1", "7"), F("1", "3"))), "4/21");
    EXPECT_EQ(Text(Half(F("1", "3"))), "0.5/3");  // 1/6
    EXPECT_EQ(Text(Half(F("145", "1"))), "72.5/1");
    EXPECT_EQ(Text(OneAndAHalf(F("1", "3"))), "0.5/1");
    EXPECT_EQ(Text(OneAndAHalf(F("2", "7"))), "3/7");
    // Denominators whose product passes the limit.
    EXPECT_EQ(Text(Add(F("1", "2147483647"), F("1", "3"))), "none");
}

TEST(Fraction, CompareAndRounding)
{
    EXPECT_EQ(Compare(F("1", "3"), FractionOf(Dec("0.33"))), 1);
    EXPECT_EQ(Compare(F("1", "3"), FractionOf(Dec("0.34"))), -1);
    EXPECT_EQ(Compare(F("-1", "3"), FractionOf(Dec("-0.33"))), -1);
    EXPECT_TRUE(F("145", "2") == FractionOf(Dec("72.50")));
    EXPECT_TRUE(F("2", "6") == F("1", "3"));
    // Thirty-six digits of 0.333... still differ from one third, so equality must not go through a
    // rounded value.
    EXPECT_FALSE(F("1", "3") == FractionOf(Dec("0.333333333333333333333333333333333333")));

    struct Case {
        const char* over;
        const char* under;
        const char* shown;
    };
    // Halves round away from zero on both sides: 1/8 is 0.125 and gives 0.13, and -1/8 gives
    // -0.13. 1.005 is an exact decimal tie here and gives 1.01, whereas the double 1.005 lies
    // below the tie.
    const Case cases[] = {
        {"1", "3", "0.33"},   {"2", "3", "0.67"}, {"-2", "3", "-0.67"},   {"1", "8", "0.13"},   {"-1", "8", "-0.13"},
        {"1", "200", "0.01"}, {"-1", "300", "0"}, {"457", "3", "152.33"}, {"145", "2", "72.5"}, {"1.005", "1", "1.01"},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundHalfUp2(F(c.over, c.under)), Dec(c.shown)) << c.over << "/" << c.under;
}
