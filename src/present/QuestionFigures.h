#pragma once
// The drawings of the reading, comparing and matching questions on screen,
// as marks in pixels with the size they need: the box plots over one
// number line, one row each, and for matching the histograms above them.
// The window paints these marks and the page writes them as SVG, so both
// show the same drawing.
#include "data/BoxPlotStrip.h"
#include "data/HistogramRow.h"
#include "figure/PageMarks.h"

struct TScreenFigure {
    int Width = 0, Height = 0;  // pixels
    TPageMarks Marks;           // in pixels
};

// The box plots of `strip` over one number line.
TScreenFigure StripOnScreen(const TBoxPlotStrip& strip);

// A matching question: the histograms side by side, each in a cell of its
// own, above the box plots over one number line.
TScreenFigure MatchingOnScreen(const THistogramRow& histograms, const TBoxPlotStrip& strip);
