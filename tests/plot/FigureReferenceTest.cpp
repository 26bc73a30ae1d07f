// The whole figure of a fixed table, compared pixel for pixel with a
// reference drawn here from the figure's layout: axis-parallel lines that
// leave out their end pixel, and opaque text cells, at positions worked out
// by hand for a 640 x 600 surface (origin 320, 300; 60 pixels per unit).
#include "figure/Figure.h"

#include "plot/MyImage.h"

#include "FigureTables.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Ten observations in eight classes of width 1, values 1 to 11, so the
// drawn range is 0 to 12: 480 pixels for 12 units, 40 pixels per unit.
// Whiskers end at 3 and 8: the rows of 1 and 2.95 lie before the lower end
// (2.95 so close that its mark's cell covers the cap), the row of 11 after
// the upper. The mean's mark is placed at 7.5, given outright, on the upper
// whisker; its label shows the rows' own mean, (1 + 2.95 + 3 + 2 x 4 + 5 +
// 2 x 7 + 8 + 11) / 10 = 5.295, rounded half up.
const std::vector<RowSpec> kRows = {{1, 1}, {2.95, 1}, {3, 1}, {4, 2}, {5, 1}, {7, 2}, {8, 1}, {11, 1}};
const double kSummary[7] = {1, 3, 4, 5, 7, 8, 11};
constexpr double kMean = 7.5;
const QString kMeanText = QStringLiteral("5.30");

TTableState FixedTable(bool lying)
{
    TTableState s;
    FillRows(s, kRows);
    s.Total = 10;
    s.Mean = kMean;
    s.ClassWidth = 1;
    SetSummaryValues(s, kSummary);
    s.Summary[1].Pos = 3;
    s.Summary[5].Pos = 7;
    s.PlotFrom = 0;
    s.PlotTo = 12;
    s.FenceWhiskers = true;
    s.Horizontal = lying;
    return s;
}

// The reference: a white bitmap and the two primitives of the figure.
class Reference {
public:
    explicit Reference(bool lying) : lying_(lying), image_(640, 600, QImage::Format_RGB32) { image_.fill(Qt::white); }

    // Pixel along the value axis: 0 lands 240 pixels before the origin,
    // upright above it (y 60), lying left of it (x 80).
    int Along(double v) const { return static_cast<int>(std::lround((lying_ ? 80 : 60) + 40 * v)); }
    // Box panel: `across` pixels right of the origin (upright) or below it (lying).
    QPoint Box(double v, int across) const
    {
        return lying_ ? QPoint(Along(v), 300 + across) : QPoint(320 + across, Along(v));
    }
    // Histogram: `length` pixels from the base line, which runs 240 pixels
    // left of the origin (upright) or through it (lying).
    QPoint Hist(double v, int length) const
    {
        return lying_ ? QPoint(Along(v), 300 - length) : QPoint(80 + length, Along(v));
    }

    // An axis-parallel line from `from` toward `to`, the end pixel left out.
    void Segment(QPoint from, QPoint to)
    {
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
        ASSERT_TRUE(step.x() == 0 || step.y() == 0) << "the figure draws no slanted line";
        for (QPoint p = from; p != to; p += step) image_.setPixel(p, qRgb(0, 0, 0));
    }
    // The same line's pixels that lie in `area` only.
    void SegmentInside(QPoint from, QPoint to, const QRect& area)
    {
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
        for (QPoint p = from; p != to; p += step)
            if (area.contains(p)) image_.setPixel(p, qRgb(0, 0, 0));
    }
    void Outline(QPoint a, QPoint b, QPoint c, QPoint d)
    {
        Segment(a, b);
        Segment(b, c);
        Segment(c, d);
        Segment(d, a);
    }

    // The size of a text's cell in IPAGothic at `points`.
    QSize Extent(int points, const QString& text) const
    {
        const QFontMetrics m(Font(points), &image_);
        return QSize(m.horizontalAdvance(text), m.height());
    }
    // Opaque text: the cell is whitened first, then the glyphs drawn black.
    void Text(int points, const QString& text, QPoint topLeft)
    {
        const QFont font = Font(points);
        const QFontMetrics m(font, &image_);
        QPainter painter(&image_);
        painter.fillRect(QRect(topLeft, Extent(points, text)), Qt::white);
        painter.setPen(Qt::black);
        painter.setFont(font);
        painter.drawText(QPoint(topLeft.x(), topLeft.y() + m.ascent()), text);
    }
    void Centred(int points, const QString& text, QPoint centre)
    {
        const QSize e = Extent(points, text);
        Text(points, text, centre - QPoint(e.width() / 2, e.height() / 2));
    }

    const QImage& Image() const { return image_; }

private:
    static QFont Font(int points)
    {
        QFont font(QStringLiteral("IPAGothic"));
        font.setPointSize(points);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
        return font;
    }

    bool lying_;
    QImage image_;
};

QString Label(double v) { return QString::asprintf("%.2f", v); }

// The figure as its layout describes it, element by element in drawing order.
QImage ReferenceFigure(bool lying)
{
    Reference r(lying);
    const double q1 = kSummary[2], med = kSummary[3], q3 = kSummary[4], lo = kSummary[1], hi = kSummary[5];

    // Box 120 to 180 across, drawn from (-1, q1) up, across, down and back.
    r.Outline(r.Box(q1, 120), r.Box(q3, 120), r.Box(q3, 180), r.Box(q1, 180));
    r.Segment(r.Box(med, 120), r.Box(med, 180));
    r.Segment(r.Box(lo, 135), r.Box(lo, 165));
    r.Segment(r.Box(hi, 135), r.Box(hi, 165));
    r.Segment(r.Box(lo, 150), r.Box(q1, 150));
    r.Segment(r.Box(q3, 150), r.Box(hi, 150));

    // Outlier marks, top-left corner on the whisker axis: the rows before
    // the lower end from the first, then those after the upper end.
    for (double v : {1.0, 2.95, 11.0}) r.Text(4, QStringLiteral("◯"), r.Box(v, 150));

    r.Centred(14, QStringLiteral("＋"), r.Box(kMean, 150));
    // The box's outline, the caps and the whiskers stay whole across the
    // mark's cell: here the upper whisker, on which the mean lies.
    const QSize plus = r.Extent(14, QStringLiteral("＋"));
    const QRect plusCell(r.Box(kMean, 150) - QPoint(plus.width() / 2, plus.height() / 2), plus);
    const QPoint corners[] = {r.Box(q1, 120), r.Box(q3, 120), r.Box(q3, 180), r.Box(q1, 180)};
    for (int i = 0; i < 4; ++i) r.SegmentInside(corners[i], corners[(i + 1) % 4], plusCell);
    r.SegmentInside(r.Box(lo, 135), r.Box(lo, 165), plusCell);
    r.SegmentInside(r.Box(hi, 135), r.Box(hi, 165), plusCell);
    r.SegmentInside(r.Box(lo, 150), r.Box(q1, 150), plusCell);
    r.SegmentInside(r.Box(q3, 150), r.Box(hi, 150), plusCell);
    r.Centred(9, kMeanText, r.Box(kMean, 102));
    for (double v : kSummary) r.Centred(9, Label(v), r.Box(v, 198));

    // Bars 60 pixels per observation (600 / Total), one class wide.
    for (const RowSpec& row : kRows) {
        const int length = 60 * row.freq;
        const double a = row.value - 0.5, b = row.value + 0.5;
        r.Outline(r.Hist(a, 0), r.Hist(b, 0), r.Hist(b, length), r.Hist(a, length));
    }
    r.Segment(r.Hist(0, 0), r.Hist(12, 0));

    // Base-line labels, 5 pixels off the base line on the side away from the bars.
    for (double v : kSummary) {
        const QSize e = r.Extent(9, Label(v));
        const QPoint at = r.Hist(v, 0);
        r.Text(9, Label(v),
               lying ? QPoint(at.x() - e.width() / 2, at.y() + 5)
                     : QPoint(at.x() - 5 - e.width(), at.y() - e.height() / 2));
    }
    return r.Image();
}

std::string Differences(const QImage& drawn, const QImage& expected)
{
    std::ostringstream out;
    int count = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if ((drawn.pixel(x, y) & 0xffffff) != (expected.pixel(x, y) & 0xffffff)) {
                if (count < 8)
                    out << " (" << x << "," << y << ((drawn.pixel(x, y) & 0xffffff) == 0 ? " black" : " not black")
                        << ")";
                ++count;
            }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ:" + out.str();
}

}  // namespace

TEST(FigureReference, MatchesTheLayoutPixelForPixelInBothOrientations)
{
    for (bool lying : {false, true}) {
        SCOPED_TRACE(lying ? "lying" : "upright");
        TMyImage image(nullptr, QRect(0, 0, 640, 600));
        ASSERT_EQ(image.Origin.X, 320);
        ASSERT_EQ(image.Origin.Y, 300);
        ASSERT_TRUE(DrawFigureOn(image, FixedTable(lying)));
        EXPECT_EQ(Differences(image.Canvas(), ReferenceFigure(lying)), "");
    }
}
