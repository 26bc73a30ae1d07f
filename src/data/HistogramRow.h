#pragma once
// Histograms drawn side by side for comparing, as a matching question shows
// them: every histogram over the same classes (one first class's lower end
// and one class width, so the same class stands at the same place in each)
// and each named (「A」, 「B」 …), with the classes a marking's reason
// points at. The figure layer draws it; practice decides it.
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

struct THistogramCounts {
    std::string Name;                  // UTF-8
    std::vector<std::int32_t> Counts;  // the frequency of each class, from the first class up
};

struct THistogramHighlight {
    int Histogram = -1;                   // index into Histograms; -1 for none
    int FirstClass = -1, LastClass = -1;  // the classes pointed at, both included
};

struct THistogramRow {
    TDecimal FirstClassLow;  // the first class: FirstClassLow 以上 FirstClassLow + ClassWidth 未満
    TDecimal ClassWidth;
    std::vector<THistogramCounts> Histograms;  // all with as many classes
    std::string Unit;                          // of the values, UTF-8: "点", "cm", "秒"
    std::string CountUnit;                     // of the frequencies: "人"
    THistogramHighlight Highlight;
};
