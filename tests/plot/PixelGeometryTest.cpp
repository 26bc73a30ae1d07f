// The figure's rectangles follow Qt's rules: the same pixels covered, the
// same overlaps, the same corners put right, for rectangles of every shape.
#include "plot/QtGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Show(const QRect& r)
{
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " .. " + std::to_string(r.right()) + "," +
           std::to_string(r.bottom());
}

// Rectangles given by their corners, the ordinary ones and those given the
// wrong way round, one pixel wide, of no width, and null.
const std::vector<QRect> kRects = {
    QRect(QPoint(10, 10), QPoint(20, 20)),
    QRect(QPoint(20, 20), QPoint(10, 10)),
    QRect(QPoint(20, 10), QPoint(10, 20)),
    QRect(QPoint(15, 15), QPoint(15, 15)),
    QRect(QPoint(15, 12), QPoint(14, 30)),
    QRect(QPoint(21, 5), QPoint(30, 9)),
    QRect(QPoint(0, 0), QPoint(-1, -1)),
    QRect(QPoint(5, 5), QPoint(9, 30)),
    QRect(QPoint(30, 20), QPoint(21, 10)),
    QRect(QPoint(-5, -5), QPoint(10, 10)),
    QRect(QPoint(10, 21), QPoint(20, 25)),
    QRect(QPoint(11, 20), QPoint(9, 20)),
    QRect(10, 10, 0, 5),
    QRect(10, 10, 5, 0),
    QRect(12, 12, -3, 4),
};

}  // namespace

TEST(PixelGeometry, RectanglesKeepQtsRules)
{
    for (const QRect& a : kRects) {
        SCOPED_TRACE(Show(a));
        const TRect t = FromQt(a);
        EXPECT_EQ(t.width(), a.width());
        EXPECT_EQ(t.height(), a.height());
        EXPECT_EQ(t.isNull(), a.isNull());
        EXPECT_EQ(t.isEmpty(), a.isEmpty());
        EXPECT_EQ(ToQt(t.center()), a.center());
        EXPECT_EQ(ToQt(t.normalized()), a.normalized());
        EXPECT_EQ(ToQt(t.translated(-3, 7)), a.translated(-3, 7));
        EXPECT_EQ(ToQt(t.adjusted(-2, -2, 2, 2)), a.adjusted(-2, -2, 2, 2));
        for (int y = a.top() - 2; y <= a.bottom() + 2; ++y)
            for (int x = a.left() - 12; x <= a.left() + 12; ++x)
                EXPECT_EQ(t.contains(x, y), a.contains(x, y)) << x << "," << y;
        for (const QRect& b : kRects) {
            EXPECT_EQ(t.intersects(FromQt(b)), a.intersects(b)) << "with " << Show(b);
            EXPECT_EQ(ToQt(t.intersected(FromQt(b))), a.intersected(b)) << "with " << Show(b);
        }
    }
    // A rectangle from a corner and a size.
    EXPECT_EQ(ToQt(TRect(TPoint(4, 5), TSize(6, 7))), QRect(QPoint(4, 5), QSize(6, 7)));
}

TEST(PixelGeometry, ColourNamesAsQtWritesThem)
{
    for (const TColour c : {kWhite, kBlack, TColour{255, 0, 0}, TColour{1, 171, 205}})
        EXPECT_EQ(c.Name(), ToQt(c).name(QColor::HexRgb).toStdString());
}
