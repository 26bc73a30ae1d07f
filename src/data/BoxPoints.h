#pragma once
// The points a box plot is drawn from, as values: the two whisker ends, the
// quartiles and the median, and the values beyond the whiskers.
#include <vector>

struct TBoxPoints {
    double FirstWhisker = 0;
    double FirstQuartile = 0;
    double Median = 0;
    double ThirdQuartile = 0;
    double LastWhisker = 0;
    std::vector<double> Outliers;
};
