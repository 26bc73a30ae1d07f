// The program's checked conversions of an extended result, for the software
// type: the same errors, in the same order of tests, as the long double ones
// in Extended.h and Extended.cpp.
#include "runtime/Checked.h"
#include "runtime/SoftExtended.h"
#include "runtime/TovariError.h"

#include <cmath>

namespace {

// |x| as a whole number and whether a fraction was cut off, for a finite x
// below 2^64 in magnitude.
struct WholePart {
    std::uint64_t whole;
    bool half;  // the first bit below the point
    bool rest;  // any bit below that
};

WholePart Split(const SoftExtended& x)
{
    if (x.IsZero()) return {0, false, false};
    const int shift = __builtin_clzll(x.Significand());
    const std::uint64_t significand = x.Significand() << shift;
    const std::int32_t exponent = x.Exponent() - shift;
    if (exponent < -1) return {0, false, true};
    if (exponent == -1) return {0, true, (significand << 1) != 0};
    // 0 <= exponent <= 63: the point lies after bit 63 - exponent.
    const int point = 63 - exponent;
    if (point == 0) return {significand, false, false};
    const std::uint64_t fraction = significand << (64 - point);
    return {significand >> point, (fraction >> 63) != 0, (fraction << 1) != 0};
}

bool AtLeastTwoToThe(const SoftExtended& x, int power)
{
    return x.IsInfinite() || (!x.IsZero() && x.Exponent() - __builtin_clzll(x.Significand()) >= power);
}

std::int32_t ToInt32(bool negative, std::uint64_t magnitude)
{
    const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (magnitude > (std::uint64_t{1} << 32) || !std::in_range<std::int32_t>(value)) throw TovariError::RangeCheck();
    return static_cast<std::int32_t>(value);
}

}  // namespace

void RaiseStoreError(SoftExtended x)
{
    if (x.IsNaN()) throw TovariError::FloatInvalid();
    throw TovariError::FloatOverflow();
}

double StoreDouble(SoftExtended x)
{
    const double d = static_cast<double>(x);
    if (!std::isfinite(d)) RaiseStoreError(x);
    return d;
}

SoftExtended Divide(SoftExtended a, SoftExtended b)
{
    if (b != 0 && a.IsFinite() && b.IsFinite()) {
        const SoftExtended r = a / b;
        if (r.IsFinite()) return r;
    }
    if (a.IsNaN() || b.IsNaN()) throw TovariError::FloatInvalid();
    if (b == 0) {
        if (a == 0) throw TovariError::FloatInvalid();
        throw TovariError::FloatZeroDivide();
    }
    const SoftExtended r = a / b;
    if (r.IsInfinite() && !a.IsInfinite()) throw TovariError::FloatOverflow();
    return r;
}

std::int64_t RoundInt64(SoftExtended x)
{
    if (x.IsNaN() || AtLeastTwoToThe(x, 64)) throw TovariError::FloatInvalid();
    WholePart p = Split(x);
    // Ties to even.
    if (p.half && (p.rest || (p.whole & 1) != 0)) ++p.whole;
    constexpr std::uint64_t kTwoTo63 = std::uint64_t{1} << 63;
    if (p.whole > kTwoTo63 || (p.whole == kTwoTo63 && !x.Negative())) throw TovariError::FloatInvalid();
    return x.Negative() ? static_cast<std::int64_t>(std::uint64_t{0} - p.whole) : static_cast<std::int64_t>(p.whole);
}

std::int32_t RoundInt32(SoftExtended x) { return RangeChecked<std::int32_t>(RoundInt64(x)); }

std::int32_t FloorInt32(SoftExtended x)
{
    if (x.IsNaN() || AtLeastTwoToThe(x, 33)) throw TovariError::RangeCheck();
    const WholePart p = Split(x);
    const bool fraction = p.half || p.rest;
    // Downwards: away from zero below zero.
    return ToInt32(x.Negative(), p.whole + (x.Negative() && fraction ? 1 : 0));
}

std::int32_t CeilInt32(SoftExtended x)
{
    if (x.IsNaN() || AtLeastTwoToThe(x, 33)) throw TovariError::RangeCheck();
    const WholePart p = Split(x);
    const bool fraction = p.half || p.rest;
    return ToInt32(x.Negative(), p.whole + (!x.Negative() && fraction ? 1 : 0));
}

SoftExtended Abs(SoftExtended x) { return x.Negative() ? -x : x; }
