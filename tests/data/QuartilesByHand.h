#pragma once
// Quartiles by the school rule (method 6: the median of each half, the
// median left out when n is odd), the 1.5-IQR whisker ends and the mean,
// worked out from the values alone, independent of the program's summary.
// The whisker ends are decided as on paper: on the values in millionths
// (every value here has at most six decimals), times 8 so that halves and
// 3/2 of a difference stay whole.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

struct TByHand {
    double q1, median, q3, low, high, mean, least, greatest;
};

inline double MedianOfSorted(std::span<const double> xs)
{
    const std::size_t n = xs.size();
    return n % 2 ? xs[n / 2] : (xs[n / 2 - 1] + xs[n / 2]) / 2;
}

inline TByHand QuartilesByHand(std::span<const double> values)
{
    std::vector<double> xs(values.begin(), values.end());
    std::sort(xs.begin(), xs.end());
    const std::size_t half = xs.size() / 2;
    TByHand e{};
    e.q1 = MedianOfSorted(std::span(xs).first(half));
    e.median = MedianOfSorted(xs);
    e.q3 = MedianOfSorted(std::span(xs).last(half));
    auto whole = [](double v) { return std::llround(v * 1e6) * 8; };
    auto wholeMedian = [&](std::span<const double> part) {
        const std::size_t n = part.size();
        return n % 2 ? whole(part[n / 2]) : (whole(part[n / 2 - 1]) + whole(part[n / 2])) / 2;
    };
    const std::int64_t q1 = wholeMedian(std::span(xs).first(half));
    const std::int64_t q3 = wholeMedian(std::span(xs).last(half));
    const std::int64_t spread = 3 * (q3 - q1) / 2;
    e.low = *std::find_if(xs.begin(), xs.end(), [&](double v) { return whole(v) >= q1 - spread; });
    e.high = *std::find_if(xs.rbegin(), xs.rend(), [&](double v) { return whole(v) <= q3 + spread; });
    e.mean = std::accumulate(xs.begin(), xs.end(), 0.0) / double(xs.size());
    e.least = xs.front();
    e.greatest = xs.back();
    return e;
}
