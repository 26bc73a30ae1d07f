/*
 * Draws on a TMyImage that is never shown and reads the pixels of its canvas back. Most tests
 * first make world coordinates equal to pixels, so that expected positions can be written down
 * directly, and then count the ink as well, so that a stray or missing pixel fails even where no
 * single pixel is checked. The rest cover when the bitmap gets its size, what happens to
 * coordinates out of range, how the widget paints over its parent and which signals mouse events
 * give.
 */
#include "plot/MyImage.h"

#include "PlotTestSupport.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// World coordinates equal to pixel coordinates: origin at the top-left
// pixel, one pixel per unit, y pointing down.
void UsePixelSpace(TMyImage2& image)
{
    image.SetOrigin(0, 0);
    image.SetUnit(1);
    image.ResetTransform();
    // The negative y scale turns the axis, which otherwise points up. It has to follow
    // ResetTransform, which would undo it.
    image.Scale(1, -1);
}

// Counts the pixels that are not white, whatever their colour, so it suits a canvas with a white
// background.
int CountInk(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!IsWhite(image, x, y)) ++n;
    return n;
}

}  // namespace

TEST(Canvas, CreatedAtTheFirstSizeAndKeptThen)
{
    TMyImage image(nullptr, QRect(0, 0, 640, 600));
    // The origin is the middle of the rectangle given at creation: 640 / 2 and 600 / 2.
    EXPECT_EQ(image.Origin.X, 320);
    EXPECT_EQ(image.Origin.Y, 300);
    EXPECT_EQ(image.PixelsPerUnit, 60);
    EXPECT_EQ(image.Matrix[1][1], 1);
    EXPECT_EQ(image.Matrix[2][2], 1);
    EXPECT_EQ(image.Matrix[1][3], 0);
    // The view of a new image is the default one.
    EXPECT_TRUE(image.ViewFlag);
    EXPECT_EQ(image.ProjX3, -(std::sqrt(3.0) / 6));

    image.resize(200, 100);  // before first use: the canvas takes this size
    EXPECT_EQ(image.Canvas().size(), QSize(200, 100));
    EXPECT_EQ(CountInk(image.Canvas()), 0);
    // The call to Canvas() above was the first use and fixed the size; a later resize changes the
    // widget but not the bitmap.
    image.resize(900, 900);
    EXPECT_EQ(image.Canvas().size(), QSize(200, 100));
    // The origin stays where the creation put it.
    EXPECT_EQ(image.Origin.X, 320);
}

TEST(Canvas, LinesLeaveOutTheirEndPixel)
{
    struct Case {
        QPoint from, to;
    };
    const Case cases[] = {
        {{10, 10}, {20, 10}}, {{20, 10}, {10, 10}}, {{10, 10}, {10, 20}}, {{10, 20}, {10, 10}},
        {{10, 10}, {20, 20}}, {{20, 20}, {10, 10}}, {{10, 10}, {30, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x() << "," << c.from.y() << " -> " << c.to.x() << "," << c.to.y());
        TMyImage image(nullptr, QRect(0, 0, 40, 40));
        UsePixelSpace(image);
        image.Line(c.from.x(), c.from.y(), c.to.x(), c.to.y());
        const QImage& canvas = image.Canvas();
        EXPECT_TRUE(IsBlack(canvas, c.from.x(), c.from.y()));
        EXPECT_TRUE(IsWhite(canvas, c.to.x(), c.to.y()));
        const QPoint d = c.to - c.from;
        // A line has as many pixels as steps along its longer axis, since the start is drawn and
        // the end is not: from (10, 10) to (30, 15) that is max(20, 5) = 20.
        EXPECT_EQ(CountInk(canvas), std::max(std::abs(d.x()), std::abs(d.y())));
    }
}

// Slanted lines in all eight directions: each step along the longer axis
// takes the pixel nearest to the exact line, a half going to the larger
// coordinate; the start pixel is drawn and the end pixel left out. The
// pixels are worked out by hand from y = y0 + k * dy / dx.
TEST(Canvas, SlantedLinesTakeTheNearestPixelOfEachStep)
{
    struct Case {
        QPoint from, to;
        std::vector<QPoint> pixels;
    };
    // In the first case y grows by 2/5 a step: 10, 10.4, 10.8, 11.2, 11.6 give 10, 10, 11, 11, 12.
    // The last two cases are one line in both directions; halves go to the larger y either way, so
    // the pixels between the ends are the same.
    const Case cases[] = {
        {{10, 10}, {15, 12}, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}}},
        {{15, 12}, {10, 10}, {{15, 12}, {14, 12}, {13, 11}, {12, 11}, {11, 10}}},
        {{10, 12}, {15, 10}, {{10, 12}, {11, 12}, {12, 11}, {13, 11}, {14, 10}}},
        {{15, 10}, {10, 12}, {{15, 10}, {14, 10}, {13, 11}, {12, 11}, {11, 12}}},
        {{10, 10}, {12, 15}, {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {12, 14}}},
        {{12, 15}, {10, 10}, {{12, 15}, {12, 14}, {11, 13}, {11, 12}, {10, 11}}},
        {{12, 10}, {10, 15}, {{12, 10}, {12, 11}, {11, 12}, {11, 13}, {10, 14}}},
        {{10, 15}, {12, 10}, {{10, 15}, {10, 14}, {11, 13}, {11, 12}, {12, 11}}},
        // Halves: y 10.5 and 11.5 go down the screen, to 11 and 12.
        {{10, 10}, {14, 12}, {{10, 10}, {11, 11}, {12, 11}, {13, 12}}},
        {{14, 12}, {10, 10}, {{14, 12}, {13, 12}, {12, 11}, {11, 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x() << "," << c.from.y() << " -> " << c.to.x() << "," << c.to.y());
        TMyImage image(nullptr, QRect(0, 0, 30, 30));
        UsePixelSpace(image);
        image.Line(c.from.x(), c.from.y(), c.to.x(), c.to.y());
        std::vector<QPoint> drawn;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (!IsWhite(image.Canvas(), x, y)) drawn.push_back(QPoint(x, y));
        std::vector<QPoint> expected = c.pixels;
        // The scan above finds pixels row by row and loses the order of drawing, so the expected
        // ones are sorted the same way, by y and then x.
        std::sort(expected.begin(), expected.end(),
                  [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
        EXPECT_EQ(drawn, expected);
    }
}

TEST(Canvas, ALineFromFarOutsideDrawsItsVisiblePart)
{
    TMyImage image(nullptr, QRect(0, 0, 40, 30));
    UsePixelSpace(image);
    // Both ends fit in 32 bits, but the distance between them, 4e9, does not, so the clipping must
    // not work it out in 32-bit integers.
    image.Line(-2e9, 10, 2e9, 10);
    image.Line(25, 2e9, 25, -2e9);
    const QImage& canvas = image.Canvas();
    for (int x = 0; x < 40; ++x) EXPECT_TRUE(IsBlack(canvas, x, 10)) << x;
    for (int y = 0; y < 30; ++y) EXPECT_TRUE(IsBlack(canvas, 25, y)) << y;
    // The lines cross at (25, 10), which is counted once: 40 + 30 - 1 = 69. No end pixel is
    // missing, as both ends lie outside.
    EXPECT_EQ(CountInk(canvas), 40 + 30 - 1);
}

TEST(Canvas, RectLineClosesAtItsFirstCornerAndLeavesThePenThere)
{
    TMyImage image(nullptr, QRect(0, 0, 80, 80));
    UsePixelSpace(image);
    // The arguments are both x bounds and then both y bounds, so the corners are (10, 30) and (20,
    // 40).
    image.RectLine(10, 20, 30, 40);
    const QImage& canvas = image.Canvas();
    for (int x = 10; x <= 20; ++x) {
        EXPECT_TRUE(IsBlack(canvas, x, 30)) << x;
        EXPECT_TRUE(IsBlack(canvas, x, 40)) << x;
    }
    for (int y = 30; y <= 40; ++y) {
        EXPECT_TRUE(IsBlack(canvas, 10, y)) << y;
        EXPECT_TRUE(IsBlack(canvas, 20, y)) << y;
    }
    // Four sides of 10 pixels each; the end pixel that one side leaves out is the start of the
    // next.
    EXPECT_EQ(CountInk(canvas), 40);
    // From the first corner, (10, 30), this runs down over the left side and on below the
    // rectangle, where (10, 50) was still white.
    image.LineTo(10, 60);
    EXPECT_TRUE(IsBlack(canvas, 10, 50));

    image.Clear();
    image.RectLine(10, 20, 70, 70);  // equal y bounds: the segment twice
    for (int x = 10; x <= 20; ++x) EXPECT_TRUE(IsBlack(canvas, x, 70)) << x;
    // The way there draws x 10 to 19 and the way back 20 to 11, together the 11 pixels from 10 to
    // 20.
    EXPECT_EQ(CountInk(canvas), 11);
}

TEST(Canvas, TextIsOpaqueWithItsTopLeftAtThePoint)
{
    TMyImage image(nullptr, QRect(0, 0, 200, 100));
    UsePixelSpace(image);
    // On black, the white cell behind the text can be told from the background, which a white
    // canvas would hide.
    image.Fill(kBlack);
    image.SetFontSize(9);
    image.TextAt("5.50", 40, 30);
    const QSize extent = ToQt(image.TextExtent("5.50"));
    ASSERT_GT(extent.width(), 0);
    // Everything the text touched is its cell, filled white, with black
    // glyphs inside.
    EXPECT_EQ(BoundsOfPixelsUnlike(image.Canvas(), qRgb(0, 0, 0)), QRect(QPoint(40, 30), extent));
    int glyph = 0;
    for (int y = 30; y < 30 + extent.height(); ++y)
        for (int x = 40; x < 40 + extent.width(); ++x)
            if (IsBlack(image.Canvas(), x, y)) ++glyph;
    // The shapes depend on the font at hand, so this asks only for some black inside the cell.
    EXPECT_GT(glyph, 4);
}

TEST(Canvas, TextAlignedOffsetsAreGapsToTheNearEdge)
{
    struct Case {
        std::int8_t h, v;
    };
    // The last two pairs are the limits of the 8-bit offsets; the 600-pixel canvas leaves room for
    // them around the point (300, 300).
    const Case cases[] = {{0, 0}, {5, 0}, {-5, 0}, {0, 5}, {0, -5}, {5, 5}, {-5, -5}, {127, -128}, {-128, 127}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << int(c.h) << " v " << int(c.v));
        TMyImage image(nullptr, QRect(0, 0, 600, 600));
        UsePixelSpace(image);
        image.Fill(kBlack);
        image.SetFontSize(14);
        const QSize e = ToQt(image.TextExtent("＋"));
        const int X = 300, Y = 300;
        image.TextAligned(c.h, c.v, X, Y, "＋");
        // With h = 5 the cell starts at 305; with h = -5 it ends 5 pixels left of X. A positive v
        // goes up: v = 5 puts the bottom edge 5 pixels above Y, and v = -5 puts the top at 305.
        // Zero centres the cell.
        const int left = c.h == 0 ? X - e.width() / 2 : c.h > 0 ? X + c.h : X - e.width() + c.h;
        const int top = c.v == 0 ? Y - e.height() / 2 : c.v > 0 ? Y - e.height() - c.v : Y - c.v;
        EXPECT_EQ(BoundsOfPixelsUnlike(image.Canvas(), qRgb(0, 0, 0)), QRect(left, top, e.width(), e.height()));
    }
}

TEST(Canvas, TextAlignedOverflowFailsBeforeDrawing)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t X, Y;
        std::int8_t h, v;
    };
    const Case cases[] = {
        {kMax - 2, 0, 5, 0},   // X + h
        {kMin + 2, 0, -5, 0},  // X - W + h
        {kMin + 2, 0, 0, 0},   // X - W div 2
        {0, kMin + 2, 0, 5},   // Y - H - v
        {0, kMax - 2, 0, -5},  // Y - v
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y << " h " << int(c.h) << " v " << int(c.v));
        TMyImage image(nullptr, QRect(0, 0, 50, 50));
        // World (0, 0) then falls exactly on X, Y, so the sum named beside each case is the one
        // that leaves the 32-bit range: kMax - 2 + 5 is 3 too large.
        image.SetOrigin(c.X, c.Y);
        image.SetUnit(1);
        ExpectTovariError([&] { image.TextAligned(c.h, c.v, 0, 0, "5.50"); }, "整数のオーバーフロー");
        EXPECT_EQ(CountInk(image.Canvas()), 0);
    }
}

TEST(Canvas, APointOutsideThirtyTwoBitsAbandonsTheDrawing)
{
    TMyImage image(nullptr, QRect(0, 0, 50, 50));
    UsePixelSpace(image);
    image.Line(5, 5, 15, 5);
    // 3e9 is above 2147483647, unlike the 2e9 of the far line above. This gives the range error,
    // not the overflow error, and the ink count below shows that the earlier line stays and
    // nothing is added.
    ExpectTovariError([&] { image.Line(5, 10, 3e9, 10); }, "範囲チェックエラー");
    ExpectTovariError([&] { image.TextAt("x", 5, -3e9); }, "範囲チェックエラー");
    EXPECT_EQ(CountInk(image.Canvas()), 10);
}

TEST(Canvas, FillAndClearCoverTheWholeBitmap)
{
    TMyImage image(nullptr, QRect(0, 0, 30, 20));
    image.Fill(TColour{255, 0, 0});
    const QImage& canvas = image.Canvas();
    // The mask drops the alpha byte that pixel() returns along with the colour. ASSERT stops at
    // the first wrong pixel instead of reporting up to 600 of them.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(canvas.pixel(x, y) & 0xffffff, 0xff0000u) << x << "," << y;
    image.Clear();
    EXPECT_EQ(CountInk(canvas), 0);
}

TEST(Canvas, PaintsOnlyTheBitmapSoWhatLiesBelowShowsBeyondIt)
{
    QWidget parent;
    parent.resize(700, 650);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 0));
    parent.setPalette(palette);
    // The parent owns the image and deletes it.
    auto* image = new TMyImage(&parent, QRect(0, 0, 640, 600));
    image->Clear();
    image->SetUnit(1);
    image->Line(0, 0, 10, 0);
    // Clear and Line have already used the canvas, so it stays at 640 x 600 and the wider widget
    // has a strip without bitmap on the right and at the bottom. Resizing earlier would make the
    // bitmap fill the widget.
    image->resize(700, 650);

    const QImage shot = parent.grab().toImage();
    // This image keeps its default origin, so world (0, 0) is at (320, 300). Pixel (639, 599) is
    // the last of the bitmap, while x 650 and y 620 lie beyond it and show the parent's red.
    EXPECT_TRUE(IsBlack(shot, 320, 300));
    EXPECT_TRUE(IsWhite(shot, 10, 10));
    EXPECT_TRUE(IsWhite(shot, 639, 599));
    EXPECT_EQ(shot.pixel(650, 300) & 0xffffff, 0xff0000u);
    EXPECT_EQ(shot.pixel(300, 620) & 0xffffff, 0xff0000u);
}

TEST(Canvas, MouseEventsReportButtonModifiersAndPixel)
{
    TMyImage image(nullptr, QRect(0, 0, 100, 100));
    // The spies have to be connected before the events are sent, as they record only what is
    // emitted afterwards.
    QSignalSpy down(&image, &TMyImage2::MouseDown);
    QSignalSpy move(&image, &TMyImage2::MouseMove);
    QSignalSpy up(&image, &TMyImage2::MouseUp);

    const QPointF at(12, 34);
    QMouseEvent press(QEvent::MouseButtonPress, at, image.mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::ShiftModifier);
    QMouseEvent moved(QEvent::MouseMove, QPointF(20, 40), image.mapToGlobal(QPointF(20, 40)), Qt::NoButton,
                      Qt::NoButton, Qt::ControlModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, image.mapToGlobal(at), Qt::MiddleButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent returns after the event has been handled, so the signals can be counted at once
    // without an event loop.
    QCoreApplication::sendEvent(&image, &press);
    QCoreApplication::sendEvent(&image, &moved);
    QCoreApplication::sendEvent(&image, &release);

    // ASSERT, because the lines below read the first recorded signal and need it to exist.
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(down[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(down[0][2].toInt(), 12);
    EXPECT_EQ(down[0][3].toInt(), 34);
    ASSERT_EQ(move.count(), 1);
    // The move signal carries no button, so its modifiers come first and the pixel follows at
    // index 1.
    EXPECT_EQ(move[0][0].value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
    EXPECT_EQ(move[0][1].toInt(), 20);
    EXPECT_EQ(move[0][2].toInt(), 40);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up[0][0].value<Qt::MouseButton>(), Qt::MiddleButton);
}
