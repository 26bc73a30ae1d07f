/*
 * Pins down the number reader at byte level: NextToken cuts one entry off the front of a line, and
 * TakeNumber reads a number off the front of a text. Both shorten the string they are given, so
 * the tests work on copies and check the remainder as well as the result. The numeric tests
 * compare doubles exactly, because the rounding after each step is part of the expected behaviour.
 * Error cases compare the message that ErrorMessageOf returns.
 */
#include "data/Reader.h"
#include "runtime/TovariError.h"

#include "support/ErrorMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Compared with the raised messages as whole strings, so a change of wording there fails these
// tests.
const std::string IntOverflow = "整数のオーバーフロー";
const std::string FloatOverflow = "浮動小数点数のオーバーフロー";

struct TokenCase {
    std::string rest;
    std::string token;
    std::string restAfter;
};

struct NumberCase {
    std::string text;
    double value;
    std::string textAfter;
};

// The value that reading `digits` and dividing by ten `times` times gives,
// each division rounded to double: how the reader scales a fraction.
double DividedByTen(double digits, int times)
{
    // The quotient is formed in long double and then narrowed, so the rounding to double happens
    // once per division and errors add up as in the reader.
    for (int i = 0; i < times; ++i) digits = static_cast<double>(static_cast<long double>(digits) / 10);
    return digits;
}

}  // namespace

// Leading blanks are skipped, then one delimiter after the token is removed with it. In "1 ,2"
// that delimiter is the blank, so the comma stays and the next call takes ",2" as a single token:
// a comma at the start belongs to the token.
TEST(NextToken, CutsOneTokenAndItsDelimiter)
{
    const TokenCase cases[] = {
        {"134.5 \t75.6", "134.5", "\t75.6"},
        {"\t75.6", "75.6", ""},
        {"1,2", "1", "2"},
        {"1, 2", "1", " 2"},
        {"1 ,2", "1", ",2"},
        {",2", ",2", ""},
        {"1,,2", "1", ",2"},
        {"  7\t\t", "7", "\t"},
        {"\t", "", ""},
        {"", "", ""},
        {" \t \t ", "", ""},
        {",5", ",5", ""},
        {",", ",", ""},
        {"abc,def ghi", "abc", "def ghi"},
        {"\x95\x5C\x81\x40\x82\x50 x", "\x95\x5C\x81\x40\x82\x50", "x"},  // 表, ideographic space, full-width 1
    };
    for (const auto& c : cases) {
        std::string rest = c.rest;
        // A stale value shows that the token is cleared even when nothing is found.
        std::string token = "old";
        NextToken(rest, token);
        EXPECT_EQ(token, c.token) << "rest: [" << c.rest << "]";
        EXPECT_EQ(rest, c.restAfter) << "rest: [" << c.rest << "]";
    }
}

TEST(NextToken, TrailingBlanksNeedOneMoreCallThatFindsNothing)
{
    std::string rest = "1 2  ";
    std::string token;
    NextToken(rest, token);
    EXPECT_EQ(token, "1");
    NextToken(rest, token);
    EXPECT_EQ(token, "2");
    // One of the two trailing blanks went as the delimiter of "2". The other keeps the rest
    // non-empty, so a loop that runs until the rest is empty gets one empty token at the end.
    EXPECT_EQ(rest, " ");
    NextToken(rest, token);
    EXPECT_EQ(token, "");
    EXPECT_EQ(rest, "");
}

// One call scans at most 254 bytes (skipped blanks and the token together).
TEST(NextToken, OneCallScansAtMost254Bytes)
{
    std::string rest(254, '9');
    std::string token;
    NextToken(rest, token);
    EXPECT_EQ(token, std::string(254, '9'));
    EXPECT_EQ(rest, "");

    // 100 blanks and 154 digits make exactly 254 scanned bytes. The blank after them is still
    // removed as delimiter and does not count.
    rest = std::string(100, ' ') + std::string(154, '8') + " rest";
    NextToken(rest, token);
    EXPECT_EQ(token, std::string(154, '8'));
    EXPECT_EQ(rest, "rest");

    rest = std::string(254, ' ');
    NextToken(rest, token);
    EXPECT_EQ(token, "");
    EXPECT_EQ(rest, "");
}

TEST(NextToken, ScanOf255BytesOverflowsAndLeavesBothUnchanged)
{
    // Blanks count towards the limit too: 200 of them and 55 digits make 255. The error must come
    // before either string is changed.
    const std::string cases[] = {
        std::string(255, '9'), std::string(255, '9') + " 1", std::string(200, ' ') + std::string(55, '9'),
        std::string(255, ' '), std::string(300, '\t'),
    };
    for (const auto& line : cases) {
        std::string rest = line;
        std::string token = "old";
        EXPECT_EQ(ErrorMessageOf([&] { NextToken(rest, token); }), IntOverflow) << line.size();
        EXPECT_EQ(rest, line);
        EXPECT_EQ(token, "old");
    }
}

TEST(NextToken, LongLineReadsWhenNoSingleCallScansTooFar)
{
    std::string rest;
    // 500 bytes in all, but each call looks at one short entry. The last comma goes with the last
    // token, so the loop ends without an extra empty one.
    for (int i = 0; i < 100; ++i) rest += "12.5,";
    int tokens = 0;
    std::string token;
    while (!rest.empty()) {
        NextToken(rest, token);
        EXPECT_EQ(token, "12.5");
        ++tokens;
    }
    EXPECT_EQ(tokens, 100);
}

// Leading blanks are consumed even when no number follows, and so is an unfinished exponent: "1e+"
// gives 1 and leaves nothing, "1ex" leaves "x". A text without digits gives 0 and no error.
TEST(TakeNumber, ReadsTheLongestNumberPrefix)
{
    const NumberCase cases[] = {
        {"", 0, ""},
        {"abc", 0, "abc"},
        {" \tabc", 0, "abc"},
        {",5", 0, ",5"},
        {"12abc", 12, "abc"},
        {"-7.25", -7.25, ""},
        {".5", 0.5, ""},
        {"5.", 5, ""},
        {"1e", 1, ""},
        {"1e+", 1, ""},
        {"1ex", 1, "x"},
        {"e5", 0, ""},
        {"1.2.3", 1.2, ".3"},
        {"1e-400", 0, ""},
        {"+3", 3, ""},
        {"  42  ", 42, "  "},
        {"1E3", 1000, ""},
        {"2.5E+2x", 250, "x"},
        {"12,5", 12, ",5"},
        {"0." + std::string(400, '0') + "1e400", 0.1, ""},  // 401 fraction digits, taken back by the exponent
        {"\x82\x50\x82\x51", 0, "\x82\x50\x82\x51"},        // full-width digits are no digits
    };
    for (const auto& c : cases) {
        std::string s = c.text;
        EXPECT_EQ(TakeNumber(s), c.value) << "[" << c.text << "]";
        EXPECT_EQ(s, c.textAfter) << "[" << c.text << "]";
    }
}

TEST(TakeNumber, MinusWithoutDigitsGivesNegativeZero)
{
    const NumberCase cases[] = {{"-", 0, ""}, {"- 5", 0, " 5"}, {"-.e", 0, ""}, {"-0e5", 0, ""}};
    for (const auto& c : cases) {
        std::string s = c.text;
        const double v = TakeNumber(s);
        EXPECT_EQ(v, 0.0) << c.text;
        // Needed besides the comparison above, since -0.0 equals 0.0.
        EXPECT_TRUE(std::signbit(v)) << c.text;
        EXPECT_EQ(s, c.textAfter) << c.text;
    }
}

// Each step is rounded to double, so a fraction is the digits divided by ten
// once per fraction digit, not the double nearest to the text.
TEST(TakeNumber, ScalesStepByStepWithRoundingAfterEachStep)
{
    std::string s = "1.07";
    const double v = TakeNumber(s);
    EXPECT_EQ(v, DividedByTen(107, 2));
    EXPECT_NE(v, 1.07) << "1.07 is not read as the nearest double";
    // Dividing 107 by ten twice lands exactly one double below the nearest one to 1.07.
    EXPECT_EQ(v, std::nextafter(1.07, 0.0));

    // The divisions are the fraction digits less the exponent: "2.5e-3" is 25 with 1 + 3 = 4
    // divisions.
    const struct {
        const char* text;
        double digits;
        int divisions;
    } cases[] = {{"2.5e-3", 25, 4}, {"1.23", 123, 2}, {"1.13", 113, 2}, {"-0.001", -1, 3}, {"123e-2", 123, 2}};
    for (const auto& c : cases) {
        std::string t = c.text;
        EXPECT_EQ(TakeNumber(t), DividedByTen(c.digits, c.divisions)) << c.text;
    }
}

// 1e-320 lies below the smallest normal double, about 2.2e-308, but can still be held as a
// subnormal. 1e-330 is too small even for that and becomes zero without an error.
TEST(TakeNumber, UnderflowGoesQuietlyThroughTheSubnormals)
{
    std::string s = "1e-320";
    const double v = TakeNumber(s);
    EXPECT_GT(v, 0.0);
    EXPECT_LT(v, 2.3e-308);
    s = "1e-330";
    EXPECT_EQ(TakeNumber(s), 0.0);
}

// The exponent must fit a signed 32-bit integer, and so must its negation once the fraction digits
// are subtracted. "0.05e-2147483646" has two of them and arrives at -2147483648, whose negation
// does not fit. A zero mantissa stays zero however large the exponent is.
TEST(TakeNumber, RaisesTheErrorsOfItsGuardedSteps)
{
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"1e400", FloatOverflow},
        {"1e309", FloatOverflow},
        {"1" + std::string(309, '0'), FloatOverflow},   // the digits alone pass the largest double
        {"0." + std::string(309, '0') + "1", NoError},  // ... but not when they are worth less
        {"1" + std::string(308, '0') + "." + std::string(10, '0'), FloatOverflow},  // fraction digits count as digits
        {"1e2147483647", FloatOverflow},
        {"1e2147483648", IntOverflow},
        {"1e99999999999", IntOverflow},
        {"5e-2147483648", IntOverflow},
        {"0.5e-2147483647", IntOverflow},  // -2147483647 - 1 fraction digit cannot be negated
        {"5e-2147483647", NoError},
        {"0.05e-2147483646", IntOverflow},
        {"0e2147483647", NoError},
        {"1e308", NoError},
    };
    for (const auto& c : cases) {
        std::string s = c.text;
        // Some texts are over 300 characters long, so the label is cut.
        EXPECT_EQ(ErrorMessageOf([&] { TakeNumber(s); }), c.error) << c.text.substr(0, 40);
    }
}

TEST(TakeNumber, TheSameTextAlwaysGivesTheSameValue)
{
    std::string a = "134.5";
    std::string b = "  134.5xyz";
    EXPECT_EQ(TakeNumber(a), TakeNumber(b));
    EXPECT_EQ(b, "xyz");
}

// Long digit strings, where the accumulator passes 2^53 and each further
// step rounds: the value is the one that multiplying by ten and adding each
// digit in extended precision, rounded to double after every step, gives.
TEST(TakeNumber, LongMantissasRoundAfterEveryDigit)
{
    auto stepwise = [](const std::string& digits, int fractionDigits) {
        double v = 0;
        // For 9007199254740993 the last step lies midway between two doubles and rounds to the
        // even one, 9007199254740992.
        for (const char c : digits) v = static_cast<double>(static_cast<long double>(v) * 10 + (c - '0'));
        return DividedByTen(v, fractionDigits);
    };
    const struct {
        std::string digits;
        int fractionDigits;
    } cases[] = {
        {"9007199254740991", 0},     {"9007199254740993", 0},   {"9007199254740989", 0},
        {"9007199254740999", 0},     {"90071992547409991", 0},  {"900719925474099", 0},
        {"900719925474098", 0},      {"18014398509481985", 0},  {"12345678901234567891", 0},
        {"99999999999999999999", 0}, {"36028797018963971", 0},  {"72057594037927937", 0},
        {"123456789012345678", 3},   {"9007199254740993", 1},   {"98765432109876543210987", 5},
        {"144115188075855877", 0},   {"288230376151711747", 0}, {"576460752303423491", 0},
    };
    for (const auto& c : cases) {
        std::string text = c.digits;
        // Puts the point before the last fractionDigits digits: 9007199254740993 with 1 becomes
        // 900719925474099.3.
        if (c.fractionDigits > 0) text.insert(text.size() - static_cast<std::size_t>(c.fractionDigits), ".");
        for (const std::string sign : {"", "-"}) {
            // The x marks where the number must end, so unread digits would show up in the rest.
            std::string s = sign + text + "x";
            const double expected = stepwise(c.digits, c.fractionDigits);
            EXPECT_EQ(TakeNumber(s), sign.empty() ? expected : -expected) << sign << text;
            EXPECT_EQ(s, "x") << text;
        }
    }
}
