// The SVG document of a kept drawing: well-formed, in the area's pixel
// coordinates, every label a text naming the canvas font, and it renders to
// the bitmap's lines.
#include "figure/Figure.h"
#include "plot/MyImage.h"
#include "figure/SvgFigure.h"
#include "figure/VectorCanvas.h"
#include "runtime/Format.h"

#include "FigureTables.h"
#include "PlotTestSupport.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <string>
#include <vector>

namespace {

struct SvgLine {
    double x1, y1, x2, y2;
};

struct SvgText {
    std::string text, family, size;
    double x, y;
};

// The parts of the document that the tests compare, in document order. Other elements are skipped.
struct ParsedSvg {
    std::vector<SvgLine> lines;
    std::vector<SvgText> texts;
    std::string width, height;
};

// Walks the XML once and copies out what it needs. The loop also ends at malformed input, which
// the check after it reports, so each call tests well-formedness too. A missing number reads as 0.
ParsedSvg Parse(const std::string& svg)
{
    ParsedSvg out;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        auto num = [&](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
        auto str = [&](const char* name) { return a.value(QLatin1String(name)).toString().toStdString(); };
        if (xml.name() == QLatin1String("svg")) {
            out.width = str("width");
            out.height = str("height");
        } else if (xml.name() == QLatin1String("line")) {
            out.lines.push_back({num("x1"), num("y1"), num("x2"), num("y2")});
        } else if (xml.name() == QLatin1String("text")) {
            // The attributes are taken first, because readElementText moves the reader on to the
            // closing tag. It also undoes the escaping, so texts compare in their plain form.
            SvgText t{"", str("font-family"), str("font-size"), num("x"), num("y")};
            t.text = xml.readElementText().toStdString();
            out.texts.push_back(t);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

// Matches exactly and in the drawn direction: a line from right to left does not match one from
// left to right. Equality works because the expected coordinates are whole or half pixels, which a
// double holds exactly.
bool HasLine(const ParsedSvg& svg, double x1, double y1, double x2, double y2)
{
    for (const SvgLine& l : svg.lines)
        if (l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2) return true;
    return false;
}

// The square of the figure saves around the surface's origin.
QRect SaveSquare(const TMyImage& image) { return QRect(image.Origin.X - 300, image.Origin.Y - 300, 600, 600); }

}  // namespace

TEST(SvgFigure, BoxLinesAndLabelsStandAtTheBitmapsCoordinates)
{
    TTableState s = SmallTable(false);
    TMyImage image(nullptr, QRect(0, 0, 640, 600));
    ASSERT_TRUE(DrawFigureOn(image, s));
    const QRect square = SaveSquare(image);
    const ParsedSvg svg = Parse(SvgOfFigure(image.Drawn(), FromQt(square)));
    EXPECT_EQ(svg.width, "600");
    EXPECT_EQ(svg.height, "600");

    // Upright, the box runs from 120 to 180 right of the origin; along the
    // value axis (1.6 * Origin.Y long, centred on the origin) between the
    // quartiles 4 and 7 of the range 0..12. A pixel's line runs through its centre.
    auto along = [&](double v) {
        return 0.2 * image.Origin.Y + 1.6 * image.Origin.Y * (v - s.PlotFrom) / (s.PlotTo - s.PlotFrom);
    };
    const double left = image.Origin.X + 120 - square.left() + 0.5;
    const double right = image.Origin.X + 180 - square.left() + 0.5;
    const double q1 = along(s.Summary[2].Value) - square.top() + 0.5;
    const double q3 = along(s.Summary[4].Value) - square.top() + 0.5;
    EXPECT_EQ(left, 420.5);
    EXPECT_EQ(q1, 220.5);
    EXPECT_TRUE(HasLine(svg, left, q1, left, q3));
    EXPECT_TRUE(HasLine(svg, left, q3, right, q3));
    EXPECT_TRUE(HasLine(svg, right, q3, right, q1));
    EXPECT_TRUE(HasLine(svg, right, q1, left, q1));

    std::vector<std::string> labels;
    for (const SvgText& t : svg.texts) {
        labels.push_back(t.text);
        EXPECT_EQ(t.family, "IPAGothic") << t.text;
    }
    for (int k = 0; k <= 6; ++k)
        EXPECT_NE(std::find(labels.begin(), labels.end(), FormatFixed2(s.Summary[k].Value, 4)), labels.end()) << k;
    for (const SvgText& t : svg.texts) {
        // 9 points on the 96-dot bitmap are 12 pixels; the mark is 14 points.
        if (t.text == "＋")
            EXPECT_EQ(t.size, "18.666666666666668");
        else if (t.text == "◯")
            EXPECT_EQ(t.size, "5.333333333333333");
        else
            EXPECT_EQ(t.size, "12") << t.text;
    }
}

TEST(SvgFigure, TextIsEscapedAndPlacedOnItsBaseline)
{
    TVectorCanvas canvas(TSize(100, 100));
    canvas.SetOrigin(0, 0);
    canvas.SetUnit(1);
    canvas.Scale(1, -1);  // world units are pixels, y down
    canvas.SetFontSize(9);
    canvas.TextAt("<a & \"b\">", 30, 40);
    const TVectorItem& item = canvas.Drawing().Items.at(0);
    // The area starts at (10, 20), so the text placed at (30, 40) moves to (20, 20) in the
    // document.
    const ParsedSvg svg = Parse(SvgOfFigure(canvas.Drawing(), TRect(10, 20, 50, 50)));
    ASSERT_EQ(svg.texts.size(), 1u);
    // Parse decodes the entities, so equality means that the markup characters survived the round
    // trip; a bare < would have broken the document.
    EXPECT_EQ(svg.texts[0].text, "<a & \"b\">");
    EXPECT_EQ(svg.texts[0].x, 20);
    // SVG places text by its baseline, while the canvas placed it by its top, hence the added
    // ascent.
    EXPECT_EQ(svg.texts[0].y, 20 + item.Ascent);
    // With an ascent of 0 the line above would also accept text placed by its top edge.
    EXPECT_GT(item.Ascent, 0);
}

TEST(SvgFigure, RendersToTheBitmapsLines)
{
    for (bool lying : {false, true}) {
        SCOPED_TRACE(lying ? "lying" : "upright");
        TTableState s = SmallTable(false);
        s.Horizontal = lying;
        TMyImage image(nullptr, QRect(0, 0, 640, 600));
        ASSERT_TRUE(DrawFigureOn(image, s));
        const QRect square = SaveSquare(image);
        // The document and the rendered image are both 600 pixels square, so the SVG is drawn at
        // scale 1 and its pixels line up with the bitmap's.
        QSvgRenderer renderer(QByteArray::fromStdString(SvgOfFigure(image.Drawn(), FromQt(square))));
        ASSERT_TRUE(renderer.isValid());
        QImage rendered(600, 600, QImage::Format_RGB32);
        rendered.fill(Qt::white);
        QPainter painter(&rendered);
        renderer.render(&painter, QRectF(0, 0, 600, 600));
        // Painting has to be finished before the image's pixels are read.
        painter.end();
        // Cropped to the same square, so one point addresses both images.
        const QImage bitmap = image.Canvas().copy(square);
        // Every pixel of a line outside the text cells is dark in both.
        int lineInk = 0, missing = 0;
        for (const TVectorItem& item : image.Drawn().Items) {
            if (item.Kind != TVectorItem::TKind::Line) continue;
            // Only the start point of each line item is probed, moved from surface to square
            // coordinates.
            const QPoint p = ToQt(item.From) - square.topLeft();
            // Leaves out points beyond the square and points that are not black on the bitmap,
            // such as those under a label's white cell.
            if (!bitmap.rect().contains(p) || !IsBlack(bitmap, p.x(), p.y())) continue;
            ++lineInk;
            // A grey of up to 96 still counts as dark, which leaves room for the renderer's own
            // smoothing.
            if (qGray(rendered.pixel(p)) > 96) ++missing;
        }
        // Guards against an empty pass: had nearly every point been skipped, no missing ink would
        // mean nothing.
        EXPECT_GT(lineInk, 20);
        EXPECT_EQ(missing, 0);
    }
}
