#pragma once
#include "data/LiveMarks.h"
#include "data/TableState.h"

#include <cstdint>

class TCanvas;

// The figure's elements as the canvas knows their boxes (TCanvas::ElementAt):
// the box plot with its labels, the histogram with its labels and the mean's.
inline constexpr std::uint32_t kBoxPlotElement = 1;
inline constexpr std::uint32_t kHistogramElement = 2;
// The dots per observation, drawn while the data are explored (TLiveMarks).
inline constexpr std::uint32_t kDotsElement = 3;

// Draws the box-and-whisker plot and the histogram of the table on the
// image (clears it first). Returns false, drawing nothing and leaving the
// canvas as it was, when the table has three rows or fewer.
// With `marks.Dots`, a dot for each observation is drawn between them.
bool DrawFigureOn(TCanvas& image, const TTableState& s, const TLiveMarks& marks = {});
