#pragma once
// Checked integer arithmetic for counters, ranks, positions and indices.
// A result that does not fit its type raises "整数のオーバーフロー"; a value
// stored into a narrower type that cannot hold it raises "範囲チェックエラー".
#include "runtime/TovariError.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

template <std::integral T>
T CheckedAdd(T a, T b)
{
    T r;
    if (__builtin_add_overflow(a, b, &r)) throw TovariError::IntOverflow();
    return r;
}

template <std::integral T>
T CheckedSub(T a, T b)
{
    T r;
    if (__builtin_sub_overflow(a, b, &r)) throw TovariError::IntOverflow();
    return r;
}

template <std::integral T>
T CheckedMul(T a, T b)
{
    T r;
    if (__builtin_mul_overflow(a, b, &r)) throw TovariError::IntOverflow();
    return r;
}

// ++v / --v on a counter of any width (an 8-bit counter overflows past 255).
template <std::integral T>
void CheckedInc(T& v)
{
    v = CheckedAdd<T>(v, T(1));
}
template <std::integral T>
void CheckedDec(T& v)
{
    v = CheckedSub<T>(v, T(1));
}

// Stores v into T, raising the range-check error when it does not fit.
template <std::integral T, std::integral S>
T RangeChecked(S v)
{
    if (!std::in_range<T>(v)) throw TovariError::RangeCheck();
    return static_cast<T>(v);
}

// Index check for the fixed arrays (Rows, Summary, ...): lo <= i <= hi.
template <std::integral S>
void CheckIndex(S i, long long lo, long long hi)
{
    if (static_cast<long long>(i) < lo || static_cast<long long>(i) > hi) throw TovariError::RangeCheck();
}
