#include "practice/ReadingTruth.h"

#include "data/QuartileMethods.h"
#include "runtime/Extended.h"
#include "runtime/TovariError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();

// A quartile's condition: A × x_k + B × x_(k+1) = Target, all × 4 (B = 0
// when the position is the whole rank k).
struct TRankRule {
    std::int32_t Rank;
    std::int64_t A, B, Target;
};

TRankRule RuleOf(const TQuartileMethod& method, double position, std::int64_t target)
{
    const auto quarters = static_cast<std::int64_t>(std::llround(4 * position));
    // A position off the quarters would need weights the rules below lack.
    if (static_cast<double>(quarters) != 4 * position) throw TovariError::RangeCheck();
    const auto rank = static_cast<std::int32_t>(quarters / 4);
    const std::int64_t fraction = quarters % 4;
    if (fraction == 0) return {rank, 4, 0, target};
    if (method.Interpolates) return {rank, 4 - fraction, fraction, target};
    return {rank, 2, 2, target};
}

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

// The pass over positions 1 .. n maximising the sum of `gain` (one value's
// share, × sign).
struct TPass {
    const TReadingBox& Box;
    const std::vector<TRankRule>& Rules;
    std::int32_t Least;  // the grid's first value
    std::vector<bool> Allowed, Required;
    std::vector<int> NextRequired;  // the index of the next required value, Size() for none
    std::vector<std::int64_t> Gain;

    int Size() const { return static_cast<int>(Allowed.size()); }

    bool FitsSingles(std::int32_t rank, int g) const
    {
        for (const TRankRule& r : Rules)
            if (r.Rank == rank && r.B == 0 && r.A * (Least + g) != r.Target) return false;
        return true;
    }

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
        if (FitsSingles(1, first)) score(1)[first] = Gain[first];
        for (std::int32_t i = 2; i <= n; ++i) {
            const std::int64_t* before = score(i - 1);
            std::int64_t* now = score(i);
            int* from = back(i);
            const TRankRule* pair = nullptr;
            for (const TRankRule& r : Rules)
                if (r.Rank == i - 1 && r.B != 0) pair = &r;
            if (pair) {
                for (int v = 0; v < size; ++v) {
                    if (before[v] == kNone) continue;
                    const std::int64_t rest = pair->Target - pair->A * (Least + v);
                    if (rest % pair->B != 0) continue;
                    const auto w = static_cast<int>(rest / pair->B - Least);
                    if (w < v || w >= size || w > NextRequired[v] || !Allowed[w]) continue;
                    bool fits = FitsSingles(i, w);
                    for (const TRankRule& r : Rules)
                        if (r.Rank == i - 1 && r.B != 0 && r.A * (Least + v) + r.B * (Least + w) != r.Target)
                            fits = false;
                    if (!fits) continue;
                    const std::int64_t s = before[v] + Gain[w];
                    if (now[w] == kNone || s > now[w]) {
                        now[w] = s;
                        from[w] = v;
                    }
                }
                continue;
            }
            // x_(i-1) = v may step to x_i = w when v <= w and no required
            // value lies strictly between: v from the last required value
            // below w up to w.
            std::int64_t best = kNone;
            int bestAt = -1;
            for (int w = 0; w < size; ++w) {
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
        for (std::int32_t i = n; i >= 1; --i) {
            data[static_cast<std::size_t>(i - 1)] = Least + g;
            g = back(i)[g];
        }
        return std::pair{score(n)[last], std::move(data)};
    }
};

}  // namespace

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

std::optional<TExtremes> ExtremesOf(const TReadingBox& box, TQuantity what, std::int32_t threshold)
{
    const std::vector<TRankRule> rules = RulesOf(box);
    const int size = box.Greatest - box.Least + 1;
    TPass pass{box, rules, box.Least, {}, {}, {}, {}};
    pass.Allowed.assign(static_cast<std::size_t>(size), false);
    pass.Required.assign(static_cast<std::size_t>(size), false);
    auto index = [&](std::int32_t units) { return units - box.Least; };
    auto mark = [&](std::int32_t units) {
        const int g = index(units);
        if (g < 0 || g >= size) return false;
        pass.Allowed[g] = pass.Required[g] = true;
        return true;
    };
    if (box.FirstWhisker > box.LastWhisker || !mark(box.FirstWhisker) || !mark(box.LastWhisker)) return std::nullopt;
    for (int g = index(box.FirstWhisker); g <= index(box.LastWhisker); ++g) pass.Allowed[g] = true;
    for (const auto* side : {&box.LowOutliers, &box.HighOutliers})
        for (const std::int32_t u : *side)
            if (!mark(u)) return std::nullopt;
    pass.NextRequired.assign(static_cast<std::size_t>(size), size);
    for (int g = size - 2; g >= 0; --g) pass.NextRequired[g] = pass.Required[g + 1] ? g + 1 : pass.NextRequired[g + 1];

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
