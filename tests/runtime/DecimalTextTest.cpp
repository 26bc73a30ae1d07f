// The program's own decimal conversions against the C and C++ libraries of
// the desktop, which they stand in for in every build: printf's "%.<n>e"
// digits, std::to_chars' shortest text and strtold's reading.
#include "runtime/DecimalDigits.h"
#include "runtime/DecimalReading.h"
#include "runtime/Format.h"

#include "runtime/LongDoubleBits.h"
#include "shared/ExactDecimal.h"
#include "shared/Random64.h"
#include "support/ErrorMessage.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <vector>

namespace {

double FromBits(std::uint64_t bits)
{
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::string Hex(double d)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%a", d);
    return buffer;
}

// Finite nonzero doubles of every kind: any bit pattern, short decimals,
// whole numbers, powers of two and ten with their neighbours (where the
// rounding interval is lopsided or a digit carries), denormals, the ends.
std::vector<double> TestDoubles(std::uint64_t seed, int count)
{
    Random64 random(seed);
    std::vector<double> values;
    for (int e = -1074; e <= 1023; ++e) {
        const double p = std::ldexp(1.0, e);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY)});
    }
    for (int e = -323; e <= 308; ++e) {
        const double p = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY)});
    }
    values.insert(values.end(), {DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 0.1, 0.3, 2.675, 1.005, 9007199254740993.0, 1e23});
    std::erase(values, 0.0);  // the denormal 2^-1074's lower neighbour
    while (static_cast<int>(values.size()) < count) {
        double d = 0;
        switch (random.Below(4)) {
        case 0: d = FromBits(random.Next() & ~(std::uint64_t{1} << 63)); break;
        case 1:
            d = static_cast<double>(random.Between(1, 99999999)) / std::pow(10.0, static_cast<double>(random.Below(9)));
            break;
        case 2: d = static_cast<double>(random.Next() >> random.Below(64)); break;
        default:
            d = FromBits((random.Next() >> 12) | (static_cast<std::uint64_t>(random.Between(1, 2046)) << 52));
            break;
        }
        if (std::isfinite(d) && d != 0) values.push_back(random.OneIn(2) ? d : -d);
    }
    return values;
}

// The C library's "%.<count-1>e" as a DecimalNumber.
DecimalNumber PrintfDigits(double value, int count)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, std::fabs(value));
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    return {std::stoull(digits), std::atoi(p + 1) - (count - 1)};
}

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

long double LibraryRead(const std::string& text) { return strtold_l(text.c_str(), nullptr, CLocale()); }

// "<digits>e<exponent>" split for DecimalToExtended.
SoftExtended ProgramRead(const std::string& text)
{
    const std::size_t e = text.find('e');
    const bool negative = text[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    return DecimalToExtended(negative, std::string_view(text).substr(start, e - start), std::stoll(text.substr(e + 1)));
}

// Decimal texts where the extended reading is hardest: exact midpoints
// between neighbours of the 80-bit format and between doubles (the reading's
// second rounding), each also a hair above and below; long digit strings;
// exponents at the ends of both ranges.
std::vector<std::string> HardDecimalTexts(std::uint64_t seed, int count)
{
    Random64 random(seed);
    std::vector<std::string> texts;
    while (static_cast<int>(texts.size()) < count) {
        const bool extendedMidpoint = random.OneIn(2);
        const int exponent =
            static_cast<int>(random.OneIn(8) ? random.Between(-1150, 1100) : random.Between(-130, 130));
        std::string text;
        if (extendedMidpoint) {
            // (2S + 1) * 2^(exponent - 64) for a 64-bit significand S:
            // halfway between S and S + 1 units of its last bit.
            BigUnsigned twice(random.Next() | (std::uint64_t{1} << 63));
            twice.ShiftLeft(1);
            twice.AddSmall(1);
            text = ExactDecimalText(twice, exponent - 64);
        } else {
            // Halfway between two doubles: (2m + 1) * 2^(exponent - 53).
            const std::uint64_t m = (random.Next() >> 11) | (std::uint64_t{1} << 52);
            text = ExactDecimalText(2 * m + 1, exponent - 53);
        }
        const std::size_t e = text.find('e');
        std::string digits = text.substr(0, e);
        long long exp10 = std::stoll(text.substr(e + 1));
        switch (random.Below(4)) {
        case 0: break;  // exactly halfway
        case 1:         // a hair above
            digits += "0000000000001";
            exp10 -= 13;
            break;
        case 2:  // above by a digit past the 1200th
            digits += std::string(1300, '0') + "1";
            exp10 -= 1301;
            break;
        default: {  // a hair below: ...d000 -> ...(d-1)999...9
            std::size_t last = digits.size() - 1;
            while (digits[last] == '0') --last;
            exp10 += static_cast<long long>(digits.size() - last - 1);
            digits.erase(last + 1);
            --digits[last];
            digits += "9999999999999";
            exp10 -= 13;
            break;
        }
        }
        texts.push_back((random.OneIn(2) ? "-" : "") + digits + "e" + std::to_string(exp10));
    }
    // Random digits and exponents: as short as typed numbers, long, very long.
    while (static_cast<int>(texts.size()) < 2 * count) {
        const bool typed = random.OneIn(3);
        const int length = static_cast<int>(typed              ? random.Between(1, 19)
                                            : random.OneIn(50) ? random.Between(700, 1400)
                                                               : random.Between(1, 40));
        std::string digits;
        for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + random.Below(10));
        const long long exp10 = typed              ? random.Between(-19, 20)
                                : random.OneIn(10) ? random.Between(-5000, 5000)
                                                   : random.Between(-340, 330);
        texts.push_back(digits + "e" + std::to_string(exp10));
    }
    return texts;
}

}  // namespace

TEST(RoundToDigits, GivesPrintfsExactDigits)
{
    for (const int count : {1, 2, 15, 17, 18, 19}) {
        for (const double d : TestDoubles(10 + static_cast<std::uint64_t>(count), 60000)) {
            const DecimalNumber expected = PrintfDigits(d, count);
            const DecimalNumber got = RoundToDigits(d, count);
            ASSERT_TRUE(got.Significand == expected.Significand && got.Exponent == expected.Exponent)
                << Hex(d) << " to " << count << " digits: " << expected.Significand << "e" << expected.Exponent
                << ", not " << got.Significand << "e" << got.Exponent;
        }
    }
}

// Ties at the 18th digit occur only for exact decimal values with more
// digits: the binary fractions 2^-k. printf rounds them to even.
TEST(RoundToDigits, TiesGoToTheEvenDigit)
{
    for (int k = 55; k <= 80; ++k) {
        const double d = std::ldexp(1.0, -k) * 3;
        const DecimalNumber expected = PrintfDigits(d, 18);
        const DecimalNumber got = RoundToDigits(d, 18);
        EXPECT_EQ(got.Significand, expected.Significand) << k;
        EXPECT_EQ(got.Exponent, expected.Exponent) << k;
    }
}

TEST(ShortestText, IsWhatToCharsWrites)
{
    for (const double d : TestDoubles(20, 400000)) {
        char buffer[400];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, d).ptr;
        ASSERT_EQ(ShortestText(d), std::string(buffer, end)) << Hex(d);
    }
    EXPECT_EQ(ShortestText(0.0), "0");
    EXPECT_EQ(ShortestText(-0.0), "-0");
    EXPECT_EQ(ShortestText(INFINITY), "inf");
    EXPECT_EQ(ShortestText(-INFINITY), "-inf");
    EXPECT_EQ(ShortestText(NAN), "nan");
}

// The 80-bit value itself, not only the double it becomes, is strtold's.
TEST(DecimalToExtended, RoundsLikeStrtold)
{
    for (const std::string& text : HardDecimalTexts(30, 60000)) {
        const long double expected = LibraryRead(text);
        const SoftExtended got = ProgramRead(text);
        ASSERT_TRUE(SameValue(got, expected)) << text;
    }
}

// The whole reading: text checks, blanks, sign, point, exponent, both
// roundings and the overflow error.
TEST(StrToFloat, ReadsWhatStrtoldReadsRoundedToDouble)
{
    Random64 random(40);
    std::vector<std::string> texts = {"0.1",
                                      "1e-400",
                                      "1.8e308",
                                      "1.7976931348623158e308",
                                      "4.9e-324",
                                      "2.4703282292062328e-324",
                                      "2.4703282292062327e-324",
                                      " 00012.50 ",
                                      "-0",
                                      "1e99999999999999999999",
                                      "1e-99999999999999999999",
                                      "0e99999999999"};
    for (const std::string& hard : HardDecimalTexts(41, 5000)) {
        const std::size_t e = hard.find('e');
        std::string text = hard.substr(0, e);
        const long long exp10 = std::stoll(hard.substr(e + 1));
        // Move the point into the digits, and write the rest as an exponent.
        const std::size_t digits = text.size() - (text[0] == '-' ? 1 : 0);
        const auto point = static_cast<std::size_t>(random.Below(std::min<std::size_t>(digits, 30) + 1));
        text.insert(text.size() - point, ".");
        texts.push_back(text + "E" + std::to_string(exp10 + static_cast<long long>(point)));
    }
    for (const std::string& text : texts) {
        std::string expected;
        const long double l = LibraryRead(text);
        const double d = static_cast<double>(l);
        if (std::isinf(d)) {
            expected = "浮動小数点数のオーバーフロー";
        } else {
            expected = Hex(d);
        }
        std::string got;
        const std::string error = ErrorMessageOf([&] { got = Hex(StrToFloat(text)); });
        EXPECT_EQ(error == NoError ? got : error, expected) << text.substr(0, 80);
    }
}
