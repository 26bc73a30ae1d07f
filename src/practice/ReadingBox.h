#pragma once
// A box plot as a reading question draws it, in whole units of the kind's
// last decimal (marks, tenths of a cm, tenths of a second): the size n, the
// quartiles (in quarters of a unit, since a quartile is an observation, the
// mean of two, or an interpolation by quarters), the whisker ends and the
// 外れ値's marks. At 中学 the whiskers run from the minimum to the maximum
// and no value is an outlier; at 高校 the values beyond the fences are the
// outliers, each value drawn once however many observations it has.
#include "data/BoxPlotStrip.h"
#include "practice/DataKind.h"
#include "practice/PracticeLevel.h"
#include "practice/PracticeSolution.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

struct TReadingBox {
    TDataKind Kind = TDataKind::TestMarks;
    std::int32_t N = 0;
    std::uint8_t Method = kStartMethod;
    std::int64_t FirstQuartile4 = 0, Median4 = 0, ThirdQuartile4 = 0;  // × 4
    std::int32_t FirstWhisker = 0, LastWhisker = 0;
    std::vector<std::int32_t> LowOutliers, HighOutliers;  // ascending, each value once
    // The grid the values lie on: the kind's range.
    std::int32_t Least = 0, Greatest = 100;

    std::int32_t Minimum() const { return LowOutliers.empty() ? FirstWhisker : LowOutliers.front(); }
    std::int32_t Maximum() const { return HighOutliers.empty() ? LastWhisker : HighOutliers.back(); }
    bool IsOutlier(std::int32_t units) const;
    bool operator==(const TReadingBox&) const = default;
};

// The box plot of `units` (values of `kind`), worked out through the
// practice's own table by the setting's method and fence rule. Needs four
// different values, as every practice problem has.
TReadingBox BoxOfUnits(const std::vector<std::int32_t>& units, TDataKind kind, TPracticeLevel level,
                       const TPracticeSetting& setting);

// A value given in quarters of a unit as the exact decimal it is, and its
// text without trailing zeros: 6810 quarters of a tenth -> "170.25".
TDecimal DecimalOfQuarters(std::int64_t quarters, TDataKind kind);
std::string QuartersText(std::int64_t quarters, TDataKind kind);
// A value in units: "70", "160", "8.5".
std::string UnitsText(std::int32_t units, TDataKind kind);

// The box plot in words, for a screen reader: 「最小値 40点、第1四分位数
// 52.5点、中央値 61点、第3四分位数 70点、最大値 92点」, at 高校 with the
// whiskers' ends and the 外れ値 (「、外れ値なし」).
std::string BoxWords(const TReadingBox& box, TPracticeLevel level);

// The box plot as the figure draws it, named `name`.
TStripBox StripBoxOf(const TReadingBox& box, const std::string& name);
