#include "present/QuestionFigures.h"

#include "figure/BoxPlotStripMarks.h"
#include "figure/HistogramPanelMarks.h"

#include <algorithm>

namespace {

// The drawing's width, the room above the first box plot and beside the
// names, each box plot's row, and the axis's labels with the unit below.
constexpr int kFigureWidth = 600;
constexpr int kTop = 8;
constexpr int kSide = 12;
constexpr int kRow = 48;
constexpr int kAxisGap = 6;
constexpr int kBelow = 40;
// Pixels to a millimetre of the marks' sizes (labels, strokes): labels of
// 3 mm stand 11 pixels high, as the window's own texts.
constexpr double kPixelsPerMm = 3.6;
// The histograms' cells: as high as this, all in one row.
constexpr int kHistogramHeight = 170;
constexpr int kHistogramGap = 12;

void Append(TPageMarks& to, const TPageMarks& from)
{
    to.Lines.insert(to.Lines.end(), from.Lines.begin(), from.Lines.end());
    to.Circles.insert(to.Circles.end(), from.Circles.begin(), from.Circles.end());
    to.Bars.insert(to.Bars.end(), from.Bars.begin(), from.Bars.end());
    to.Labels.insert(to.Labels.end(), from.Labels.begin(), from.Labels.end());
}

}  // namespace

namespace {

// The box plots with their top at `top`, over the axis given if any.
TScreenFigure StripFrom(const TBoxPlotStrip& strip, int top, const TFixedAxis& axis = {})
{
    const int rows = std::max<int>(1, static_cast<int>(strip.Boxes.size()));
    const int axisY = top + kRow * rows + kAxisGap;
    TScreenFigure figure;
    figure.Width = kFigureWidth;
    figure.Height = axisY + kBelow;
    if (!strip.Boxes.empty())
        figure.Marks = BoxPlotStripMarks(
            strip, {kSide, double(top), double(kFigureWidth - kSide), double(axisY), kPixelsPerMm, axis});
    return figure;
}

}  // namespace

TScreenFigure StripOnScreen(const TBoxPlotStrip& strip) { return StripFrom(strip, kTop); }

TScreenFigure MatchingOnScreen(const THistogramRow& histograms, const TBoxPlotStrip& strip)
{
    const int stripTop = kTop + kHistogramHeight + kHistogramGap;
    if (histograms.Histograms.empty()) return StripFrom(strip, stripTop);
    const THistogramPanelOnPage panel{kSide,
                                      kTop,
                                      double(kFigureWidth - 2 * kSide),
                                      kHistogramHeight,
                                      static_cast<int>(histograms.Histograms.size()),
                                      kPixelsPerMm};
    const THistogramPanelMarks drawn = HistogramPanelMarks(histograms, panel);
    // The box plots over the histograms' own axis: the same reach and ticks.
    TScreenFigure figure = StripFrom(strip, stripTop, drawn.Axis);
    Append(figure.Marks, drawn.Marks);
    return figure;
}
