#include "figure/Figure.h"

#include "figure/BoxShape.h"
#include "figure/Canvas.h"
#include "figure/LabelFont.h"
#include "figure/LabelLayout.h"
#include "runtime/Extended.h"
#include "runtime/Format.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// The quarter turn that stands the histogram on the value axis.
constexpr double kQuarterTurn = 1.5707963267948966;  // pi/2

std::string Fmt(double v) { return FormatFixed2(v, 4); }

// A label whose place is settled once what it must clear has been drawn.
struct TPendingLabel {
    std::string Text;
    TRect Cell;
};

// Draws a label where the layout puts it, with its leader when it moved.
void DrawPlaced(TCanvas& image, TLabelLayout& layout, const TPendingLabel& label, TLabelLayout::TMove move)
{
    const TLabelLayout::TPlace place = layout.Place(label.Text, label.Cell, move);
    image.PixelText(label.Text, place.Cell.topLeft());
    if (place.Leader) image.PixelLine(place.Leader->p1(), place.Leader->p2());
}

// The pixels a histogram bar covers, outline included.
TRect BarArea(const TCanvas& image, double freq, double from, double to)
{
    std::int32_t X1, Y1, X2, Y2;
    image.ToScreen(0, from, X1, Y1);
    image.ToScreen(freq, to, X2, Y2);
    return TRect(TPoint(std::min(X1, X2), std::min(Y1, Y2)), TPoint(std::max(X1, X2), std::max(Y1, Y2)));
}

// Box-plot panel: x runs across the plot (-1..1 for the box), y is the value.
// The mean's label is returned, to be drawn clear of the histogram's bars.
TPendingLabel DrawBoxPlot(TCanvas& image, const TTableState& s, double M, double F)
{
    const auto& sum = s.Summary;
    image.Translate(5, -M);
    image.Scale(0.5, F);
    if (s.Horizontal) image.Reflect(kLayDownAngle);

    DrawBoxShape(image, s);

    image.SetFontSize(kLabelPoints);
    const TPendingLabel mean{Fmt(s.Mean), image.AlignedCell(0, 0, -1.6, s.Mean, Fmt(s.Mean))};
    // The summary values come in screen order; their box lies before them across.
    TLabelLayout values(s.Horizontal, -1);
    for (int k = 0; k <= 6; ++k) {
        if (!s.FenceWhiskers && (k == 1 || k == 5)) continue;
        const std::string text = Fmt(sum[k].Value);
        DrawPlaced(image, values, {text, image.AlignedCell(0, 0, 1.6, sum[k].Value, text)}, TLabelLayout::TMove::Forward);
    }
    return mean;
}

// Histogram panel: x is the frequency, y the value.
void DrawHistogram(TCanvas& image, const TTableState& s, double M, double F, const TPendingLabel& mean)
{
    image.ResetTransform();
    image.Translate(0, -M);
    image.Scale(StoreDouble(Divide(10, s.Total)), F);
    if (s.Horizontal) image.Rotate(kQuarterTurn);
    else image.Translate(-4, 0);

    // The mean's label faces its mark, away from the bars, and moves off any bar.
    TLabelLayout meanLayout(s.Horizontal, +1);
    for (int i = 1; i <= s.RowCount; ++i) {
        const TClassRow& row = s.Rows[i];
        const double from = StoreDouble(row.Value - Extended(s.ClassWidth) / 2);
        const double to = StoreDouble(row.Value + Extended(s.ClassWidth) / 2);
        image.RectLine(0, row.Freq, from, to);
        meanLayout.AddObstacle(BarArea(image, row.Freq, from, to));
    }
    // The font is still the one of the value labels.
    DrawPlaced(image, meanLayout, mean, TLabelLayout::TMove::Nearest);
    image.Line(0, s.PlotFrom, 0, s.PlotTo);

    // The base line's labels face it: from the left when upright, from below when lying.
    TLabelLayout baseLabels(s.Horizontal, s.Horizontal ? -1 : +1);
    for (int k = 0; k <= 6; ++k) {
        const double v = s.Summary[k].Value;
        const std::string text = Fmt(v);
        const TRect cell = s.Horizontal ? image.AlignedCell(0, -5, 0, v, text) : image.AlignedCell(-5, 0, 0, v, text);
        DrawPlaced(image, baseLabels, {text, cell}, TLabelLayout::TMove::Forward);
    }
}

}  // namespace

bool DrawFigureOn(TCanvas& image, const TTableState& s)
{
    if (s.RowCount <= 3) return false;

    image.Clear();
    image.ResetTransform();
    double x0, y0;
    image.ToWorld(0, 0, x0, y0);

    // Both panels share the value scale.
    const TValueScale scale = ValueScaleFor(y0, s.PlotFrom, s.PlotTo);
    const TPendingLabel mean = DrawBoxPlot(image, s, scale.M, scale.F);
    DrawHistogram(image, s, scale.M, scale.F, mean);
    return true;
}
