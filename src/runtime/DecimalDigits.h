#pragma once
// Decimal digits of a double, computed exactly from its binary value with
// integer arithmetic: the same digits in every build, without the C
// library's printf or the standard library's floating-point to_chars.
#include <cstdint>

// A positive decimal number: Significand * 10^Exponent.
struct DecimalNumber {
    std::uint64_t Significand = 0;
    std::int32_t Exponent = 0;
};

// |value| rounded to `count` significant digits (1 <= count <= 19) from its
// exact binary value, ties to even, as printf's "%.<count-1>e" gives them:
// 10^(count-1) <= Significand < 10^count. `value` finite and not zero.
DecimalNumber RoundToDigits(double value, int count);

// The fewest significant digits that read back as |value| (the nearest
// double, ties to even), and of those the nearest to |value| (ties to even);
// no trailing zeros. The digits std::to_chars writes for the shortest text.
// `value` finite and not zero.
DecimalNumber ShortestDigits(double value);

// |value| as a whole number, for a whole `value` below 2^128 in magnitude.
unsigned __int128 WholeValue(double value);
