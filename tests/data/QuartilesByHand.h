#pragma once
// Quartiles by the school rule (method 6: the median of each half, the
// median left out when n is odd), the 1.5-IQR whisker ends and the mean,
// worked out from the values alone, independent of the program's summary.
#include <algorithm>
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
    const double iqr = e.q3 - e.q1;
    e.low = *std::find_if(xs.begin(), xs.end(), [&](double v) { return v >= e.q1 - 1.5 * iqr; });
    e.high = *std::find_if(xs.rbegin(), xs.rend(), [&](double v) { return v <= e.q3 + 1.5 * iqr; });
    e.mean = std::accumulate(xs.begin(), xs.end(), 0.0) / double(xs.size());
    e.least = xs.front();
    e.greatest = xs.back();
    return e;
}
