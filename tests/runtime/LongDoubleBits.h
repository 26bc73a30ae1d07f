/*
 * Converts by copying the x87 layout directly: 8 bytes of significand, then 2 bytes of sign and
 * biased exponent, on a little-endian machine. SameValue turns the soft value back into a long
 * double and compares just those ten bytes, because the remainder of a long double is padding.
 */
#pragma once
// The desktop's long double (x87 80-bit) and SoftExtended, value for value,
// so that the software arithmetic can be held against the hardware's.
#include "runtime/SoftExtended.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

static_assert(LDBL_MANT_DIG == 64, "these checks compare with the x87 80-bit long double");

inline SoftExtended ToSoft(long double x)
{
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &x, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    const bool negative = (signAndExponent & 0x8000) != 0;
    const int field = signAndExponent & 0x7fff;
    // The shift drops the explicit integer bit, which is set in an infinity too; fraction bits
    // left over mean NaN.
    if (field == 0x7fff) return (significand << 1) == 0 ? SoftExtended::Infinity(negative) : SoftExtended::NaN();
    // Denormals share the scale of field 1, so their exponent is the minimum, not 0 - 16383.
    if (field == 0) return SoftExtended::FromParts(negative, SoftExtended::kMinExponent, significand);
    return SoftExtended::FromParts(negative, field - 16383, significand);
}

inline long double ToLongDouble(const SoftExtended& x)
{
    if (x.IsNaN()) return std::numeric_limits<long double>::quiet_NaN();
    std::uint64_t significand = 0;
    int field = 0;
    if (x.IsInfinite()) {
        significand = std::uint64_t{1} << 63;
        field = 0x7fff;
    } else if (!x.IsZero()) {
        significand = x.Significand();
        // A clear top bit marks a denormal, which must be stored with field 0 whatever its
        // exponent.
        field = (significand >> 63) != 0 ? x.Exponent() + 16383 : 0;
    }
    const auto signAndExponent = static_cast<std::uint16_t>((x.Negative() ? 0x8000 : 0) | field);
    long double r = 0;
    std::memcpy(&r, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&r) + 8, &signAndExponent, 2);
    return r;
}

// The same value, a zero's sign included; any NaN matches any NaN.
inline bool SameValue(const SoftExtended& soft, long double hard)
{
    if (std::isnan(hard) || soft.IsNaN()) return std::isnan(hard) && soft.IsNaN();
    const long double back = ToLongDouble(soft);
    return std::memcmp(&back, &hard, 10) == 0;
}
