#include "runtime/Fraction.h"

namespace {

U128 CommonDivisor(U128 a, U128 b)
{
    while (b != 0) {
        const U128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// over / under with under ≥ 1 and prime to 10, reduced; none beyond the limit.
std::optional<TFraction> Reduced(TDecimal over, U128 under)
{
    if (over.IsZero()) return TFraction{over, 1};
    const U128 common = CommonDivisor(over.Magnitude, under);
    over.Magnitude /= common;
    under /= common;
    if (under > static_cast<U128>(kFractionUnderLimit)) return std::nullopt;
    return TFraction{over, static_cast<std::int64_t>(under)};
}

}  // namespace

std::optional<TFraction> Quotient(const TDecimal& over, const TDecimal& under)
{
    if (under.IsZero()) return std::nullopt;
    // over / (±M × 10^E) = (±over × 10^-E) / M, and each factor 2 or 5 of M
    // a half or a fifth of the decimal over it.
    TDecimal top = under.Negative ? Negated(over) : over;
    top.Exponent -= under.Exponent;
    U128 rest = under.Magnitude;
    while (rest % 2 == 0) {
        top = Half(top);
        rest /= 2;
    }
    while (rest % 5 == 0) {
        top = MultiplySmall(top, 2);
        --top.Exponent;
        rest /= 5;
    }
    return Reduced(top, rest);
}

int Compare(const TFraction& a, const TFraction& b)
{
    return Compare(MultiplySmall(a.Over, b.Under), MultiplySmall(b.Over, a.Under));
}

std::optional<TFraction> Add(const TFraction& a, const TFraction& b)
{
    const TDecimal over = Add(MultiplySmall(a.Over, b.Under), MultiplySmall(b.Over, a.Under));
    return Reduced(over, static_cast<U128>(a.Under) * static_cast<U128>(b.Under));
}

std::optional<TFraction> Subtract(const TFraction& a, const TFraction& b) { return Add(a, {Negated(b.Over), b.Under}); }

// A factor 3 of the product may cancel against Under; reducing never makes
// Under larger.
TFraction Half(const TFraction& a) { return *Reduced(Half(a.Over), static_cast<U128>(a.Under)); }

TFraction OneAndAHalf(const TFraction& a) { return *Reduced(OneAndAHalf(a.Over), static_cast<U128>(a.Under)); }

TDecimal RoundHalfUp2(const TFraction& a) { return QuotientRounded2(a.Over, a.Under); }
