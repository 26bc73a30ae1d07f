#pragma once
// The box plots of a reading or comparing question over one number line, as
// marks in page units: each box plot in a row of its own, top to bottom in
// the strip's order, its name at its left; the axis under the last row
// with round ticks reaching around every box plot's values and 外れ値 (or
// the axis given, to share it with other drawings), the unit after its
// right end. The part the strip's highlight names is drawn
// heavier (TPageMarks' Highlighted).
#include "data/BoxPlotStrip.h"
#include "figure/PageMarks.h"

struct TStripOnPage {
    double Left = 0, Top = 0, Right = 0;  // the names stand from Left, the rows from Top
    double AxisY = 0;                     // the axis; its labels and the unit stand below it
    double Scale = 1;                     // page units to a millimetre
    TFixedAxis Axis{};                    // when given, the axis to stand on (a matching question's histograms')
};

TPageMarks BoxPlotStripMarks(const TBoxPlotStrip& strip, const TStripOnPage& page);

// The place to draw an exact decimal at: the nearest double, near enough
// for a drawing (the arithmetic stays on the decimals).
double DrawnPlace(const TDecimal& value);

// The width of a label of `size` (UTF-8): a Japanese character a full
// `size`, an ASCII one a half, as the Gothic sets them at most.
double LabelWidth(const std::string& text, double size);

// A browser's or printer's Gothic may set a label wider than LabelWidth
// says (its digits reach 0.6 of the size); a unit after an axis's last
// label keeps clear of it with both widths taken this much wider.
inline constexpr double kLabelWidthMargin = 1.3;

// The room an axis leaves after its right end for the label `last`
// centred on the end and then `unit` (both `size` high), a millimetre
// apart times `scale`.
double UnitRoom(const std::string& last, const std::string& unit, double size, double scale);

// The unit's label, from its left end after the label `last` centred at
// `endX` (the axis's right end).
TPageMarks::TLabel UnitAfter(const std::string& last, double endX, const std::string& unit, double top, double size,
                             double scale);
