#pragma once
// The comparison of columns: one box-and-whisker shape per sample column on
// one common value axis with round tick values, drawn on the figure's
// surface in the figure's world coordinates, value scale and directions.
#include "data/ColumnSummary.h"
#include "figure/PixelGeometry.h"

#include <cstdint>
#include <vector>

class TCanvas;

// The ends of the common value axis, in the table's order (from > to when
// descending). Valid when at least one column was summarised.
struct TValueRange {
    double From = 0;
    double To = 0;
    bool Valid = false;
};

// From the least to the greatest of every summarised column's default drawn
// range, widened to the table's drawn range when the table holds a sample
// column with a summary (a range chosen for the table stays in sight).
TValueRange ComparisonRange(const TColumnSummaries& columns, const TTableState& table);

// Where each drawn box lies, for the mouse: the pixels from the box's one
// whisker end to the other, across the box's width.
struct TComparedBox {
    std::uint8_t Column = 0;
    TRect Pixels;
};
using TComparisonLayout = std::vector<TComparedBox>;

// Clears the image and draws the comparison: upright or lying and with
// whiskers as the table says, the table's column framed.
TComparisonLayout DrawComparisonOn(TCanvas& image, const TColumnSummaries& columns, const TTableState& table);

// The column whose box holds the pixel, 0 when none does.
std::uint8_t ColumnAtPixel(const TComparisonLayout& layout, int X, int Y);
