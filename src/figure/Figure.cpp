#include "figure/Figure.h"

#include "data/ExactSummary.h"
#include "figure/BoxShape.h"
#include "figure/Canvas.h"
#include "figure/Dots.h"
#include "figure/FigurePanels.h"
#include "figure/FigureSquare.h"
#include "figure/LabelFont.h"
#include "figure/LabelLayout.h"
#include "runtime/Extended.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A label whose place is settled once what it must clear has been drawn.
struct TPendingLabel {
    std::string Text;
    TRect Cell;
};

// A row of labels along the value axis, laid out together, inside the
// figure square and the canvas: moved labels keep one character's width between them side
// by side and a pixel stacked.
TLabelLayout RowLayout(const TCanvas& image, bool lying, int valueSide)
{
    TLabelLayout layout(lying, valueSide, lying ? image.TextExtent("0").width() : 1);
    layout.KeepInside(FigureSquarePixels(image).intersected(TRect(TPoint(0, 0), image.PixelSize())));
    return layout;
}

// Draws the labels where the layout puts them, in the order they were
// asked for, each with its leader when it moved.
void DrawPlaced(TCanvas& image, const TLabelLayout& layout, const std::vector<TPendingLabel>& labels)
{
    const std::vector<TLabelLayout::TPlace> places = layout.Places();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        image.PixelText(labels[i].Text, places[i].Cell.topLeft());
        if (places[i].Leader) image.PixelLine(places[i].Leader->p1(), places[i].Leader->p2());
    }
}

// The pixel across the value axis of the point (x, value) in the current frame.
int AcrossPixel(const TCanvas& image, bool lying, double x, double value)
{
    std::int32_t X, Y;
    image.ToScreen(x, value, X, Y);
    return lying ? Y : X;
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
TPendingLabel DrawBoxPlot(TCanvas& image, const TTableState& s, const TFigureFrame& frame)
{
    const auto& sum = s.Summary;
    EnterBoxPlotPanel(image, frame);

    DrawBoxShape(image, s);

    image.SetFontSize(kLabelPoints);
    const std::string meanText = MeanText(s, 4);
    const TPendingLabel mean{meanText, image.AlignedCell(0, 0, -1.6, s.Mean, meanText)};
    // The summary values come in screen order; their box lies before them
    // across, and the leaders of moved ones fan out from the box's edge.
    TLabelLayout values = RowLayout(image, s.Horizontal, -1);
    values.FanFrom(AcrossPixel(image, s.Horizontal, 1, sum[SummarySlot::Median].Value));
    std::vector<TPendingLabel> labels;
    for (int k = 0; k <= 6; ++k) {
        if (!s.FenceWhiskers && (k == 1 || k == 5)) continue;
        const std::string text = SummaryText(s, static_cast<std::size_t>(k), 4);
        labels.push_back({text, image.AlignedCell(0, 0, 1.6, sum[k].Value, text)});
        values.Place(text, labels.back().Cell, TLabelLayout::TMove::Forward);
    }
    DrawPlaced(image, values, labels);
    return mean;
}

// Histogram panel: x is the frequency, y the value.
void DrawHistogram(TCanvas& image, const TTableState& s, const TFigureFrame& frame, const TPendingLabel& mean)
{
    EnterHistogramPanel(image, frame, s.Total);

    // The mean's label faces its mark, away from the bars, and moves off any bar.
    TLabelLayout meanLayout = RowLayout(image, s.Horizontal, +1);
    // Each bar from its side towards row 1 to the other, as the order runs.
    const Extended width = SignedClassWidth(s);
    for (int i = 1; i <= s.RowCount; ++i) {
        const TClassRow& row = s.Rows[i];
        const double from = StoreDouble(row.Value - width / 2);
        const double to = StoreDouble(row.Value + width / 2);
        image.RectLine(0, row.Freq, from, to);
        meanLayout.AddObstacle(BarArea(image, row.Freq, from, to));
    }
    // The font is still the one of the value labels.
    meanLayout.Place(mean.Text, mean.Cell, TLabelLayout::TMove::Nearest);
    DrawPlaced(image, meanLayout, {mean});
    image.Line(0, s.PlotFrom, 0, s.PlotTo);

    // The base line's labels face it: from the left when upright, from below when lying.
    TLabelLayout baseLabels = RowLayout(image, s.Horizontal, s.Horizontal ? -1 : +1);
    baseLabels.FanFrom(AcrossPixel(image, s.Horizontal, 0, s.PlotFrom));
    std::vector<TPendingLabel> labels;
    for (int k = 0; k <= 6; ++k) {
        const double v = s.Summary[k].Value;
        const std::string text = SummaryText(s, static_cast<std::size_t>(k), 4);
        labels.push_back(
            {text, s.Horizontal ? image.AlignedCell(0, -5, 0, v, text) : image.AlignedCell(-5, 0, 0, v, text)});
        baseLabels.Place(text, labels.back().Cell, TLabelLayout::TMove::Forward);
    }
    DrawPlaced(image, baseLabels, labels);
}

}  // namespace

bool DrawFigureOn(TCanvas& image, const TTableState& s, const TLiveMarks& marks)
{
    if (s.RowCount <= 3) return false;

    image.Clear();
    // Both panels share the value scale.
    const TFigureFrame frame = FigureFrameOf(image, s);
    image.SetElement(kBoxPlotElement);
    const TPendingLabel mean = DrawBoxPlot(image, s, frame);
    image.SetElement(kHistogramElement);
    DrawHistogram(image, s, frame, mean);
    if (marks.Dots) {
        image.SetElement(kDotsElement);
        DrawDots(image, s, marks);
        if (!marks.Words.empty()) {
            const TRect square = FigureSquarePixels(image);
            image.PixelText(marks.Words, TPoint(square.left() + 6, square.top() + 6));
        }
    }
    image.SetElement(0);
    return true;
}
