#include "runtime/SoftExtended.h"

#include "runtime/Wide.h"

#include <cstring>
#include <limits>
#include <utility>

namespace {

int LeadingZeros(std::uint64_t v) { return v == 0 ? 64 : __builtin_clzll(v); }
int LeadingZeros(U128 v) { return 128 - BitLength(v); }

// A finite nonzero value as significand * 2^(exponent - 63) with the top bit
// of the significand set; a denormal's exponent goes below the format's.
struct Unpacked {
    bool negative;
    std::int32_t exponent;
    std::uint64_t significand;
};

Unpacked Unpack(const SoftExtended& x)
{
    const int shift = LeadingZeros(x.Significand());
    return {x.Negative(), x.Exponent() - shift, x.Significand() << shift};
}

}  // namespace

SoftExtended SoftExtended::Special(Kind kind, bool negative)
{
    SoftExtended r;
    r.kind_ = kind;
    r.negative_ = negative;
    return r;
}

SoftExtended SoftExtended::Infinity(bool negative) { return Special(Kind::Infinite, negative); }
SoftExtended SoftExtended::NaN() { return Special(Kind::NaN, false); }

SoftExtended SoftExtended::FromParts(bool negative, std::int32_t exponent, std::uint64_t significand)
{
    if (significand == 0) return Special(Kind::Zero, negative);
    SoftExtended r = Special(Kind::Finite, negative);
    r.exponent_ = exponent;
    r.significand_ = significand;
    return r;
}

SoftExtended SoftExtended::FromInteger(bool negative, std::uint64_t magnitude)
{
    if (magnitude == 0) return {};
    const int shift = LeadingZeros(magnitude);
    return FromParts(negative, 63 - shift, magnitude << shift);
}

SoftExtended::SoftExtended(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const auto biased = static_cast<std::int32_t>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7ff) {
        *this = fraction != 0 ? NaN() : Infinity(negative);
    } else if (biased == 0 && fraction == 0) {
        *this = Special(Kind::Zero, negative);
    } else if (biased == 0) {
        // A double denormal, fraction * 2^-1074: normal here.
        const int shift = LeadingZeros(fraction);
        *this = FromParts(negative, -1074 + 63 - shift, fraction << shift);
    } else {
        *this = FromParts(negative, biased - 1023, (fraction | (std::uint64_t{1} << 52)) << 11);
    }
}

SoftExtended SoftExtended::Rounded(bool negative, std::int32_t exponent, U128 bits, bool sticky)
{
    if (bits == 0 && !sticky) return Special(Kind::Zero, negative);
    // Normalise to the top bit. A sticky remainder only ever comes with a
    // shift of a few bits, which leaves the rounding bit (bit 63) and all
    // above it exact; below it only "nonzero" matters.
    const int shift = LeadingZeros(bits);
    bits <<= shift;
    exponent -= shift;
    if (sticky) bits |= 1;
    if (exponent < kMinExponent) {
        // A denormal: the significand's last bit stays at 2^(kMinExponent - 63).
        const std::int64_t down = std::int64_t{kMinExponent} - exponent;
        if (down >= 128) {
            bits = 1;  // far below the last bit: only "nonzero" is left
        } else {
            const bool lost = (bits & ((U128{1} << down) - 1)) != 0;
            bits >>= down;
            if (lost) bits |= 1;
        }
        exponent = kMinExponent;
    }
    auto significand = static_cast<std::uint64_t>(bits >> 64);
    const auto below = static_cast<std::uint64_t>(bits);
    const bool half = (below >> 63) != 0;
    const bool rest = (below << 1) != 0;
    if (half && (rest || (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) {
            significand = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    if (significand == 0) return Special(Kind::Zero, negative);
    if (exponent > kMaxExponent) return Infinity(negative);
    return FromParts(negative, exponent, significand);
}

SoftExtended SoftExtended::Add(SoftExtended a, SoftExtended b, bool subtract)
{
    if (a.IsNaN() || b.IsNaN()) return NaN();
    b.negative_ = b.negative_ != subtract;
    if (a.IsInfinite()) {
        if (b.IsInfinite() && a.negative_ != b.negative_) return NaN();
        return a;
    }
    if (b.IsInfinite()) return b;
    if (a.IsZero() && b.IsZero()) return Special(Kind::Zero, a.negative_ && b.negative_);
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;

    Unpacked x = Unpack(a);
    Unpacked y = Unpack(b);
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) std::swap(x, y);
    // x is the larger in magnitude; both significands go to bits 125..62,
    // which leaves room for a carry and 62 bits of y below x's last bit.
    const U128 big = U128{x.significand} << 62;
    U128 small = U128{y.significand} << 62;
    const std::int64_t distance = std::int64_t{x.exponent} - y.exponent;
    bool sticky = false;
    if (distance >= 128) {
        small = 0;
        sticky = true;
    } else if (distance > 0) {
        sticky = (small & ((U128{1} << distance) - 1)) != 0;
        small >>= distance;
    }
    U128 sum;
    if (x.negative == y.negative) {
        sum = big + small;
    } else {
        // big - (small + f) with 0 < f < 1 is (big - small - 1) + (1 - f).
        sum = big - small - (sticky ? 1 : 0);
        if (sum == 0 && !sticky) return {};  // exact cancellation gives +0
    }
    return Rounded(x.negative, x.exponent + 2, sum, sticky);
}

SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    using Kind = SoftExtended::Kind;
    const bool negative = a.negative_ != b.negative_;
    if (a.IsNaN() || b.IsNaN()) return SoftExtended::NaN();
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsZero() || b.IsZero()) return SoftExtended::NaN();
        return SoftExtended::Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) return SoftExtended::Special(Kind::Zero, negative);
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    const U128 product = U128{x.significand} * y.significand;  // exact, bit 126 or 127 on top
    return SoftExtended::Rounded(negative, x.exponent + y.exponent + 1, product, false);
}

SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    using Kind = SoftExtended::Kind;
    const bool negative = a.negative_ != b.negative_;
    if (a.IsNaN() || b.IsNaN()) return SoftExtended::NaN();
    if (a.IsInfinite()) {
        if (b.IsInfinite()) return SoftExtended::NaN();
        return SoftExtended::Infinity(negative);
    }
    if (b.IsInfinite()) return SoftExtended::Special(Kind::Zero, negative);
    if (b.IsZero()) {
        if (a.IsZero()) return SoftExtended::NaN();
        return SoftExtended::Infinity(negative);
    }
    if (a.IsZero()) return SoftExtended::Special(Kind::Zero, negative);
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // 64 or 65 quotient bits from the first division, two more from the
    // remainder: at least 66 bits, enough for the rounding bit; what is left
    // over only says whether the quotient is exact.
    const U128 numerator = U128{x.significand} << 64;
    U128 quotient = numerator / y.significand;
    const U128 remainder = (numerator % y.significand) << 2;
    quotient = (quotient << 2) | (remainder / y.significand);
    const bool sticky = remainder % y.significand != 0;
    return SoftExtended::Rounded(negative, x.exponent - y.exponent + 61, quotient, sticky);
}

SoftExtended operator-(SoftExtended a)
{
    a.negative_ = !a.negative_;
    return a;
}

std::partial_ordering SoftExtended::Compare(SoftExtended a, SoftExtended b)
{
    if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
    auto signOf = [](const SoftExtended& x) { return x.IsZero() ? 0 : (x.negative_ ? -1 : 1); };
    const int sa = signOf(a);
    const int sb = signOf(b);
    if (sa != sb) return sa < sb ? std::partial_ordering::less : std::partial_ordering::greater;
    if (sa == 0) return std::partial_ordering::equivalent;
    // Same sign, both nonzero: order the magnitudes (infinity above all;
    // finite values by exponent, then significand, denormals included).
    auto magnitude = [](const SoftExtended& x, const SoftExtended& y) {
        if (x.IsInfinite() || y.IsInfinite()) {
            if (x.IsInfinite() && y.IsInfinite()) return std::partial_ordering::equivalent;
            return x.IsInfinite() ? std::partial_ordering::greater : std::partial_ordering::less;
        }
        if (x.exponent_ != y.exponent_)
            return x.exponent_ < y.exponent_ ? std::partial_ordering::less : std::partial_ordering::greater;
        if (x.significand_ != y.significand_)
            return x.significand_ < y.significand_ ? std::partial_ordering::less : std::partial_ordering::greater;
        return std::partial_ordering::equivalent;
    };
    return sa > 0 ? magnitude(a, b) : magnitude(b, a);
}

SoftExtended::operator double() const
{
    constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
    const std::uint64_t sign = negative_ ? kSignBit : 0;
    std::uint64_t bits;
    if (IsNaN()) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        std::memcpy(&bits, &nan, sizeof bits);
    } else if (IsZero()) {
        bits = sign;
    } else if (IsInfinite()) {
        bits = sign | (std::uint64_t{0x7ff} << 52);
    } else {
        const Unpacked u = Unpack(*this);
        std::int32_t exponent = u.exponent;
        if (exponent >= -1022) {
            // A normal double keeps 53 of the 64 bits.
            std::uint64_t kept = u.significand >> 11;
            const std::uint64_t dropped = u.significand & 0x7ff;
            if ((dropped & 0x400) != 0 && ((dropped & 0x3ff) != 0 || (kept & 1) != 0)) {
                ++kept;
                if (kept == std::uint64_t{1} << 53) {
                    kept >>= 1;
                    ++exponent;
                }
            }
            if (exponent > 1023)
                bits = sign | (std::uint64_t{0x7ff} << 52);
            else
                bits = sign | (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                       (kept & ((std::uint64_t{1} << 52) - 1));
        } else {
            // A double denormal counts in units of 2^-1074.
            const std::int32_t shift = -1011 - exponent;  // 12 or more
            std::uint64_t units = 0;
            if (shift <= 66) {
                const U128 aligned = (U128{u.significand} << 64) >> shift;
                const bool lost = shift > 64 && (u.significand & ((std::uint64_t{1} << (shift - 64)) - 1)) != 0;
                units = static_cast<std::uint64_t>(aligned >> 64);
                const auto below = static_cast<std::uint64_t>(aligned);
                if ((below >> 63) != 0 && ((below << 1) != 0 || lost || (units & 1) != 0)) ++units;
            }
            // A carry into 2^52 is the smallest normal double, as the bits read.
            bits = sign | units;
        }
    }
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}
