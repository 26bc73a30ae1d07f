#pragma once
// A seeded generator of 64-bit numbers (splitmix64) that gives the same
// sequence in every build, desktop or WebAssembly: the tests and the
// differential check draw their inputs from it, never from <random>, whose
// distributions differ between standard libraries.
#include <cstdint>

class Random64 {
public:
    explicit Random64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // 0 <= result < n, for n >= 1 (the slight bias of the remainder does not
    // matter for picking test inputs).
    std::uint64_t Below(std::uint64_t n) { return Next() % n; }
    // lo <= result <= hi.
    std::int64_t Between(std::int64_t lo, std::int64_t hi)
    {
        return lo + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(hi - lo) + 1));
    }
    // True once in n draws on average.
    bool OneIn(std::uint64_t n) { return Below(n) == 0; }

private:
    std::uint64_t state_;
};
