#pragma once
// 128-bit unsigned helpers shared by the exact decimal and extended
// arithmetic (GCC and clang have unsigned __int128 on x86-64 and wasm32).
#include <cstdint>

using U128 = unsigned __int128;

// Number of significant bits; 0 for 0.
inline int BitLength(U128 v)
{
    const auto high = static_cast<std::uint64_t>(v >> 64);
    if (high != 0) return 128 - __builtin_clzll(high);
    const auto low = static_cast<std::uint64_t>(v);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// 10^n for 0 <= n <= 38.
inline U128 PowerOfTen(int n)
{
    U128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}
