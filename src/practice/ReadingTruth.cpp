/*
 * Works out what the data behind a box plot can be: the least and greatest count or sum, every
 * reachable sum, and a data set for each. The quartiles become linear conditions on neighbouring
 * ranks, and SetUp turns the whiskers and outliers into values that may or must occur. A TPass
 * then builds the sorted data position by position, keeping for each value either the best score
 * (Run) or the set of partial sums (Sums), and walks back from the maximum to recover the values.
 * SetUp has to succeed before either pass, and Run also needs Gain filled in.
 */
#include "practice/ReadingTruth.h"

#include "data/QuartileMethods.h"
#include "runtime/Extended.h"
#include "runtime/TovariError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marks a value that a position cannot take. Zero or -1 would not do, since gains may be zero or
// negative; it is tested before a gain is added, as adding a negative one would overflow.
constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();

// A quartile's condition: A × x_k + B × x_(k+1) = Target, all × 4 (B = 0
// when the position is the whole rank k).
struct TRankRule {
    std::int32_t Rank;
    std::int64_t A, B, Target;
};

// Splits a position into a whole rank and quarters. Position 5.5 gives 22 quarters, so rank 5 and
// fraction 2; `target` is the quartile already × 4, which keeps the rule in whole numbers.
TRankRule RuleOf(const TQuartileMethod& method, double position, std::int64_t target)
{
    const auto quarters = static_cast<std::int64_t>(std::llround(4 * position));
    // A position off the quarters would need weights the rules below lack.
    if (static_cast<double>(quarters) != 4 * position) throw TovariError::RangeCheck();
    const auto rank = static_cast<std::int32_t>(quarters / 4);
    const std::int64_t fraction = quarters % 4;
    if (fraction == 0) return {rank, 4, 0, target};
    // The weights follow the fraction: position 2.75 gives x_2 + 3 × x_3 = Target, so 50 and 54
    // make 212, the quartile 53.
    if (method.Interpolates) return {rank, 4 - fraction, fraction, target};
    // Without interpolation a fraction of whatever size means the midpoint of the two neighbours:
    // 50 and 54 make 2 × 50 + 2 × 54 = 208, the quartile 52.
    return {rank, 2, 2, target};
}

// The rules for the first quartile, the median and the third quartile. The third position mirrors
// the first about the median, at N + 1 − m1. Throws when the box plot's method is not found.
std::vector<TRankRule> RulesOf(const TReadingBox& box)
{
    const TQuartileMethod* method = QuartileMethodOf(box.Method);
    if (!method) throw TovariError::RangeCheck();
    const double m2 = StoreDouble(static_cast<Extended>(box.N + 1) / 2);
    std::int32_t term = 0;
    const double m1 = method->FirstPosition(box.N, m2, term);
    const double m3 = StoreDouble(static_cast<Extended>(box.N + 1) - m1);
    return {RuleOf(*method, m1, box.FirstQuartile4), RuleOf(*method, m2, box.Median4),
            RuleOf(*method, m3, box.ThirdQuartile4)};
}

// A set of whole numbers 0, 1, ... as bits.
using TBits = std::vector<std::uint64_t>;

// into |= from shifted up by `shift` bits, within into's size.
void OrShifted(TBits& into, const TBits& from, std::int64_t shift)
{
    // A shift of 70 moves one whole word and 6 bits, so each source word lands in two neighbouring
    // words. Bits past the end of `into` are dropped.
    const auto words = static_cast<std::size_t>(shift / 64);
    const auto bits = static_cast<unsigned>(shift % 64);
    for (std::size_t k = 0; k < from.size(); ++k) {
        if (from[k] == 0) continue;
        const std::size_t at = k + words;
        if (at < into.size()) into[at] |= from[k] << bits;
        // With no bits left over the second part is skipped, because shifting a 64-bit word by 64
        // is undefined.
        if (bits != 0 && at + 1 < into.size()) into[at + 1] |= from[k] >> (64 - bits);
    }
}

// Positions outside the set, negative ones included, count as absent, so callers need no range
// check; an empty set contains nothing.
bool BitOf(const TBits& set, std::int64_t k)
{
    return k >= 0 && static_cast<std::size_t>(k / 64) < set.size() &&
           ((set[static_cast<std::size_t>(k / 64)] >> (k % 64)) & 1) != 0;
}

// The pass over positions 1 .. n maximising the sum of `gain` (one value's
// share, × sign).
struct TPass {
    // Box and Rules are references, so the caller's objects must outlive the pass. Values are
    // handled as indices g, standing for Least + g.
    const TReadingBox& Box;
    const std::vector<TRankRule>& Rules;
    std::int32_t Least;  // the grid's first value
    std::vector<bool> Allowed, Required;
    std::vector<int> NextRequired;  // the index of the next required value, Size() for none
    std::vector<std::int64_t> Gain;

    int Size() const { return static_cast<int>(Allowed.size()); }

    // Whether value index g meets the rules that fix this rank alone. With Target 272 at rank 6
    // just 68 fits; a Target that is no multiple of 4 fits no whole number.
    bool FitsSingles(std::int32_t rank, int g) const
    {
        for (const TRankRule& r : Rules)
            if (r.Rank == rank && r.B == 0 && r.A * (Least + g) != r.Target) return false;
        return true;
    }

    // The rule binding x_rank and x_(rank+1), if any.
    const TRankRule* PairAt(std::int32_t rank) const
    {
        // Two quartiles may bind the same pair of ranks. The last such rule is returned, and
        // PairStep checks the others.
        const TRankRule* pair = nullptr;
        for (const TRankRule& r : Rules)
            if (r.Rank == rank && r.B != 0) pair = &r;
        return pair;
    }

    // The value index x_i must take after x_(i-1) = v under `pair`, -1 for none.
    int PairStep(const TRankRule& pair, std::int32_t i, int v) const
    {
        // Solves the rule for x_i. With x_2 + 3 × x_3 = 212, a value 50 leaves 162 and gives 54,
        // while 51 leaves 161, which 3 does not divide, so no whole value follows.
        const std::int64_t rest = pair.Target - pair.A * (Least + v);
        if (rest % pair.B != 0) return -1;
        const auto w = static_cast<int>(rest / pair.B - Least);
        // The data ascend, so w may not lie below v, and passing the next required value would
        // leave a drawn mark without a value.
        if (w < v || w >= Size() || w > NextRequired[v] || !Allowed[w] || !FitsSingles(i, w)) return -1;
        for (const TRankRule& r : Rules)
            if (r.Rank == i - 1 && r.B != 0 && r.A * (Least + v) + r.B * (Least + w) != r.Target) return -1;
        return w;
    }

    // The greatest sum of gains and a data set that attains it, or nothing when no data set fits.
    // score(i)[g] is the best sum of the first i positions with x_i at index g, having met each
    // required value from the minimum up to g.
    std::optional<std::pair<std::int64_t, std::vector<std::int32_t>>> Run() const
    {
        const int size = Size();
        const int n = Box.N;
        // Row i of each: position i's values.
        std::vector<std::int64_t> scores((static_cast<std::size_t>(n) + 1) * static_cast<std::size_t>(size), kNone);
        std::vector<int> backs(scores.size(), -1);
        const auto score = [&](std::int32_t i) { return scores.data() + static_cast<std::ptrdiff_t>(i) * size; };
        const auto back = [&](std::int32_t i) { return backs.data() + static_cast<std::ptrdiff_t>(i) * size; };
        const int first = Box.Minimum() - Least;
        const int last = Box.Maximum() - Least;
        if (first < 0 || last >= size) return std::nullopt;
        // The smallest value has to be the drawn minimum, so this is the one start; ending at
        // `last` does the same for the maximum.
        if (FitsSingles(1, first)) score(1)[first] = Gain[first];
        for (std::int32_t i = 2; i <= n; ++i) {
            const std::int64_t* before = score(i - 1);
            std::int64_t* now = score(i);
            int* from = back(i);
            if (const TRankRule* pair = PairAt(i - 1)) {
                for (int v = 0; v < size; ++v) {
                    if (before[v] == kNone) continue;
                    const int w = PairStep(*pair, i, v);
                    if (w < 0) continue;
                    const std::int64_t s = before[v] + Gain[w];
                    if (now[w] == kNone || s > now[w]) {
                        now[w] = s;
                        from[w] = v;
                    }
                }
                // A bound pair leaves each v at most one successor, so the free choice below must
                // not run for this position.
                continue;
            }
            // x_(i-1) = v may step to x_i = w when v <= w and no required
            // value lies strictly between: v from the last required value
            // below w up to w.
            std::int64_t best = kNone;
            int bestAt = -1;
            for (int w = 0; w < size; ++w) {
                // Once w passes a required value, smaller predecessors would skip it, so the best
                // starts afresh there. With indices 0, 4 and 9 required, w = 6 may follow 4, 5 or
                // 6 but not 3.
                if (w > 0 && Required[w - 1]) {
                    best = before[w - 1];
                    bestAt = best == kNone ? -1 : w - 1;
                }
                if (before[w] != kNone && (best == kNone || before[w] > best)) {
                    best = before[w];
                    bestAt = w;
                }
                if (best != kNone && Allowed[w] && FitsSingles(i, w)) {
                    now[w] = best + Gain[w];
                    from[w] = bestAt;
                }
            }
        }
        if (score(n)[last] == kNone) return std::nullopt;
        std::vector<std::int32_t> data(static_cast<std::size_t>(n));
        int g = last;
        // Follows the stored predecessors from the maximum down. Row 1 holds -1, which ends up in
        // g after the last value is written and is not used as an index.
        for (std::int32_t i = n; i >= 1; --i) {
            data[static_cast<std::size_t>(i - 1)] = Least + g;
            g = back(i)[g];
        }
        return std::pair{score(n)[last], std::move(data)};
    }

    // The partial sums of value indices that reach each value of each
    // position, as bits above the position's base; empty when no data set
    // draws the box plot.
    struct TSums {
        // An empty bit set means the position cannot take that value. Otherwise bit k stands for
        // the partial sum Base + k, and Width is the number of bits the position needs.
        std::vector<std::vector<TBits>> Bits;  // [position][value]
        std::vector<std::int64_t> Base, Width;
        bool Drawn() const { return !Bits.empty(); }
    };

    // Makes the same steps as Run but keeps all partial sums instead of the best one. Gain plays
    // no part, as the value indices themselves are added.
    TSums Sums() const
    {
        const int size = Size();
        const int n = Box.N;
        const int first = Box.Minimum() - Least;
        const int last = Box.Maximum() - Least;
        if (first < 0 || last >= size || !FitsSingles(1, first)) return {};
        std::vector<std::vector<TBits>> sums(static_cast<std::size_t>(n) + 1, std::vector<TBits>(size));
        std::vector<std::int64_t> base(static_cast<std::size_t>(n) + 1, 0);
        std::vector<std::int64_t> width(static_cast<std::size_t>(n) + 1, 0);
        base[1] = first;
        width[1] = 1;
        sums[1][first] = TBits(1, 1);
        for (std::int32_t i = 2; i <= n; ++i) {
            const std::vector<TBits>& before = sums[i - 1];
            std::vector<TBits>& now = sums[i];
            const TRankRule* pair = PairAt(i - 1);
            // The values x_i can take, and from which x_(i-1).
            std::vector<bool> reached(static_cast<std::size_t>(size), false);
            if (pair) {
                for (int v = 0; v < size; ++v)
                    if (!before[v].empty())
                        if (const int w = PairStep(*pair, i, v); w >= 0) reached[w] = true;
            } else {
                bool any = false;
                for (int w = 0; w < size; ++w) {
                    // Follows the window of predecessors used for the sums below, so that a value
                    // is marked reached exactly when some allowed step leads to it.
                    if (w > 0 && Required[w - 1]) any = !before[w - 1].empty();
                    any = any || !before[w].empty();
                    reached[w] = any && Allowed[w] && FitsSingles(i, w);
                }
            }
            int least = -1, greatest = -1;
            for (int w = 0; w < size; ++w)
                if (reached[w]) {
                    if (least < 0) least = w;
                    greatest = w;
                }
            if (least < 0) return {};
            // The base grows by the least reachable index and the width by the spread, which keeps
            // the bit sets short. From sums 0 to 5, a position reaching indices 3 to 8 gets base 3
            // and width 11, for sums 3 to 13.
            base[i] = base[i - 1] + least;
            width[i] = width[i - 1] + (greatest - least);
            const auto words = static_cast<std::size_t>((width[i] + 63) / 64);
            for (int w = 0; w < size; ++w)
                if (reached[w]) now[w].assign(words, 0);
            if (pair) {
                // Each predecessor's sums go to its one partner. The shift is w − least because
                // the new base already contains `least`.
                for (int v = 0; v < size; ++v)
                    if (!before[v].empty())
                        if (const int w = PairStep(*pair, i, v); w >= 0) OrShifted(now[w], before[v], w - least);
                continue;
            }
            // Gathers the sums of all permitted predecessors of w, growing with w and emptied
            // after a required value, so that each predecessor is merged once instead of again for
            // every w.
            TBits window(static_cast<std::size_t>((width[i - 1] + 63) / 64), 0);
            for (int w = 0; w < size; ++w) {
                if (w > 0 && Required[w - 1]) {
                    std::fill(window.begin(), window.end(), 0);
                    OrShifted(window, before[w - 1], 0);
                }
                OrShifted(window, before[w], 0);
                if (reached[w]) OrShifted(now[w], window, w - least);
            }
        }
        if (sums[n][last].empty()) return {};
        return {std::move(sums), std::move(base), std::move(width)};
    }

    // A data set whose value indices add up to `target`, back from the last
    // position: each time a value before that reaches the rest.
    std::optional<std::vector<std::int32_t>> WithSum(const TSums& table, std::int64_t target) const
    {
        const int n = Box.N;
        const int last = Box.Maximum() - Least;
        if (!table.Drawn() || !BitOf(table.Bits[n][last], target - table.Base[n])) return std::nullopt;
        const auto& sums = table.Bits;
        const auto& base = table.Base;
        // The lowest predecessor that skips no required value, or index 0 when none lies below.
        std::vector<int> previousRequired(static_cast<std::size_t>(Size()), 0);
        for (int g = 1; g < Size(); ++g) previousRequired[g] = Required[g - 1] ? g - 1 : previousRequired[g - 1];
        std::vector<std::int32_t> data(static_cast<std::size_t>(n));
        int w = last;
        std::int64_t partial = target;
        for (std::int32_t i = n; i >= 2; --i) {
            data[static_cast<std::size_t>(i - 1)] = Least + w;
            // What remains is the sum of the first i − 1 indices. Some predecessor must hold its
            // bit, since the bit for position i was set from one; the smallest such value is
            // taken.
            partial -= w;
            const std::int64_t bit = partial - base[i - 1];
            const TRankRule* pair = PairAt(i - 1);
            int from = -1;
            for (int v = pair ? 0 : previousRequired[w]; v <= w && from < 0; ++v)
                if ((!pair || PairStep(*pair, i, v) == w) && BitOf(sums[i - 1][v], bit)) from = v;
            w = from;
        }
        data[0] = Least + w;
        return data;
    }
};

// The values each position may take and those that must occur: the
// whisker's span and the marks; false when one lies off the grid.
bool SetUp(TPass& pass)
{
    const TReadingBox& box = pass.Box;
    const int size = box.Greatest - box.Least + 1;
    pass.Allowed.assign(static_cast<std::size_t>(size), false);
    pass.Required.assign(static_cast<std::size_t>(size), false);
    auto index = [&](std::int32_t units) { return units - box.Least; };
    auto mark = [&](std::int32_t units) {
        const int g = index(units);
        if (g < 0 || g >= size) return false;
        pass.Allowed[g] = pass.Required[g] = true;
        return true;
    };
    if (box.FirstWhisker > box.LastWhisker || !mark(box.FirstWhisker) || !mark(box.LastWhisker)) return false;
    for (int g = index(box.FirstWhisker); g <= index(box.LastWhisker); ++g) pass.Allowed[g] = true;
    for (const auto* side : {&box.LowOutliers, &box.HighOutliers})
        for (const std::int32_t u : *side)
            if (!mark(u)) return false;
    // `size` stands for no further required value; as it exceeds every index, it sets no limit in
    // PairStep.
    pass.NextRequired.assign(static_cast<std::size_t>(size), size);
    for (int g = size - 2; g >= 0; --g) pass.NextRequired[g] = pass.Required[g + 1] ? g + 1 : pass.NextRequired[g + 1];

    return true;
}

}  // namespace

// What one value adds to the quantity: 1 or 0 for the counts, the value itself for Sum.
std::int64_t ShareOf(TQuantity what, std::int32_t threshold, const TReadingBox& box, std::int32_t value)
{
    switch (what) {
    case TQuantity::AtLeast: return value >= threshold;
    case TQuantity::Above: return value > threshold;
    case TQuantity::AtMost: return value <= threshold;
    case TQuantity::Below: return value < threshold;
    case TQuantity::Equal: return value == threshold;
    case TQuantity::Outliers: return box.IsOutlier(value);
    case TQuantity::Sum: return value;
    }
    return 0;
}

std::int64_t QuantityOf(TQuantity what, std::int32_t threshold, const TReadingBox& box,
                        const std::vector<std::int32_t>& values)
{
    std::int64_t total = 0;
    for (const std::int32_t v : values) total += ShareOf(what, threshold, box, v);
    return total;
}

// Runs the pass twice, the second time with negated gains, so that a maximum of −3 means a least
// count of 3. Gives nothing when no data set draws the box plot.
std::optional<TExtremes> ExtremesOf(const TReadingBox& box, TQuantity what, std::int32_t threshold)
{
    const std::vector<TRankRule> rules = RulesOf(box);
    TPass pass{box, rules, box.Least, {}, {}, {}, {}};
    if (!SetUp(pass)) return std::nullopt;
    const int size = pass.Size();
    TExtremes extremes;
    for (const int sign : {1, -1}) {
        pass.Gain.assign(static_cast<std::size_t>(size), 0);
        for (int g = 0; g < size; ++g) pass.Gain[g] = sign * ShareOf(what, threshold, box, box.Least + g);
        auto found = pass.Run();
        if (!found) return std::nullopt;
        if (sign > 0) {
            extremes.Greatest = found->first;
            extremes.GreatestData = std::move(found->second);
        } else {
            extremes.Least = -found->first;
            extremes.LeastData = std::move(found->second);
        }
    }
    return extremes;
}

std::optional<std::vector<std::int32_t>> DataWithSum(const TReadingBox& box, std::int64_t sum)
{
    const std::vector<TRankRule> rules = RulesOf(box);
    TPass pass{box, rules, box.Least, {}, {}, {}, {}};
    if (!SetUp(pass)) return std::nullopt;
    // Converts to a sum of indices: 10 values on a grid from 40 with sum 650 have indices adding
    // up to 250.
    return pass.WithSum(pass.Sums(), sum - std::int64_t{box.N} * box.Least);
}

// The reachable sums in ascending order, each once; empty when no data set draws the box plot.
std::vector<std::int64_t> SumsOf(const TReadingBox& box)
{
    const std::vector<TRankRule> rules = RulesOf(box);
    TPass pass{box, rules, box.Least, {}, {}, {}, {}};
    std::vector<std::int64_t> sums;
    if (!SetUp(pass)) return sums;
    const auto table = pass.Sums();
    if (!table.Drawn()) return sums;
    const int last = box.Maximum() - box.Least;
    // Turns a bit number back into a sum of values: N × Least undoes the indexing and Base
    // restores what the bit sets leave out.
    const std::int64_t offset = std::int64_t{box.N} * box.Least + table.Base[box.N];
    for (std::int64_t k = 0; k < table.Width[box.N]; ++k)
        if (BitOf(table.Bits[box.N][last], k)) sums.push_back(offset + k);
    return sums;
}
