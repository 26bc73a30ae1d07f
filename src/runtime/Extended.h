#pragma once
// Floating-point arithmetic as the program does it: every expression is
// evaluated in extended precision (long double, 64-bit significand on
// x86-64) and rounded once to double when stored. Overflow, division by zero
// and invalid operations raise the program's errors; underflow goes quietly
// to zero through the subnormals.
#include <cstdint>

using Extended = long double;

// Rounds an extended result to double: NaN raises "不正な浮動小数点数演算命令",
// a result beyond the double range "浮動小数点数のオーバーフロー".
double StoreDouble(Extended x);

// a / b in extended precision: b = 0 raises "0 による浮動小数点数除算", or
// "不正な浮動小数点数演算命令" when a is 0 as well.
Extended Divide(Extended a, Extended b);

// Round to the nearest integer, ties to even, into 64 bits; a value that
// does not fit (or NaN) raises "不正な浮動小数点数演算命令".
std::int64_t RoundInt64(Extended x);
// The same, stored into 32 bits: raises "範囲チェックエラー" when it does not fit.
std::int32_t RoundInt32(Extended x);

// Greatest integer not above x / least integer not below x, as 32-bit
// integers; a result outside the 32-bit range raises "範囲チェックエラー".
std::int32_t FloorInt32(Extended x);
std::int32_t CeilInt32(Extended x);
