/*
 * Checks number formatting and parsing in both directions: doubles to two fixed decimals, integers
 * to padded text, doubles to their general text form, and text back to doubles. Most tests walk a
 * table of inputs and exact expected results, and print the input when a row fails. Padding is
 * part of the expected text, so a change in width handling shows up as well as a change in digits.
 * Parsing failures go through one helper that returns the error message for comparison.
 */
#include "runtime/Format.h"
#include "runtime/TovariError.h"

#include "support/ErrorMessage.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace {

// The text includes the leading blanks, and the width is a minimum: a longer number is written
// whole.
struct FixedCase {
    double value;
    int width;
    const char* text;
};

struct FloatTextCase {
    double value;
    const char* text;
};

struct ParseCase {
    const char* text;
    double value;
};

// Runs the parser only for its error message, and the parsed value is dropped.
std::string ErrorOf(const std::string& text)
{
    return ErrorMessageOf([&] { StrToFloat(text); });
}

}  // namespace

// Rounding works on the first 18 significant digits of the exact binary
// value, then half away from zero at the second decimal.
TEST(FormatFixed2, RoundsEighteenDigitExpansionHalfAwayFromZero)
{
    const FixedCase cases[] = {
        {0.125, 4, "0.13"},  // exact tie: away from zero
        {-0.125, 4, "-0.13"},
        {2.675, 4, "2.67"},         // 2.67499999999999982...: below the tie
        {1.005, 4, "1.00"},         // 1.00499999999999989...
        {1000.005, 8, " 1000.01"},  // 1000.004999999999995...: 18 digits give 1000.00500000000000
        {0.005, 4, "0.01"},         // 5.00000000000000010e-3
        {0.0049, 4, "0.00"},
        // Below 0.001 the first significant digit lies past the rounding
        // digit: however large, it rounds nothing up.
        {0.0007, 4, "0.00"},
        {0.00095, 8, "    0.00"},
        {9e-10, 4, "0.00"},
        {9.999, 4, "10.00"},  // carry into a new digit
        {123.9, 8, "  123.90"},
        {-123.9, 8, " -123.90"},
        {0, 8, "    0.00"},
        {1e20, 4, "100000000000000000000.00"},
        {123456789012345678.0, 8, "123456789012345680.00"},  // 18 digits, then zeros
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed2(c.value, c.width), c.text) << c.value;
}

TEST(FormatFixed2, ShowsNoMinusSignWhenTheRoundedValueIsZero)
{
    // The sign depends on the rounded digits, not on the input: -0.004999 rounds to zero and loses
    // its minus, while -0.005 becomes -0.01 and keeps it.
    EXPECT_EQ(FormatFixed2(-0.001, 4), "0.00");
    EXPECT_EQ(FormatFixed2(-0.0, 8), "    0.00");
    EXPECT_EQ(FormatFixed2(-0.004999, 4), "0.00");
    EXPECT_EQ(FormatFixed2(-0.005, 4), "-0.01");
    EXPECT_EQ(FormatFixed2(-0.0006, 4), "0.00");
    EXPECT_EQ(FormatFixed2(-0.0009, 8), "    0.00");
}

TEST(FormatFixed2, IsNeverCut)
{
    EXPECT_EQ(FormatFixed2(-12345.678, 4), "-12345.68");
    // The largest double has 309 digits before the point, then the point and two decimals: 312
    // characters, far beyond the width of 8.
    EXPECT_EQ(FormatFixed2(DBL_MAX, 8).size(), 309u + 3u);
    EXPECT_EQ(FormatFixed2(1.5, 0), "1.50");
}

TEST(FormatFixed2, WritesNonFiniteValuesAsWords)
{
    // The words are right-aligned like numbers: INF gets five blanks to fill 8, and -INF fills 4
    // exactly.
    EXPECT_EQ(FormatFixed2(std::numeric_limits<double>::infinity(), 8), "     INF");
    EXPECT_EQ(FormatFixed2(-std::numeric_limits<double>::infinity(), 4), "-INF");
    EXPECT_EQ(FormatFixed2(std::numeric_limits<double>::quiet_NaN(), 4), " NAN");
}

TEST(FormatInt, RightAlignsWithoutCutting)
{
    EXPECT_EQ(FormatInt(2, 5), "    2");
    EXPECT_EQ(FormatInt(-5, 5), "   -5");
    EXPECT_EQ(FormatInt(12345, 5), "12345");
    EXPECT_EQ(FormatInt(123456, 5), "123456");
    // The second number has 11 characters, so it overruns its width of 6 and gets no blank before
    // it; adjoining columns then touch.
    EXPECT_EQ(FormatInt(0, 6) + FormatInt(-2147483648LL, 6), "     0-2147483648");
}

TEST(FloatToStr, FifteenDigitsFixedOrExponent)
{
    // Values keep at most 15 significant digits and drop trailing zeros, so 0.1 + 0.2 reads 0.3.
    // In these rows 1e-4 is still fixed and 1e-5 takes an exponent; at the upper end 1e15 is the
    // first to take one. The form is chosen after rounding.
    const FloatTextCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-7.25, "-7.25"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {1e-4, "0.0001"},
        {-1.5e-4, "-0.00015"},
        {1.5e-5, "1.5E-5"},
        {1e-5, "1E-5"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {-2e15, "-2E15"},
        {1e20, "1E20"},
        {999999999999999.9, "1E15"},  // rounds up into the exponent form
        {123456789012345678.0, "1.23456789012346E17"},
        {DBL_MAX, "1.79769313486232E308"},
        {5e-324, "4.94065645841247E-324"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
}

TEST(StrToFloat, AcceptsBlanksSignOnePointAndExponent)
{
    // The long row is 17976931348623157 followed by zeros to 309 digits. It lies slightly below
    // DBL_MAX, so it must round to that value and not overflow.
    const ParseCase cases[] = {
        {"1", 1.0},
        {"  1.5  ", 1.5},
        {"-2", -2.0},
        {"+3", 3.0},
        {"1.", 1.0},
        {".5", 0.5},
        {"1e3", 1000.0},
        {"1E+3", 1000.0},
        {"2.5e-3", 0.0025},
        {"0.1", 0.1},
        {"1e-400", 0.0},  // below the smallest double: quietly zero
        {"179769313486231570000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000",
         DBL_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
    // Since -0.0 == 0.0, equality would miss a lost sign; the sign bit is tested instead.
    EXPECT_TRUE(std::signbit(StrToFloat(" -0.0 ")));
}

TEST(StrToFloat, RefusesAnyOtherTextNamingIt)
{
    EXPECT_EQ(ErrorOf("abc"), "'abc' は浮動小数点数ではありません");
    // The parser is stricter than strtod, which takes hexadecimal, inf, nan and a leading tab.
    // Only the space counts as a blank, and a sign, a point or an exponent mark needs digits with
    // it.
    const char* refused[] = {"",    " ",   ".",   "-",   "+.",   "e5",  "1e",  "1e+", "1.2.3",
                             "1,5", "1 2", "\t1", "1\t", "0x10", "inf", "nan", "１"};
    for (const char* text : refused)
        EXPECT_EQ(ErrorOf(text), "'" + std::string(text) + "' は浮動小数点数ではありません") << text;
}

// A number beyond the double range is a number all the same: storing it
// overflows, as every other double result does.
TEST(StrToFloat, OverflowsBeyondTheDoubleRange)
{
    // 1e400 still fits the extended type but no double, while -1e5000 exceeds both; the message is
    // the same. 1.8e308 lies just above DBL_MAX, about 1.798e308.
    EXPECT_EQ(ErrorOf("1e400"), "浮動小数点数のオーバーフロー");
    EXPECT_EQ(ErrorOf("-1e5000"), "浮動小数点数のオーバーフロー");
    EXPECT_EQ(ErrorOf("1.8e308"), "浮動小数点数のオーバーフロー");
}
