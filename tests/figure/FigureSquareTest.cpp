// The figure square's pixels: 10 world units across at the surface's scale,
// about its origin, whatever the surface's own transform; widened or
// narrowed on either side by the pixels asked for.
#include "figure/FigureSquare.h"

#include "figure/WorldTransform.h"

#include <gtest/gtest.h>

namespace {

TWorldTransform Surface(std::int32_t ox, std::int32_t oy, std::int32_t unit)
{
    TWorldTransform t;
    t.SetOrigin(ox, oy);
    t.SetUnit(unit);
    t.InitTransform();
    return t;
}

TEST(FigureSquare, TenUnitsAboutTheOrigin)
{
    // 60 pixels a unit about (300, 300): pixels 0 to 599 either way.
    const TRect square = FigureSquarePixels(Surface(300, 300, 60));
    EXPECT_EQ(square.left(), 0);
    EXPECT_EQ(square.top(), 0);
    EXPECT_EQ(square.right(), 599);
    EXPECT_EQ(square.bottom(), 599);

    // The surface's own transform does not move it.
    TWorldTransform turned = Surface(300, 300, 60);
    turned.Rotate(1.0);
    turned.Translate(2, 3);
    EXPECT_EQ(FigureSquarePixels(turned), square);
}

TEST(FigureSquare, WiderOrNarrowerOnEitherSide)
{
    // 33 pixels a unit about (177, 165): pixels 12 to 341 across, 0 to 329 down.
    const TWorldTransform surface = Surface(177, 165, 33);
    const TRect plain = FigureSquarePixels(surface);
    EXPECT_EQ(plain.left(), 12);
    EXPECT_EQ(plain.right(), 341);
    EXPECT_EQ(plain.top(), 0);
    EXPECT_EQ(plain.bottom(), 329);

    const TRect shifted = FigureSquarePixels(surface, 12, -12);
    EXPECT_EQ(shifted.left(), 0);
    EXPECT_EQ(shifted.right(), 329);
    EXPECT_EQ(shifted.top(), 0);
    EXPECT_EQ(shifted.bottom(), 329);

    const TRect wider = FigureSquarePixels(surface, 3, 5);
    EXPECT_EQ(wider.left(), 9);
    EXPECT_EQ(wider.right(), 346);
    EXPECT_EQ(wider.top(), 0);
    EXPECT_EQ(wider.bottom(), 329);
}

}  // namespace
