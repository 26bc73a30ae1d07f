// Filled marks on every canvas: the bitmap fills the pixels the vector
// drawing keeps, and paper and SVG show the same pixels.
#include "figure/SvgFigure.h"
#include "plot/MyImage.h"
#include "plot/PaintVectorFigure.h"

#include "PlotTestSupport.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr TColour kRed{255, 0, 0};

// The pixels worked out by hand: a red block 6 x 3 at (10, 12), and a black
// dot of radius 2 at (40, 30): rows of 1, 3, 5, 3 and 1 pixels.
QImage ByHand()
{
    QImage image(60, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 12; y < 15; ++y)
        for (int x = 10; x < 16; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
    const int half[] = {0, 1, 2, 1, 0};
    for (int row = 0; row < 5; ++row)
        for (int x = 40 - half[row]; x <= 40 + half[row]; ++x) image.setPixel(x, 28 + row, qRgb(0, 0, 0));
    return image;
}

}  // namespace

TEST(FilledMarks, EveryCanvasFillsTheSamePixels)
{
    TMyImage image(nullptr, QRect(0, 0, 60, 50));
    image.Clear();
    image.PixelRect(TRect(10, 12, 6, 3), kRed);
    image.PixelDisc(TPoint(40, 30), 2, kBlack);
    const QImage expected = ByHand();
    EXPECT_EQ(image.Canvas().convertToFormat(QImage::Format_RGB32), expected);

    // Paper: the kept drawing painted.
    QImage paper(60, 50, QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        PaintVectorFigure(painter, image.Drawn(), QRect(0, 0, 60, 50));
    }
    EXPECT_EQ(paper, expected);

    // The SVG file, drawn by Qt's own SVG reader.
    QSvgRenderer renderer(QByteArray::fromStdString(SvgOfFigure(image.Drawn(), TRect(0, 0, 60, 50))));
    ASSERT_TRUE(renderer.isValid());
    QImage rendered(60, 50, QImage::Format_RGB32);
    rendered.fill(Qt::white);
    {
        QPainter painter(&rendered);
        renderer.render(&painter, QRectF(0, 0, 60, 50));
    }
    EXPECT_EQ(rendered, expected);
}
