#pragma once
// Floating-point arithmetic as the program does it: every expression is
// evaluated in extended precision (long double, 64-bit significand on
// x86-64) and rounded once to double when stored. Overflow, division by zero
// and invalid operations raise the program's errors; underflow goes quietly
// to zero through the subnormals.
#include <cmath>
#include <cstdint>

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
