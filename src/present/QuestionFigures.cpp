#include "present/QuestionFigures.h"

#include "figure/BoxPlotStripMarks.h"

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

}  // namespace

TScreenFigure StripOnScreen(const TBoxPlotStrip& strip)
{
    const int rows = std::max<int>(1, static_cast<int>(strip.Boxes.size()));
    const int axisY = kTop + kRow * rows + kAxisGap;
    TScreenFigure figure;
    figure.Width = kFigureWidth;
    figure.Height = axisY + kBelow;
    if (!strip.Boxes.empty())
        figure.Marks =
            BoxPlotStripMarks(strip, {kSide, kTop, double(kFigureWidth - kSide), double(axisY), kPixelsPerMm});
    return figure;
}
