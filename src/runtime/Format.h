#pragma once
// The number texts of the program.
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>

// "%<width>.2f": the value expanded to 18 significant digits, rounded half
// away from zero at the second decimal, no minus sign when the rounded value
// is zero, right-aligned with blanks in at least `width` characters, never cut.
// FormatFixed2(0.125, 4) == "0.13".
std::string FormatFixed2(double value, int width);

// "%<width>d": right-aligned in at least `width` characters, never cut.
std::string FormatInt(std::int64_t value, int width);

// The shortest text of a double: 15 significant digits, trailing zeros
// dropped, fixed notation for magnitudes from 1e-4 to below 1e15, otherwise
// mantissa, "E" and the exponent (minus sign only when negative): "1E20".
std::string FloatToStr(double value);

// The shortest text that reads back as the same double, as std::to_chars
// writes it without a format: the fewest significant digits (of those the
// nearest to the value), in fixed notation or with an exponent ("1e+05",
// "1.5e-07"), whichever is shorter, fixed on a tie; a whole number in fixed
// notation with all its digits ("12345678901234567168"). "inf", "-inf",
// "nan" for the values without digits. Independent of the locale.
std::string ShortestText(double value);

// Text to double: optional blanks, sign, digits with at most one ".",
// optional exponent, optional trailing blanks, nothing else. Any other text
// raises "'<text>' は浮動小数点数ではありません". Texts are UTF-8.
double StrToFloat(const std::string& text);

// The same text read exactly: the decimal that is written (beyond 38
// significant digits rounded half to even); the same errors, and 0 where
// StrToFloat gives 0.
TDecimal StrToDecimal(const std::string& text);
