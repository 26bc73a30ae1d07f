#pragma once
// The exact decimal text of a binary fraction, for inputs that sit exactly on
// (or next to) a rounding boundary of the number readers.
#include "runtime/BigUnsigned.h"

#include <cstdint>
#include <string>

// The decimal digits of a big integer.
inline std::string DecimalDigitsOf(BigUnsigned value)
{
    if (value.IsZero()) return "0";
    std::string reversed;
    while (!value.IsZero()) {
        std::uint32_t chunk = value.DivideSmall(1000000000);
        for (int i = 0; i < 9; ++i) {
            reversed += static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
    return std::string(reversed.rbegin(), reversed.rend());
}

// value * 2^exponent written out exactly, as "<digits>e<decimal exponent>"
// (for a negative exponent: value * 5^-exponent * 10^exponent).
inline std::string ExactDecimalText(BigUnsigned value, int exponent)
{
    if (exponent >= 0) {
        value.ShiftLeft(exponent);
        return DecimalDigitsOf(value) + "e0";
    }
    value.MultiplyPow5(-exponent);
    return DecimalDigitsOf(value) + "e" + std::to_string(exponent);
}

inline std::string ExactDecimalText(std::uint64_t mantissa, int exponent)
{
    return ExactDecimalText(BigUnsigned(mantissa), exponent);
}
