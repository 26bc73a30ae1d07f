#pragma once
// A number line to draw a box plot on, as marks in the units of the page
// it stands on (millimetres on a worksheet): the axis reaching whole round
// steps around the data (a step to spare where a value lies on an end),
// a labelled tick at each step and small ticks between, and, for a key,
// the box plot over the axis. The desktop's painter and the page's SVG
// draw the same marks.
#include "data/BoxParts.h"
#include "data/BoxPoints.h"
#include "figure/PageMarks.h"

struct TNumberLineOnPage {
    double Left = 0, Right = 0;  // where the axis may reach
    double AxisY = 0;            // the axis; the labels stand below it
    double PlotTop = 0;          // the box plot stands in PlotTop .. AxisY
    double From = 0, To = 0;     // the data's least and greatest value
    const TBoxPoints* Plot = nullptr;
    TFixedAxis Fixed{};  // when given, the axis it reaches instead of round steps around From .. To
};

using TNumberLineMarks = TPageMarks;

TNumberLineMarks NumberLineMarks(const TNumberLineOnPage& line);

// The axis alone from Left to Right at AxisY over round steps around
// From .. To, with its ticks and their labels below; `scale` is the page's
// units to a millimetre (1 on paper), which the ticks and labels follow.
void AddNumberLineAxis(TPageMarks& marks, const TNumberLineOnPage& line, double scale);

// The part of a box plot drawn heavier: one whisker, one half of the box,
// the 外れ値 or the median's line.
struct TBoxMarkHighlight {
    TBoxPart Part = TBoxPart::None;
    bool MedianLine = false;
};

// A box plot over the axis already in `marks`, standing in top .. bottom:
// the box from 第1四分位数 to 第3四分位数 with the median's line, the
// whiskers to their ends with a cap each, each 外れ値 a small circle.
void AddBoxPlot(TPageMarks& marks, const TBoxPoints& plot, double top, double bottom, TBoxMarkHighlight highlight,
                double scale);
