// The canvas's filled marks, the boxes of its drawn elements, and the map
// between a pixel and a value along the figure's axis.
#include "figure/Canvas.h"
#include "figure/Figure.h"
#include "figure/FigurePanels.h"
#include "figure/VectorCanvas.h"

#include "data/BuiltInData.h"
#include "session/BuiltInData.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr TColour kRed{255, 0, 0};

// A canvas of 100 x 100 pixels, one pixel per world unit, y up from the centre.
TVectorCanvas UnitCanvas()
{
    TVectorCanvas canvas(TSize(100, 100));
    canvas.SetUnit(1);
    canvas.InitTransform();
    return canvas;
}

std::vector<TRect> RectsOf(const TVectorFigure& drawing)
{
    std::vector<TRect> rects;
    for (const TVectorItem& item : drawing.Items)
        if (item.Kind == TVectorItem::TKind::Rect) rects.push_back(item.Pixels);
    return rects;
}

}  // namespace

TEST(CanvasMarks, ADotIsThePixelsWithinItsRadius)
{
    // The widths of a dot's rows, top to bottom, worked out from x² + y² <= r².
    const struct {
        int Radius;
        std::vector<int> Widths;
    } dots[] = {
        {0, {1}}, {1, {1, 3, 1}}, {2, {1, 3, 5, 3, 1}}, {3, {1, 5, 5, 7, 5, 5, 1}}, {4, {1, 5, 7, 7, 9, 7, 7, 5, 1}},
    };
    for (const auto& d : dots) {
        SCOPED_TRACE(d.Radius);
        const std::vector<TRect> rows = DiscRows(TPoint(40, 60), d.Radius);
        ASSERT_EQ(rows.size(), d.Widths.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].height(), 1);
            EXPECT_EQ(rows[i].top(), 60 - d.Radius + int(i));
            EXPECT_EQ(rows[i].width(), d.Widths[i]);
            EXPECT_EQ(rows[i].center().x(), 40);  // centred on the dot
        }
    }
}

TEST(CanvasMarks, FilledMarksAreKeptAsRectanglesAtTheirPixels)
{
    TVectorCanvas canvas = UnitCanvas();
    // World (-10, 5) to (10, -5): pixels 40..60 across, 45..55 down, both corners included.
    canvas.FillRect(-10, 10, 5, -5, kRed);
    canvas.Dot(20, 20, 1, kBlack);
    const std::vector<TRect> rects = RectsOf(canvas.Drawing());
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_EQ(rects[0], TRect(TPoint(40, 45), TPoint(60, 55)));
    EXPECT_EQ(canvas.Drawing().Items[0].Colour, kRed);
    EXPECT_EQ(rects[1], TRect(70, 29, 1, 1));
    EXPECT_EQ(rects[2], TRect(69, 30, 3, 1));
    EXPECT_EQ(rects[3], TRect(70, 31, 1, 1));
    EXPECT_EQ(canvas.Drawing().Items[2].Colour, kBlack);
}

TEST(CanvasMarks, EachElementsBoxHoldsWhatItDrew)
{
    TVectorCanvas canvas = UnitCanvas();
    canvas.Line(-40, 40, -30, 40);  // no element named: no box
    canvas.SetElement(7);
    canvas.PixelLine(TPoint(10, 10), TPoint(20, 10));  // pixels 10..19
    canvas.PixelRect(TRect(30, 30, 5, 5), kRed);
    canvas.SetElement(9);
    canvas.PixelText("12.00", TPoint(32, 32));
    canvas.SetElement(0);

    EXPECT_EQ(canvas.ElementBox(7), TRect(TPoint(10, 10), TPoint(34, 34)));
    const TSize text = canvas.TextExtent("12.00");
    EXPECT_EQ(canvas.ElementBox(9), TRect(TPoint(32, 32), text));
    const struct {
        TPoint Pixel;
        std::uint32_t Element;
    } hits[] = {
        {{10, 10}, 7}, {{19, 10}, 7}, {{31, 34}, 7}, {{9, 10}, 0},
        {{35, 9}, 0},  {{32, 32}, 9}, {{34, 34}, 9},  // both boxes hold them: the one named last
        {{10, 60}, 0},                                // the line drawn before any element
    };
    for (const auto& h : hits) EXPECT_EQ(canvas.ElementAt(h.Pixel), h.Element) << h.Pixel.x() << "," << h.Pixel.y();

    canvas.Clear();
    EXPECT_TRUE(canvas.ElementBox(7).isNull());
    EXPECT_EQ(canvas.ElementAt(TPoint(12, 10)), 0u);
}

// The built-in figure: the value axis maps a value to the pixel where the
// histogram's base line puts it, whichever way the figure lies, and the
// pixel back to the value within a pixel's worth.
TEST(CanvasMarks, APixelAlongTheAxisIsTheValueTheFigureDrawsThere)
{
    std::string memo = BuiltInSampleText();
    TSession session([&] { return memo; });
    session.SetMessageSink([](const std::string&) {});
    session.StartUp();
    for (const bool lying : {false, true}) {
        SCOPED_TRACE(lying ? "lying" : "upright");
        if (session.Table().Horizontal != lying) session.ToggleOrientation();
        const TTableState& s = session.Table();
        TVectorCanvas canvas(TSize(595, 615));
        ASSERT_TRUE(DrawFigureOn(canvas, s));

        // The base line runs along the whole drawn range: the longest line of the histogram.
        TVectorItem base;
        int longest = 0;
        for (const TVectorItem& item : canvas.Drawing().Items) {
            const int length = std::abs(lying ? item.To.x() - item.From.x() : item.To.y() - item.From.y());
            if (item.Kind == TVectorItem::TKind::Line && length > longest) {
                longest = length;
                base = item;
            }
        }
        const TPoint from = PixelOfValue(canvas, s, s.PlotFrom);
        const TPoint to = PixelOfValue(canvas, s, s.PlotTo);
        EXPECT_EQ(lying ? from.x() : from.y(), lying ? base.From.x() : base.From.y());
        EXPECT_EQ(lying ? to.x() : to.y(), lying ? base.To.x() : base.To.y());
        // On the box plot's centre line, inside the box plot's element.
        EXPECT_EQ(canvas.ElementAt(PixelOfValue(canvas, s, s.Summary[SummarySlot::Median].Value)), kBoxPlotElement);
        EXPECT_FALSE(canvas.ElementBox(kHistogramElement).isNull());

        const double perPixel = std::abs(s.PlotTo - s.PlotFrom) / longest;
        for (const double v : {s.PlotFrom, s.Summary[SummarySlot::Q1].Value, s.Mean, s.PlotTo}) {
            const TPoint p = PixelOfValue(canvas, s, v);
            EXPECT_NEAR(ValueAtPixel(canvas, s, p), v, perPixel / 2) << v;
        }
        // Greater values lie on the side of PlotTo.
        const TPoint below = PixelOfValue(canvas, s, s.PlotFrom + 1);
        EXPECT_LT(std::abs((lying ? below.x() - to.x() : below.y() - to.y())),
                  std::abs((lying ? from.x() - to.x() : from.y() - to.y())));
    }
}
