#pragma once
// What every data set with a given box plot has in common: the least and
// the greatest value of a count or a sum over all data sets of n values on
// the box plot's grid that draw that box plot, each with a data set that
// reaches it, and which sums of the values occur. Exact, in whole units.
//
// Sorted, x1 <= ... <= xn, each quartile of every method is an observation
// x_k or a weighted mean of two neighbours x_k and x_(k+1) (QuartileMethods
// takes the ranks below and above one position), so every condition of the
// box plot binds one value or two neighbours: the values allowed (the
// whisker's span and the outliers' marks), the minimum and the maximum, the
// quartiles, and that no whisker end or mark is missing, which in sorted
// order says that no step from x_k to x_(k+1) jumps over one. A pass over
// the positions with the value as its state finds the extremes, and its
// back-pointers the data sets.
#include "practice/ReadingBox.h"

#include <cstdint>
#include <optional>
#include <vector>

// What a statement counts over one box plot's data.
enum class TQuantity : std::uint8_t {
    AtLeast,   // values >= threshold
    Above,     // values > threshold
    AtMost,    // values <= threshold
    Below,     // values < threshold
    Equal,     // values == threshold
    Outliers,  // values beyond the fences, 外れ値
    Sum,       // the sum of the values (n × the mean)
};

// What one value adds to the quantity.
std::int64_t ShareOf(TQuantity what, std::int32_t threshold, const TReadingBox& box, std::int32_t value);
// The quantity over a data set.
std::int64_t QuantityOf(TQuantity what, std::int32_t threshold, const TReadingBox& box,
                        const std::vector<std::int32_t>& values);

struct TExtremes {
    std::int64_t Least = 0, Greatest = 0;
    // Data sets with the box plot, ascending, reaching Least and Greatest.
    std::vector<std::int32_t> LeastData, GreatestData;
};

// The extremes of the quantity over the data sets of `box`; none when no data
// set on the grid draws it.
std::optional<TExtremes> ExtremesOf(const TReadingBox& box, TQuantity what, std::int32_t threshold);

// A data set with the box plot whose values add up to `sum` (n × a mean),
// ascending; none when no data set has that sum. Exact: the pass carries
// the set of sums that reach each value of each position.
std::optional<std::vector<std::int32_t>> DataWithSum(const TReadingBox& box, std::int64_t sum);

// Every sum of the values that a data set with the box plot has, ascending.
std::vector<std::int64_t> SumsOf(const TReadingBox& box);
