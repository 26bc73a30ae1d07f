#include "plot/Figure.h"

#include "plot/BoxShape.h"
#include "plot/MyImage.h"
#include "runtime/Extended.h"
#include "runtime/Format.h"

#include <cstdint>

namespace {

// The quarter turn that stands the histogram on the value axis.
constexpr double kQuarterTurn = 1.5707963267948966;  // pi/2

std::string Fmt(double v) { return FormatFixed2(v, 4); }

// Box-plot panel: x runs across the plot (-1..1 for the box), y is the value.
void DrawBoxPlot(TMyImage2& image, const TTableState& s, double M, double F)
{
    const auto& sum = s.Summary;
    image.Translate(5, -M);
    image.Scale(0.5, F);
    if (s.Horizontal) image.Reflect(kLayDownAngle);

    DrawBoxShape(image, s);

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

    image.Clear();
    image.ResetTransform();
    double x0, y0;
    image.ToWorld(0, 0, x0, y0);

    // Both panels share the value scale.
    const TValueScale scale = ValueScaleFor(y0, s.PlotFrom, s.PlotTo);
    DrawBoxPlot(image, s, scale.M, scale.F);
    DrawHistogram(image, s, scale.M, scale.F);
    image.update();
    return true;
}
