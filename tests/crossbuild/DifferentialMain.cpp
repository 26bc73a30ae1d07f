// The differential check: the same seeded inputs through the core, one digest
// per block of inputs. Two builds agree when their outputs are identical
// (tests/crossbuild/compare-differential.sh compares them).
//   tovari_differential [--inputs N] [--block-size B] [--blocks FIRST LAST]
//                       [--seed S] [--show BLOCK]
// --blocks runs part of the blocks (to share them among processes); --show
// lists every input of one block with all its results.
#include "shared/DifferentialDigest.h"
#include "shared/DifferentialInputs.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

struct TOptions {
    std::int64_t inputs = 10000000;
    std::int64_t blockSize = 10000;
    std::int64_t first = 0;
    std::int64_t last = -1;  // all blocks
    std::uint64_t seed = 2024;
    std::int64_t show = -1;
};

bool Parse(int argc, char** argv, TOptions& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::int64_t {
            if (i + 1 >= argc) throw std::invalid_argument(a);
            return std::stoll(argv[++i]);
        };
        if (a == "--inputs") {
            o.inputs = value();
        } else if (a == "--block-size") {
            o.blockSize = value();
        } else if (a == "--blocks") {
            o.first = value();
            o.last = value();
        } else if (a == "--seed") {
            o.seed = static_cast<std::uint64_t>(value());
        } else if (a == "--show") {
            o.show = value();
        } else {
            return false;
        }
    }
    return o.inputs > 0 && o.blockSize > 0;
}

// Each block draws from its own generator, so that any range of blocks can
// run on its own and give the same digests.
Random64 BlockRandom(std::uint64_t seed, std::int64_t block)
{
    Random64 mix(seed ^ (static_cast<std::uint64_t>(block) * 0x9e3779b97f4a7c15ull));
    return Random64(mix.Next());
}

}  // namespace

int main(int argc, char** argv)
{
    TOptions o;
    try {
        if (!Parse(argc, argv, o)) throw std::invalid_argument("");
    } catch (const std::exception&) {
        std::fprintf(stderr,
                     "usage: %s [--inputs N] [--block-size B] [--blocks FIRST LAST] [--seed S] [--show BLOCK]\n",
                     argv[0]);
        return 2;
    }
    const std::int64_t blocks = (o.inputs + o.blockSize - 1) / o.blockSize;
    auto inputsIn = [&](std::int64_t block) { return std::min(o.blockSize, o.inputs - block * o.blockSize); };

    if (o.show >= 0) {
        Random64 random = BlockRandom(o.seed, o.show);
        TListing listing;
        for (std::int64_t i = 0; i < inputsIn(o.show); ++i) {
            const TDifferentialInput input = NextInput(random);
            RunInput(input, listing);
            std::printf("input %" PRId64 " %s\n%s", i, DescribeInput(input).c_str(), listing.Take().c_str());
        }
        return 0;
    }

    const auto start = std::chrono::steady_clock::now();
    const std::int64_t last = o.last < 0 ? blocks : std::min(o.last, blocks);
    std::int64_t families[static_cast<int>(TInputFamily::Count)] = {};
    std::int64_t count = 0;
    for (std::int64_t block = o.first; block < last; ++block) {
        Random64 random = BlockRandom(o.seed, block);
        TDigest digest;
        for (std::int64_t i = 0; i < inputsIn(block); ++i) {
            const TDifferentialInput input = NextInput(random);
            ++families[static_cast<int>(input.Family)];
            RunInput(input, digest);
        }
        count += inputsIn(block);
        std::printf("block %" PRId64 " %016" PRIx64 "\n", block, digest.Value());
    }
    for (int f = 0; f < static_cast<int>(TInputFamily::Count); ++f)
        std::printf("family %s %" PRId64 "\n", FamilyName(static_cast<TInputFamily>(f)), families[f]);
    std::printf("inputs %" PRId64 "\n", count);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "%" PRId64 " inputs in %.1f s\n", count, seconds);
    return 0;
}
