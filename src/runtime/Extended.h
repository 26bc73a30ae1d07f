#pragma once
// Floating-point arithmetic as the program does it: every expression is
// evaluated in extended precision (64-bit significand, the x87 80-bit format)
// and rounded once to double when stored. Overflow, division by zero and
// invalid operations raise the program's errors; underflow goes quietly to
// zero through the subnormals.
//
// On x86-64 `Extended` is the hardware's long double. Where long double is
// another format (WebAssembly's is 113-bit IEEE binary128), or when built with
// TOVARI_SOFT_EXTENDED, it is SoftExtended, the same arithmetic in software.
// Write expressions so that both types fit: mix `Extended` with doubles and
// integers only (a long double literal such as 1.6L would be rounded to the
// build's own long double: write Extended(16) / 10, the correctly rounded
// 1.6, instead), and use Abs, StoredCos and StoredSin rather than std::fabs,
// std::cos and std::sin.
#include "runtime/SoftExtended.h"

#include <cmath>
#include <cstdint>

#if defined(TOVARI_SOFT_EXTENDED) || (defined(__EMSCRIPTEN__) && !defined(TOVARI_HOST_LONG_DOUBLE))
#define TOVARI_EXTENDED_IS_SOFT 1
#else
#define TOVARI_EXTENDED_IS_SOFT 0
#endif

#if TOVARI_EXTENDED_IS_SOFT

using Extended = SoftExtended;

// The conversions of SoftExtended.h, and the two turns of the figure.
inline double StoredCos(double theta) { return KnownAngleCos(theta); }
inline double StoredSin(double theta) { return KnownAngleSin(theta); }

#else

using Extended = long double;

// Rounds an extended result to double: NaN raises "不正な浮動小数点数演算命令",
// a result beyond the double range "浮動小数点数のオーバーフロー". Inline, as
// the number reader stores every digit through it; only a result that is
// not finite leaves the fast path.
[[noreturn]] void RaiseStoreError(Extended x);
inline double StoreDouble(Extended x)
{
    const double d = static_cast<double>(x);
    if (!std::isfinite(d)) [[unlikely]]
        RaiseStoreError(x);
    return d;
}

// a / b in extended precision: b = 0 raises "0 による浮動小数点数除算", or
// "不正な浮動小数点数演算命令" when a is 0 as well. Inline for the number
// reader's scaling; anything but finite operands and result, b not 0, goes
// to the checked path.
Extended CheckedDivide(Extended a, Extended b);
inline Extended Divide(Extended a, Extended b)
{
    if (b != 0 && std::isfinite(a) && std::isfinite(b)) [[likely]] {
        const Extended r = a / b;
        if (std::isfinite(r)) [[likely]]
            return r;
    }
    return CheckedDivide(a, b);
}

// Round to the nearest integer, ties to even, into 64 bits; a value that
// does not fit (or NaN) raises "不正な浮動小数点数演算命令".
std::int64_t RoundInt64(Extended x);
// The same, stored into 32 bits: raises "範囲チェックエラー" when it does not fit.
std::int32_t RoundInt32(Extended x);

// Greatest integer not above x / least integer not below x, as 32-bit
// integers; a result outside the 32-bit range raises "範囲チェックエラー".
std::int32_t FloorInt32(Extended x);
std::int32_t CeilInt32(Extended x);

inline Extended Abs(Extended x) { return std::fabs(x); }

// Cosine and sine of theta in extended precision, stored as double.
inline double StoredCos(double theta) { return StoreDouble(std::cos(Extended(theta))); }
inline double StoredSin(double theta) { return StoreDouble(std::sin(Extended(theta))); }

#endif
