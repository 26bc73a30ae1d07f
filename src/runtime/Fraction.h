#pragma once
// An exact fraction of decimals: Over / Under, what a student writes as
// 145/2 or works out from such a number. Under is a whole number prime to
// 10 and at most kFractionUnderLimit: the factors 2 and 5 of a denominator
// go into Over, which stays a decimal, so a value that is a decimal has
// Under 1 (145/2 is 72.5 / 1, 6/3 is 2 / 1, 1/3 stays 1 / 3).
#include "runtime/Decimal.h"

#include <cstdint>
#include <optional>

inline constexpr std::int64_t kFractionUnderLimit = 2147483647;  // a factor MultiplySmall takes

struct TFraction {
    TDecimal Over;
    std::int64_t Under = 1;

    bool IsDecimal() const { return Under == 1; }
};

inline TFraction FractionOf(const TDecimal& value) { return {value, 1}; }

// over / under; none when under is 0 or its part prime to 10 (reduced
// against over) exceeds kFractionUnderLimit.
std::optional<TFraction> Quotient(const TDecimal& over, const TDecimal& under);

// -1, 0, 1.
int Compare(const TFraction& a, const TFraction& b);
inline bool operator==(const TFraction& a, const TFraction& b) { return Compare(a, b) == 0; }
inline bool operator<(const TFraction& a, const TFraction& b) { return Compare(a, b) < 0; }

// Sums and differences; none when the denominator would exceed the limit.
std::optional<TFraction> Add(const TFraction& a, const TFraction& b);
std::optional<TFraction> Subtract(const TFraction& a, const TFraction& b);
// a / 2 and a × 3/2, exact.
TFraction Half(const TFraction& a);
TFraction OneAndAHalf(const TFraction& a);

// The value rounded half away from zero at two decimals: what the program
// shows of it.
TDecimal RoundHalfUp2(const TFraction& a);
