#pragma once
// Histograms side by side, as marks in page units: a grid of cells
// (`Columns` to a row, the histograms in their order), each cell with its
// name centred over it, the bars over the shared classes, the value axis
// labelled at class boundaries (every second or fifth when they would
// crowd) and the frequency axis with round ticks reaching the greatest
// frequency of all the histograms, so that heights compare across cells.
// The highlighted classes of one histogram are drawn tinted. The bars are
// filled rectangles and their outline lines of their own, each edge drawn
// once (two bars side by side share one edge), so that no edge comes out
// darker than another.
#include "data/HistogramRow.h"
#include "figure/PageMarks.h"

struct THistogramPanelOnPage {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    int Columns = 1;
    double Scale = 1;  // page units to a millimetre
};

// Where a cell's bars stand: its classes from BarsLeft at ClassPitch each,
// frequency 0 at Baseline and FrequencyTop at FrequencyTopY.
struct THistogramCell {
    double BarsLeft = 0, ClassPitch = 0, Baseline = 0, FrequencyTopY = 0;
    double FrequencyTop = 0;
};

struct THistogramPanelMarks {
    TPageMarks Marks;
    std::vector<THistogramCell> Cells;  // one per histogram
    // The value axis every cell shares: the classes' ends, labelled as the
    // cells label them, a small tick at each class boundary. Box plots
    // drawn over this axis compare with the histograms by eye.
    TFixedAxis Axis;
};

THistogramPanelMarks HistogramPanelMarks(const THistogramRow& row, const THistogramPanelOnPage& page);
