#include "figure/Figure.h"

#include "plot/MyImage.h"
#include "runtime/Format.h"

#include "FigureTables.h"
#include "PlotTestSupport.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Where the figure's elements land, from the layout of the figure: the value
// axis is 1.6 * Origin.Y long and centred on the origin; the box panel sits
// beside it (right when upright, below when lying), the histogram's base
// line 240 pixels left of the origin (upright) or through it (lying).
struct Layout {
    TPoint32 origin;
    bool lying;
    double from, to;
    int total;

    int Along(double v) const
    {
        const double start = (lying ? origin.X : origin.Y) - 0.8 * origin.Y;
        return static_cast<int>(std::lround(start + 1.6 * origin.Y * (v - from) / (to - from)));
    }
    // A pixel of the box panel: `across` pixels from the origin, right or down.
    QPoint Box(int along, int across) const
    {
        return lying ? QPoint(along, origin.Y + across) : QPoint(origin.X + across, along);
    }
    QPoint BoxAt(double v, int across) const { return Box(Along(v), across); }
    // A pixel of the histogram: `length` pixels from the base line toward the bars.
    QPoint Hist(int along, int length) const
    {
        return lying ? QPoint(along, origin.Y - length) : QPoint(origin.X - 240 + length, along);
    }
    int BarLength(int freq) const { return 600 * freq / total; }
};

Layout LayoutOf(const TMyImage& image, const TTableState& s)
{
    return Layout{image.Origin, s.Horizontal, s.PlotFrom, s.PlotTo, s.Total};
}

// The cell of a text centred on `centre`, in the extent the canvas gives it.
QRect CentredCell(TMyImage& image, QPoint centre, int points, const std::string& text)
{
    image.SetFontSize(points);
    const QSize e = ToQt(image.TextExtent(text));
    return QRect(centre.x() - e.width() / 2, centre.y() - e.height() / 2, e.width(), e.height());
}

// An outlier mark's cell without its first row and column, where the
// whisker axis and the cap of an unfenced whisker would run.
QRect MarkInterior(TMyImage& image, QPoint topLeft)
{
    image.SetFontSize(4);
    const QSize e = ToQt(image.TextExtent("◯"));
    return QRect(topLeft + QPoint(1, 1), e - QSize(1, 1));
}

std::string Fmt(double v) { return FormatFixed2(v, 4); }

void ExpectBlackRun(const QImage& canvas, const Layout& L, int along1, int along2, int across, const char* what)
{
    for (int a = std::min(along1, along2); a <= std::max(along1, along2); ++a) {
        const QPoint p = L.Box(a, across);
        EXPECT_TRUE(IsBlack(canvas, p.x(), p.y())) << what << " at " << p.x() << "," << p.y();
    }
}

void ExpectAcrossRun(const QImage& canvas, const Layout& L, int along, int across1, int across2, const char* what)
{
    for (int c = across1; c <= across2; ++c) {
        const QPoint p = L.Box(along, c);
        EXPECT_TRUE(IsBlack(canvas, p.x(), p.y())) << what << " at " << p.x() << "," << p.y();
    }
}

struct Orientation {
    bool lying;
    bool descending;
};

class FigureLayout : public testing::TestWithParam<Orientation> {};

}  // namespace

TEST_P(FigureLayout, BoxPlotAndHistogramLandWhereTheLayoutPutsThem)
{
    TTableState s = SmallTable(GetParam().descending);
    s.Horizontal = GetParam().lying;
    TMyImage image(nullptr, QRect(0, 0, 640, 600));
    ASSERT_TRUE(DrawFigureOn(image, s));
    const QImage canvas = image.Canvas().copy();
    const Layout L = LayoutOf(image, s);
    const auto& sum = s.Summary;

    // Box from 120 to 180 across, first to third quartile along.
    const int q1 = L.Along(sum[2].Value), q3 = L.Along(sum[4].Value);
    ExpectBlackRun(canvas, L, q1, q3, 120, "box side");
    ExpectBlackRun(canvas, L, q1, q3, 180, "box side");
    ExpectAcrossRun(canvas, L, q1, 120, 180, "box end");
    ExpectAcrossRun(canvas, L, q3, 120, 180, "box end");
    const int inside = (q1 + q3) / 2;
    for (int across : {119, 181}) {
        const QPoint p = L.Box(inside, across);
        EXPECT_TRUE(IsWhite(canvas, p.x(), p.y())) << "outside the box at " << p.x() << "," << p.y();
    }
    ExpectAcrossRun(canvas, L, L.Along(sum[3].Value), 120, 180, "median");

    // Whiskers end at the fence-limited ends with caps from 135 to 164
    // (the line to 165 leaves out its end pixel).
    const int lo = L.Along(sum[1].Value), hi = L.Along(sum[5].Value);
    for (int end : {lo, hi}) {
        ExpectAcrossRun(canvas, L, end, 135, 164, "cap");
        for (int across : {134, 165}) {
            const QPoint p = L.Box(end, across);
            EXPECT_TRUE(IsWhite(canvas, p.x(), p.y())) << "beside the cap at " << p.x() << "," << p.y();
        }
    }
    ExpectBlackRun(canvas, L, lo, q1, 150, "whisker");
    ExpectBlackRun(canvas, L, q3, hi, 150, "whisker");
    const QPoint beyondLo = L.Box(lo + (lo < q1 ? -1 : 1), 150);
    const QPoint beyondHi = L.Box(hi + (hi > q3 ? 1 : -1), 150);
    EXPECT_TRUE(IsWhite(canvas, beyondLo.x(), beyondLo.y()));
    EXPECT_TRUE(IsWhite(canvas, beyondHi.x(), beyondHi.y()));

    // One mark for each outlier row, its top-left corner on the whisker axis.
    EXPECT_TRUE(HasInk(canvas, MarkInterior(image, L.BoxAt(1, 150))));
    EXPECT_TRUE(HasInk(canvas, MarkInterior(image, L.BoxAt(11, 150))));

    // Mean mark on the whisker axis, mean value at 102, summary values at 198.
    EXPECT_TRUE(HasInk(canvas, CentredCell(image, L.BoxAt(s.Mean, 150), 14, "＋")));
    EXPECT_TRUE(HasInk(canvas, CentredCell(image, L.BoxAt(s.Mean, 102), 9, Fmt(s.Mean))));
    for (int k = 0; k <= 6; ++k)
        EXPECT_TRUE(HasInk(canvas, CentredCell(image, L.BoxAt(sum[k].Value, 198), 9, Fmt(sum[k].Value)))) << k;

    // Bars: 600 * Freq / Total long, one class width wide.
    for (int i = 1; i <= s.RowCount; ++i) {
        SCOPED_TRACE(testing::Message() << "bar of " << s.Rows[i].Value);
        const int len = L.BarLength(s.Rows[i].Freq);
        const int centre = L.Along(s.Rows[i].Value);
        const QPoint tip = L.Hist(centre, len), past = L.Hist(centre, len + 1);
        EXPECT_TRUE(IsBlack(canvas, tip.x(), tip.y()));
        EXPECT_TRUE(IsWhite(canvas, past.x(), past.y()));
        for (double edge : {s.Rows[i].Value - 0.5, s.Rows[i].Value + 0.5})
            for (int l = 0; l <= len; ++l) {
                const QPoint p = L.Hist(L.Along(edge), l);
                EXPECT_TRUE(IsBlack(canvas, p.x(), p.y())) << p.x() << "," << p.y();
            }
    }

    // Base line from PlotFrom to PlotTo, its end pixel left out.
    const int from = L.Along(s.PlotFrom), to = L.Along(s.PlotTo);
    const int step = to > from ? 1 : -1;
    for (int a = from; a != to; a += step) {
        const QPoint p = L.Hist(a, 0);
        ASSERT_TRUE(IsBlack(canvas, p.x(), p.y())) << p.x() << "," << p.y();
    }
    const QPoint end = L.Hist(to, 0);
    EXPECT_TRUE(IsWhite(canvas, end.x(), end.y()));

    // Base-line labels, 5 pixels off the base line, away from the bars.
    image.SetFontSize(9);
    for (int k = 0; k <= 6; ++k) {
        const std::string text = Fmt(sum[k].Value);
        const QSize e = ToQt(image.TextExtent(text));
        const int a = L.Along(sum[k].Value);
        const QPoint base = L.Hist(a, 0);
        const QRect cell = s.Horizontal ? QRect(a - e.width() / 2, base.y() + 5, e.width(), e.height())
                                        : QRect(base.x() - 5 - e.width(), a - e.height() / 2, e.width(), e.height());
        EXPECT_TRUE(HasInk(canvas, cell)) << "label " << k;
        const QRect gap = s.Horizontal ? QRect(a, base.y() + 1, 1, 4) : QRect(base.x() - 4, a, 4, 1);
        EXPECT_FALSE(HasInk(canvas, gap)) << "gap of label " << k;
    }

    // The image is left with the histogram's transform and the label font.
    std::int32_t X, Y;
    image.ToScreen(0, s.PlotFrom, X, Y);
    EXPECT_EQ(QPoint(X, Y), L.Hist(from, 0));
}

INSTANTIATE_TEST_SUITE_P(Orientations, FigureLayout,
                         testing::Values(Orientation{false, false}, Orientation{true, false}, Orientation{false, true},
                                         Orientation{true, true}),
                         [](const testing::TestParamInfo<Orientation>& info) {
                             return std::string(info.param.lying ? "Lying" : "Upright") +
                                    (info.param.descending ? "Descending" : "Ascending");
                         });

TEST(Figure, WithoutFencesWhiskersReachTheEndsAndNothingIsMarked)
{
    for (bool lying : {false, true}) {
        SCOPED_TRACE(lying ? "lying" : "upright");
        TTableState s = SmallTable(false);
        s.Horizontal = lying;
        s.FenceWhiskers = false;
        TMyImage image(nullptr, QRect(0, 0, 640, 600));
        ASSERT_TRUE(DrawFigureOn(image, s));
        const QImage canvas = image.Canvas().copy();
        const Layout L = LayoutOf(image, s);

        const int lo = L.Along(1), hi = L.Along(11);
        ExpectAcrossRun(canvas, L, lo, 135, 164, "cap at the first value");
        ExpectAcrossRun(canvas, L, hi, 135, 164, "cap at the last value");
        ExpectBlackRun(canvas, L, lo, L.Along(4), 150, "whisker to the first value");
        ExpectBlackRun(canvas, L, L.Along(7), hi, 150, "whisker to the last value");
        EXPECT_FALSE(HasInk(canvas, MarkInterior(image, L.BoxAt(1, 150))));
        EXPECT_FALSE(HasInk(canvas, MarkInterior(image, L.BoxAt(11, 150))));

        // The box panel labels only k = 0, 2, 3, 4, 6; the base line keeps all seven.
        EXPECT_TRUE(HasInk(canvas, CentredCell(image, L.BoxAt(1, 198), 9, Fmt(1))));
        for (double v : {3.0, 8.0}) {
            EXPECT_FALSE(HasInk(canvas, CentredCell(image, L.BoxAt(v, 198), 9, Fmt(v)))) << v;
            image.SetFontSize(9);
            const QSize e = ToQt(image.TextExtent(Fmt(v)));
            const QPoint base = L.Hist(L.Along(v), 0);
            const QRect cell = lying
                                   ? QRect(base.x() - e.width() / 2, base.y() + 5, e.width(), e.height())
                                   : QRect(base.x() - 5 - e.width(), base.y() - e.height() / 2, e.width(), e.height());
            EXPECT_TRUE(HasInk(canvas, cell)) << v;
        }
    }
}

TEST(Figure, AnOutlierRowWithoutObservationsGetsNoMark)
{
    TTableState s = SmallTable(false);
    s.Rows[7].Freq = 0;
    TMyImage image(nullptr, QRect(0, 0, 640, 600));
    ASSERT_TRUE(DrawFigureOn(image, s));
    const Layout L = LayoutOf(image, s);
    image.SetFontSize(4);
    const QSize e = ToQt(image.TextExtent("◯"));
    EXPECT_FALSE(HasInk(image.Canvas(), QRect(L.BoxAt(11, 150), e)));
    EXPECT_TRUE(HasInk(image.Canvas(), QRect(L.BoxAt(1, 150), e)));
}

TEST(Figure, ThreeRowsOrFewerLeaveTheCanvasAsItWas)
{
    TTableState s = SmallTable(false);
    s.RowCount = 3;
    TMyImage image(nullptr, QRect(0, 0, 640, 600));
    image.Line(-1, -1, 1, 1);
    image.Scale(2, 3);
    const QImage before = image.Canvas().copy();
    EXPECT_FALSE(DrawFigureOn(image, s));
    EXPECT_EQ(image.Canvas(), before);
    EXPECT_EQ(image.Matrix[1][1], 2);
    EXPECT_EQ(image.Matrix[2][2], 3);

    s.RowCount = 4;
    EXPECT_TRUE(DrawFigureOn(image, s));
    EXPECT_NE(image.Canvas(), before);
}

TEST(Figure, DrawingFailuresLeaveWhatWasDrawn)
{
    {
        SCOPED_TRACE("no observations: the histogram scale divides by zero");
        TTableState s = SmallTable(false);
        s.Total = 0;
        TMyImage image(nullptr, QRect(0, 0, 640, 600));
        ExpectTovariError([&] { DrawFigureOn(image, s); }, "0 による浮動小数点数除算");
        const QPoint corner = Layout{image.Origin, false, s.PlotFrom, s.PlotTo, 1}.BoxAt(s.Summary[2].Value, 120);
        EXPECT_TRUE(IsBlack(image.Canvas(), corner.x(), corner.y()));
    }
    {
        SCOPED_TRACE("the 8-bit row counter runs past 255");
        TTableState s = SmallTable(false);
        s.Summary[1].Pos = 256;
        TMyImage image(nullptr, QRect(0, 0, 640, 600));
        ExpectTovariError([&] { DrawFigureOn(image, s); }, "整数のオーバーフロー");
    }
}
