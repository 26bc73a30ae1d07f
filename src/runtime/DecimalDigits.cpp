#include "runtime/DecimalDigits.h"

#include "runtime/BigUnsigned.h"
#include "runtime/Wide.h"

#include <cstring>

namespace {

// What is left below the whole part of an exact quotient.
enum class Rest { Zero, BelowHalf, Half, AboveHalf };

struct Scaled {
    U128 whole;
    Rest rest;
};

Rest Classify(int comparedWithHalf, bool zero)
{
    if (zero) return Rest::Zero;
    return comparedWithHalf < 0 ? Rest::BelowHalf : comparedWithHalf == 0 ? Rest::Half : Rest::AboveHalf;
}

// mantissa * 2^binary * 10^decimal, split into its whole part (below 2^128)
// and the class of what remains. 128-bit arithmetic where it suffices, big
// integers beyond.
Scaled ScaleExactly(std::uint64_t mantissa, int binary, int decimal)
{
    const int mantissaBits = BitLength(mantissa);
    if (decimal >= 0 && decimal <= 38) {
        const U128 power = PowerOfTen(decimal);
        if (mantissaBits + BitLength(power) <= 128) {
            const U128 x = U128{mantissa} * power;
            if (binary >= 0 && BitLength(x) + binary <= 128) return {x << binary, Rest::Zero};
            if (binary < 0 && binary > -128) {
                const int k = -binary;
                const U128 rest = x & ((U128{1} << k) - 1);
                const U128 half = U128{1} << (k - 1);
                return {x >> k, Classify(rest < half ? -1 : rest == half ? 0 : 1, rest == 0)};
            }
        }
    } else if (decimal < 0 && decimal >= -38) {
        const U128 power = PowerOfTen(-decimal);
        const int up = binary > 0 ? binary : 0;
        const int down = binary < 0 ? -binary : 0;
        if (mantissaBits + up <= 127 && BitLength(power) + down <= 127) {
            const U128 numerator = U128{mantissa} << up;
            const U128 denominator = power << down;
            const U128 rest = numerator % denominator;
            const U128 twice = rest << 1;
            return {numerator / denominator, Classify(twice < denominator    ? -1
                                                      : twice == denominator ? 0
                                                                             : 1,
                                                      rest == 0)};
        }
    }

    BigUnsigned numerator(mantissa);
    if (decimal >= 0) {
        numerator.MultiplyPow10(decimal);
        if (binary >= 0) {
            numerator.ShiftLeft(binary);
            return {numerator.Low128(), Rest::Zero};
        }
        const int k = -binary;
        const bool half = numerator.Bit(k - 1);
        const bool below = numerator.AnyBitBelow(k - 1);
        numerator.ShiftRight(k);
        return {numerator.Low128(),
                half ? (below ? Rest::AboveHalf : Rest::Half) : (below ? Rest::BelowHalf : Rest::Zero)};
    }
    BigUnsigned denominator(1);
    denominator.MultiplyPow10(-decimal);
    if (binary >= 0)
        numerator.ShiftLeft(binary);
    else
        denominator.ShiftLeft(-binary);
    const U128 whole = numerator.DivideInto(denominator);
    const bool zero = numerator.IsZero();
    numerator.ShiftLeft(1);
    return {whole, Classify(Compare(numerator, denominator), zero)};
}

// |value| = Mantissa * 2^Binary, the mantissa without its hidden bit for
// denormals.
struct Binary {
    std::uint64_t mantissa;
    int exponent;
    bool lowerGapHalved;  // a power of two above the denormals: the double below is nearer
};

Binary Decompose(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) return {fraction, -1074, false};
    return {fraction | (std::uint64_t{1} << 52), biased - 1075, fraction == 0 && biased > 1};
}

// floor(log10(2) * n) or one less; exact enough to start the search.
int DecimalExponentEstimate(int binaryExponent) { return (binaryExponent * 1233) >> 12; }

std::uint64_t Pow10U64(int n)  // n <= 19
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

}  // namespace

DecimalNumber RoundToDigits(double value, int count)
{
    const Binary b = Decompose(value);
    int leading = DecimalExponentEstimate(BitLength(b.mantissa) - 1 + b.exponent);
    const std::uint64_t low = Pow10U64(count - 1);
    const std::uint64_t high = Pow10U64(count);
    for (;;) {
        const int scale = count - 1 - leading;
        const Scaled s = ScaleExactly(b.mantissa, b.exponent, scale);
        if (s.whole >= high) {
            ++leading;
            continue;
        }
        if (s.whole < low) {
            --leading;
            continue;
        }
        auto digits = static_cast<std::uint64_t>(s.whole);
        if (s.rest == Rest::AboveHalf || (s.rest == Rest::Half && (digits & 1) != 0)) ++digits;
        if (digits == high) return {low, -scale + 1};
        return {digits, -scale};
    }
}

DecimalNumber ShortestDigits(double value)
{
    const Binary b = Decompose(value);
    // The doubles' rounding interval around |value| in quarters of its last
    // bit: the ends belong to it when the mantissa is even (ties to even).
    const bool endsIncluded = (b.mantissa & 1) == 0;
    const std::uint64_t mid = b.mantissa * 4;
    const std::uint64_t upper = mid + 2;
    const std::uint64_t lower = mid - (b.lowerGapHalved ? 1 : 2);
    // Scaled to 18 or 19 digits, enough to tell every double apart.
    const int scale = 17 - DecimalExponentEstimate(BitLength(b.mantissa) - 1 + b.exponent);
    const Scaled lo = ScaleExactly(lower, b.exponent - 2, scale);
    const Scaled v = ScaleExactly(mid, b.exponent - 2, scale);
    const Scaled hi = ScaleExactly(upper, b.exponent - 2, scale);
    const auto loWhole = static_cast<std::uint64_t>(lo.whole);
    const auto vWhole = static_cast<std::uint64_t>(v.whole);
    const auto hiWhole = static_cast<std::uint64_t>(hi.whole);

    // The coarsest grid of 10^drop units that has a point inside the interval.
    for (int drop = 19; drop >= 0; --drop) {
        const std::uint64_t unit = Pow10U64(drop);
        const bool loExact = loWhole % unit == 0 && lo.rest == Rest::Zero;
        const bool hiExact = hiWhole % unit == 0 && hi.rest == Rest::Zero;
        const std::uint64_t first = loWhole / unit + (loExact && endsIncluded ? 0 : 1);
        const std::uint64_t hiFloor = hiWhole / unit;
        if (hiExact && !endsIncluded && hiFloor == 0) continue;
        const std::uint64_t last = hiFloor - (hiExact && !endsIncluded ? 1 : 0);
        if (first > last) continue;
        // |value| rounded to this grid, ties to even, kept inside the interval.
        std::uint64_t nearest = vWhole / unit;
        const std::uint64_t remainder = vWhole % unit;
        bool up;
        if (drop == 0) {
            up = v.rest == Rest::AboveHalf || (v.rest == Rest::Half && (nearest & 1) != 0);
        } else {
            const std::uint64_t half = unit / 2;
            const bool tie = remainder == half && v.rest == Rest::Zero;
            up = remainder > half || (remainder == half && !tie) || (tie && (nearest & 1) != 0);
        }
        if (up) ++nearest;
        if (nearest < first) nearest = first;
        if (nearest > last) nearest = last;
        DecimalNumber result{nearest, drop - scale};
        while (result.Significand % 10 == 0) {
            result.Significand /= 10;
            ++result.Exponent;
        }
        return result;
    }
    return {};  // not reached: the finest grid always has a point inside
}

unsigned __int128 WholeValue(double value)
{
    const Binary b = Decompose(value);
    return b.exponent >= 0 ? U128{b.mantissa} << b.exponent : U128{b.mantissa} >> -b.exponent;
}
