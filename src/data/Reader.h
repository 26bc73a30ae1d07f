#pragma once
// Cutting tokens and reading numbers off the front of a memo line.
// Texts are CP932 byte strings; delimiters, "." and digits are ASCII.
#include "runtime/Decimal.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Cuts the next token off Rest into Token. Leading blanks and tabs are
// skipped; a comma standing first belongs to the token; the token ends at a
// blank, tab, comma or the end of the line, and that one delimiter is removed
// too. Token is empty exactly when Rest held only blanks and tabs (Rest is then
// emptied). The scan position is an 8-bit counter: a call that would scan 255
// characters or more raises "整数のオーバーフロー" and leaves both unchanged.
void NextToken(std::string& Rest, std::string& Token);

// NextToken on a view: returns the token (a view into Rest's text) and moves
// Rest past it and its delimiter; the same rules and the same error, which
// leaves Rest unchanged. The data reader cuts its lines this way, without
// copying them.
std::string_view CutToken(std::string_view& Rest);

// Reads the longest prefix [blanks/tabs][sign][digits]["." digits]
// [(E|e)[sign][digits]] off S, removes it, and returns its value (0 when it
// holds no digit; -0 after a lone "-"). Each step is rounded once to double
// from extended precision.
double TakeNumber(std::string& S);

// The value TakeNumber would read off the front of S, leaving S alone.
double NumberAtFront(std::string_view S);

// A number as read: the double (each step rounded as above) and the decimal
// that was written, ExactSignificand x 10^ExactExponent. More than 18
// significant digits (trailing zeros counted) keep none (ExactExponent
// kExactFromValue): the shortest decimal of the double stands for them; a
// number that reads as 0 ("1e-400") is 0 exactly.
inline constexpr std::int32_t kExactFromValue = std::numeric_limits<std::int32_t>::min();

struct TNumberReading {
    double Value = 0;
    std::int64_t ExactSignificand = 0;
    std::int32_t ExactExponent = kExactFromValue;

    TDecimal Exact() const
    {
        return ExactExponent == kExactFromValue ? DecimalOfDouble(Value) : DecimalOf(ExactSignificand, ExactExponent);
    }
};

// The same for a value and its exact decimal, keeping the decimal when its
// significand fits 18 digits.
TNumberReading ReadingOf(double value, const TDecimal& exact);

// The number NumberAtFront reads, with its exact value.
TNumberReading ReadingAtFront(std::string_view S);
