#pragma once
// The random numbers of the practice problems: PCG32 (a 64-bit linear
// congruential state, output by xorshift and a data-dependent rotation,
// "XSH RR"), with its reference seeding. Written out in unsigned integer
// arithmetic, whose wrap-around the language defines, so that one seed
// gives the same numbers on every machine and in every build.
#include <cstdint>

class TPracticeRandom {
public:
    // The reference seeding: a starting state and a stream number; streams
    // with different numbers never share a sequence.
    TPracticeRandom(std::uint64_t seed, std::uint64_t stream);

    std::uint32_t Next();

    // A whole number in 0 .. bound - 1, each equally likely: draws below
    // 2^32 mod bound, which would favour the small numbers, are drawn again.
    // bound >= 1.
    std::uint32_t Below(std::uint32_t bound);

    // A whole number in least .. greatest, each equally likely (least <= greatest,
    // and not the whole 32-bit range).
    std::int32_t Between(std::int32_t least, std::int32_t greatest);

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};
