/*
 * Produces repeatable pseudo-random numbers: Next() advances the 64-bit state, and Below() and
 * Between() reduce its 32-bit output to a range.
 */
#include "practice/PracticeRandom.h"

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;

}  // namespace

TPracticeRandom::TPracticeRandom(std::uint64_t seed, std::uint64_t stream) : increment_((stream << 1u) | 1u)
{
    // The state is still 0, so this step leaves just the increment; the step after adding the seed
    // mixes it in.
    Next();
    state_ += seed;
    Next();
}

std::uint32_t TPracticeRandom::Next()
{
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((0u - rotation) & 31u));
}

std::uint32_t TPracticeRandom::Below(std::uint32_t bound)
{
    // (2^32 - bound) mod bound, in 32-bit arithmetic.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = Next();
        // For bound 10 the threshold is 6, which leaves 4294967290 accepted draws, a multiple of
        // 10.
        if (r >= threshold) return r % bound;
    }
}

std::int32_t TPracticeRandom::Between(std::int32_t least, std::int32_t greatest)
{
    const auto span = static_cast<std::uint32_t>(std::int64_t{greatest} - least + 1);
    return static_cast<std::int32_t>(std::int64_t{least} + Below(span));
}
