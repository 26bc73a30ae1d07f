#pragma once
// Decimal text to the extended format, correctly rounded: what the desktop's
// strtold gives, computed with integer arithmetic so that every build reads
// the same value.
#include "runtime/SoftExtended.h"

#include <cstdint>
#include <string_view>

// ±digits * 10^exponent10 rounded once to the nearest value of the 80-bit
// extended format (64-bit significand, ties to even); beyond its range
// infinity, below half its smallest denormal zero. `digits` holds ASCII
// digits only, any number of them.
SoftExtended DecimalToExtended(bool negative, std::string_view digits, std::int64_t exponent10);
