#pragma once
// One or more box plots drawn over one number line, as a reading or
// comparing question shows them: each box plot named (「1組」, 「ア」),
// its points as exact decimals, and one part of one box plot that the
// marking points at. The figure layer draws it; practice decides it.
#include "data/BoxParts.h"
#include "runtime/Decimal.h"

#include <string>
#include <vector>

struct TStripBox {
    std::string Name;  // UTF-8; empty for a lone box plot
    TDecimal FirstWhisker, FirstQuartile, Median, ThirdQuartile, LastWhisker;
    std::vector<TDecimal> Outliers;  // ascending; empty when the whiskers reach the data's ends
};

struct TStripHighlight {
    int Box = -1;                    // index into Boxes; -1 for none
    TBoxPart Part = TBoxPart::None;  // the whisker or box half pointed at
    bool MedianLine = false;         // the median's line rather than a part
};

struct TBoxPlotStrip {
    std::vector<TStripBox> Boxes;  // drawn top to bottom
    std::string Unit;              // UTF-8: "点", "cm", "秒"
    TStripHighlight Highlight;
};
