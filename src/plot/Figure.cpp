#include "plot/Figure.h"

#include "plot/MyImage.h"
#include "runtime/Checked.h"
#include "runtime/Extended.h"
#include "runtime/Format.h"

#include <cstdint>

namespace {

// The reflection that lays the box plot down: (x, y) to (-y, -x).
constexpr double kLayDownAngle = 2.356194490192345;  // 3*pi/4
// The quarter turn that stands the histogram on the value axis.
constexpr double kQuarterTurn = 1.5707963267948966;  // pi/2

std::string Fmt(double v) { return FormatFixed2(v, 4); }

// Box-plot panel: x runs across the plot (-1..1 for the box), y is the value.
void DrawBoxPlot(TMyImage2& image, const TTableState& s, double M, double F, double lo, double hi)
{
    const auto& sum = s.Summary;
    image.Translate(5, -M);
    image.Scale(0.5, F);
    if (s.Horizontal) image.Reflect(kLayDownAngle);

    image.RectLine(-1, 1, sum[2].Value, sum[4].Value);
    image.Line(-1, sum[3].Value, 1, sum[3].Value);
    image.Line(-0.5, lo, 0.5, lo);
    image.Line(-0.5, hi, 0.5, hi);
    image.Line(0, lo, 0, sum[2].Value);
    image.Line(0, sum[4].Value, 0, hi);

    if (s.FenceWhiskers) {
        // One mark per row beyond a whisker end, whatever its frequency.
        image.SetFontSize(4);
        std::uint8_t i = 1;
        while (i < sum[1].Pos) {
            if (s.Rows[i].Freq > 0) image.TextAt("◯", 0, s.Rows[i].Value);
            CheckedInc(i);
        }
        i = s.RowCount;
        while (i > sum[5].Pos) {
            if (s.Rows[i].Freq > 0) image.TextAt("◯", 0, s.Rows[i].Value);
            CheckedDec(i);
        }
    }

    image.SetFontSize(14);
    image.TextAligned(0, 0, 0, s.Mean, "＋");
    image.SetFontSize(9);
    image.TextAligned(0, 0, -1.6, s.Mean, Fmt(s.Mean));
    for (int k = 0; k <= 6; ++k) {
        if (!s.FenceWhiskers && (k == 1 || k == 5)) continue;
        image.TextAligned(0, 0, 1.6, sum[k].Value, Fmt(sum[k].Value));
    }
}

// Histogram panel: x is the frequency, y the value.
void DrawHistogram(TMyImage2& image, const TTableState& s, double M, double F)
{
    image.ResetTransform();
    image.Translate(0, -M);
    image.Scale(StoreDouble(Divide(10, s.Total)), F);
    if (s.Horizontal) image.Rotate(kQuarterTurn);
    else image.Translate(-4, 0);

    for (int i = 1; i <= s.RowCount; ++i) {
        const TClassRow& row = s.Rows[i];
        image.RectLine(0, row.Freq, StoreDouble(row.Value - Extended(s.ClassWidth) / 2),
                       StoreDouble(row.Value + Extended(s.ClassWidth) / 2));
    }
    image.Line(0, s.PlotFrom, 0, s.PlotTo);

    // The font is still the one of the value labels.
    for (int k = 0; k <= 6; ++k) {
        const double v = s.Summary[k].Value;
        if (s.Horizontal) image.TextAligned(0, -5, 0, v, Fmt(v));
        else image.TextAligned(-5, 0, 0, v, Fmt(v));
    }
}

}  // namespace

bool DrawFigureOn(TMyImage2& image, const TTableState& s)
{
    if (s.RowCount <= 3) return false;

    const double lo = s.FenceWhiskers ? s.Summary[1].Value : s.Summary[0].Value;
    const double hi = s.FenceWhiskers ? s.Summary[5].Value : s.Summary[6].Value;

    image.Clear();
    image.ResetTransform();
    double x0, y0;
    image.ToWorld(0, 0, x0, y0);

    // Both panels share the value scale: PlotFrom lands 0.8*y0 above the
    // middle of the value axis and PlotTo as far below.
    const double M = StoreDouble(Divide(Extended(s.PlotTo) + s.PlotFrom, 2));
    const double F = StoreDouble(Divide(-1.6L * y0, Extended(s.PlotTo) - s.PlotFrom));

    DrawBoxPlot(image, s, M, F, lo, hi);
    DrawHistogram(image, s, M, F);
    image.update();
    return true;
}
