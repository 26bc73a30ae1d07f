#pragma once
// An exact decimal number: ±Magnitude × 10^Exponent. Every value a student
// can work out by hand from written decimals (sums, differences, halves,
// quarters, one and a half times) is such a number, so deciding and rounding
// them here gives what arithmetic on paper gives, where a binary double lies
// a little beside the decimal.
//
// Exact while the magnitude fits 38 digits. A result that would need more
// (only for absurd spans such as 1e300 beside 1e-300) keeps 38 significant
// digits: a sum rounds the smaller operand half to even at the place of the
// larger one's 38th digit, then rounds the sum the same way.
#include "runtime/Wide.h"

#include <cstdint>
#include <string>
#include <string_view>

struct TDecimal {
    U128 Magnitude = 0;  // below 10^38
    std::int32_t Exponent = 0;
    bool Negative = false;

    bool IsZero() const { return Magnitude == 0; }
};

// significand × 10^exponent.
TDecimal DecimalOf(std::int64_t significand, std::int32_t exponent);

// The shortest decimal that reads back as `value` (runtime/DecimalDigits
// ShortestDigits); 0 for 0. `value` finite.
TDecimal DecimalOfDouble(double value);

// ±digits × 10^exponent10, `digits` ASCII digits only (any number of them;
// beyond 38 significant ones rounded half to even).
TDecimal DecimalFromDigits(bool negative, std::string_view digits, std::int64_t exponent10);

// -1, 0, 1; a zero equals a zero of either sign.
int Compare(const TDecimal& a, const TDecimal& b);
inline bool operator==(const TDecimal& a, const TDecimal& b) { return Compare(a, b) == 0; }
inline bool operator<(const TDecimal& a, const TDecimal& b) { return Compare(a, b) < 0; }

TDecimal Negated(const TDecimal& a);
TDecimal Add(const TDecimal& a, const TDecimal& b);
TDecimal Subtract(const TDecimal& a, const TDecimal& b);
// a × factor, factor any 32-bit integer (a frequency, a weight, a multiple).
TDecimal MultiplySmall(const TDecimal& a, std::int64_t factor);
// a / 2, a / 4 and a × 3/2, exact in decimals: × 5, × 25, × 15 and the
// point moved.
TDecimal Half(const TDecimal& a);
TDecimal Quarter(const TDecimal& a);
TDecimal OneAndAHalf(const TDecimal& a);

// a rounded half away from zero at `decimals` decimals (the way textbooks
// round): the result's Exponent is -decimals, or larger when a needs no
// rounding.
TDecimal RoundHalfUp(const TDecimal& a, int decimals);

// sum / count rounded half away from zero at two decimals, exactly (the
// mean). A count of 0 raises what the division of doubles raises:
// "0 による浮動小数点数除算", or "不正な浮動小数点数演算命令" for 0 / 0.
TDecimal QuotientRounded2(const TDecimal& sum, std::int64_t count);

// a / b rounded to the nearest whole number, ties to the even one (b not
// 0): the class of a value. False when it lies beyond the 64-bit range.
bool RoundedQuotient(const TDecimal& a, const TDecimal& b, std::int64_t& quotient);

// Whether a has more decimals than `decimals` (trailing zeros not counted).
bool HasMoreDecimals(const TDecimal& a, int decimals);

// "%<width>.2f" of the exact value: rounded half away from zero at the
// second decimal, no minus sign when the rounded value is 0, right-aligned
// with blanks in at least `width` characters, never cut.
std::string FixedText2(const TDecimal& a, int width);

// All the digits of the exact value, without trailing zeros after the point
// ("150.525", "-3", "0.001").
std::string ExactText(const TDecimal& a);
