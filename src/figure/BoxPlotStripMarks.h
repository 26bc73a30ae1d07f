#pragma once
// The box plots of a reading or comparing question over one number line, as
// marks in page units: each box plot in a row of its own, top to bottom in
// the strip's order, its name at its left; the axis under the last row
// with round ticks reaching around every box plot's values and 外れ値, the
// unit at its right end. The part the strip's highlight names is drawn
// heavier (TPageMarks' Highlighted).
#include "data/BoxPlotStrip.h"
#include "figure/PageMarks.h"

struct TStripOnPage {
    double Left = 0, Top = 0, Right = 0;  // the names stand from Left, the rows from Top
    double AxisY = 0;                     // the axis; its labels and the unit stand below it
    double Scale = 1;                     // page units to a millimetre
};

TPageMarks BoxPlotStripMarks(const TBoxPlotStrip& strip, const TStripOnPage& page);

// The place to draw an exact decimal at: the nearest double, near enough
// for a drawing (the arithmetic stays on the decimals).
double DrawnPlace(const TDecimal& value);

// The width of a label of `size` (UTF-8): a Japanese character a full
// `size`, an ASCII one a half, as the Gothic sets them at most.
double LabelWidth(const std::string& text, double size);
