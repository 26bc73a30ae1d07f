#pragma once
// Exact decimals in tests: written as text, printed as their digits.
#include "runtime/Decimal.h"
#include "runtime/Format.h"

#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const TDecimal& d, std::ostream* os) { *os << ExactText(d); }

// The decimal a text writes: Dec("150.525").
inline TDecimal Dec(const std::string& text) { return StrToDecimal(text); }

// The decimals of numbers written in a test as doubles (each the shortest
// decimal of its double, which is the literal as written).
inline std::vector<TDecimal> Decimals(const std::vector<double>& values)
{
    std::vector<TDecimal> decimals;
    for (const double v : values) decimals.push_back(DecimalOfDouble(v));
    return decimals;
}
