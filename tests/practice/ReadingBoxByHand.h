#pragma once
// The box plot of sorted whole values worked out as a student does, in
// exact quarters and eighths: each quartile from its position by the
// method's rule (an observation, the mean of two neighbours, or method 1's
// interpolation by quarters), the fences Q1 − 1.5 × IQR and Q3 + 1.5 × IQR,
// the values beyond them. Written apart from the truth engine, so that it
// can check the engine's data sets.
#include "data/QuartileMethods.h"
#include "practice/ReadingBox.h"

#include <cmath>
#include <cstdint>
#include <vector>

inline std::int64_t QuartileByHand(const std::vector<std::int32_t>& x, const TQuartileMethod& method, double position)
{
    const auto quarters = static_cast<std::int64_t>(std::llround(position * 4));
    const std::size_t below = static_cast<std::size_t>(quarters / 4) - 1;  // 0-based rank
    const std::int64_t part = quarters % 4;
    if (part == 0) return 4 * std::int64_t{x[below]};
    if (method.Interpolates) return (4 - part) * x[below] + part * std::int64_t{x[below + 1]};
    return 2 * (std::int64_t{x[below]} + x[below + 1]);
}

// `x` ascending; the grid least .. greatest.
inline TReadingBox BoxByHand(const std::vector<std::int32_t>& x, std::uint8_t methodNumber, TPracticeLevel level,
                             bool outliersOnFence, std::int32_t least, std::int32_t greatest)
{
    const TQuartileMethod& method = *QuartileMethodOf(methodNumber);
    const auto n = static_cast<std::int32_t>(x.size());
    const double m2 = (n + 1) / 2.0;
    std::int32_t term = 0;
    const double m1 = method.FirstPosition(n, m2, term);
    TReadingBox b;
    b.N = n;
    b.Method = methodNumber;
    b.Least = least;
    b.Greatest = greatest;
    b.FirstQuartile4 = QuartileByHand(x, method, m1);
    b.Median4 = QuartileByHand(x, method, m2);
    b.ThirdQuartile4 = QuartileByHand(x, method, n + 1 - m1);
    b.FirstWhisker = x.front();
    b.LastWhisker = x.back();
    if (level == TPracticeLevel::JuniorHigh) return b;
    const std::int64_t iqr8 = 2 * (b.ThirdQuartile4 - b.FirstQuartile4);
    const std::int64_t low8 = 2 * b.FirstQuartile4 - iqr8 * 3 / 2;
    const std::int64_t high8 = 2 * b.ThirdQuartile4 + iqr8 * 3 / 2;
    const bool onFence = outliersOnFence && iqr8 != 0;
    std::vector<std::int32_t> inside;
    for (const std::int32_t v : x) {
        const std::int64_t v8 = 8 * std::int64_t{v};
        if (v8 < low8 || (onFence && v8 == low8)) {
            if (b.LowOutliers.empty() || b.LowOutliers.back() != v) b.LowOutliers.push_back(v);
        } else if (v8 > high8 || (onFence && v8 == high8)) {
            if (b.HighOutliers.empty() || b.HighOutliers.back() != v) b.HighOutliers.push_back(v);
        } else {
            inside.push_back(v);
        }
    }
    b.FirstWhisker = inside.front();
    b.LastWhisker = inside.back();
    return b;
}
