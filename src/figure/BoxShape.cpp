#include "figure/BoxShape.h"

#include "figure/Canvas.h"
#include "figure/LabelFont.h"
#include "runtime/Checked.h"
#include "runtime/Extended.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// A line of the box shape from one world point toward another.
struct TShapeLine {
    double X1, Y1, X2, Y2;
};

// Draws again the pixels of `line` (its end pixel left out) that lie in
// `cell`. The box shape's lines run along the pixel grid in either
// orientation; a slanted one would have nothing drawn again.
void DrawAgainInside(TCanvas& image, const TShapeLine& line, const TRect& cell)
{
    std::int32_t X1, Y1, X2, Y2;
    image.ToScreen(line.X1, line.Y1, X1, Y1);
    image.ToScreen(line.X2, line.Y2, X2, Y2);
    if (X1 != X2 && Y1 != Y2) return;
    const TPoint step((X2 > X1) - (X2 < X1), (Y2 > Y1) - (Y2 < Y1));
    const int length = std::max(std::abs(X2 - X1), std::abs(Y2 - Y1));
    int first = -1, last = -1;
    for (int k = 0; k < length; ++k)
        if (cell.contains(X1 + k * step.x(), Y1 + k * step.y())) {
            if (first < 0) first = k;
            last = k;
        }
    if (first < 0) return;
    image.PixelLine(TPoint(X1 + first * step.x(), Y1 + first * step.y()),
                    TPoint(X1 + (last + 1) * step.x(), Y1 + (last + 1) * step.y()));
}

}  // namespace

TValueScale ValueScaleFor(double y0, double from, double to)
{
    return {StoreDouble(Divide(Extended(to) + from, 2)),
            StoreDouble(Divide(-(Extended(16) / 10) * y0, Extended(to) - from))};
}

TWhiskerEnds WhiskerEndsOf(const TTableState& s)
{
    if (s.FenceWhiskers) return {s.Summary[SummarySlot::FirstWhisker].Value, s.Summary[SummarySlot::LastWhisker].Value};
    return {s.Summary[SummarySlot::FirstEnd].Value, s.Summary[SummarySlot::LastEnd].Value};
}

void DrawBoxShape(TCanvas& image, const TTableState& s)
{
    const auto& sum = s.Summary;
    const TWhiskerEnds ends = WhiskerEndsOf(s);
    const double lo = ends.Low;
    const double hi = ends.High;

    const double q1 = sum[SummarySlot::Q1].Value;
    const double q3 = sum[SummarySlot::Q3].Value;
    image.RectLine(-1, 1, q1, q3);
    image.Line(-1, sum[SummarySlot::Median].Value, 1, sum[SummarySlot::Median].Value);
    image.Line(-0.5, lo, 0.5, lo);
    image.Line(-0.5, hi, 0.5, hi);
    image.Line(0, lo, 0, q1);
    image.Line(0, q3, 0, hi);

    if (s.FenceWhiskers) {
        // One mark per row beyond a whisker end, whatever its frequency.
        image.SetFontSize(kMarkPoints);
        std::uint8_t i = 1;
        while (i < sum[SummarySlot::FirstWhisker].Pos) {
            if (s.Rows[i].Freq > 0) image.TextAt("◯", 0, s.Rows[i].Value);
            CheckedInc(i);
        }
        i = s.RowCount;
        while (i > sum[SummarySlot::LastWhisker].Pos) {
            if (s.Rows[i].Freq > 0) image.TextAt("◯", 0, s.Rows[i].Value);
            CheckedDec(i);
        }
    }

    image.SetFontSize(kMeanMarkPoints);
    image.TextAligned(0, 0, 0, s.Mean, "＋");
    // The mark's white cell must not cut a small box into two brackets: the
    // box's outline and the whiskers with their caps are drawn again where
    // the cell covered them. The median keeps its gap around the mark.
    const TRect cell = image.AlignedCell(0, 0, 0, s.Mean, "＋");
    const std::vector<TShapeLine> whole = {
        {-1, q1, -1, q3},    {-1, q3, 1, q3},     {1, q3, 1, q1}, {1, q1, -1, q1},
        {-0.5, lo, 0.5, lo}, {-0.5, hi, 0.5, hi}, {0, lo, 0, q1}, {0, q3, 0, hi},
    };
    for (const TShapeLine& line : whole) DrawAgainInside(image, line, cell);
}
