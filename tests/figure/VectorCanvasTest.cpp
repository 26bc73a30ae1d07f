// The vector canvas on its own: what a fill forgets and keeps.
#include "figure/VectorCanvas.h"

#include <gtest/gtest.h>

TEST(VectorCanvas, FillForgetsWhatWasDrawnAndKeepsTheColour)
{
    TVectorCanvas canvas(TSize(50, 50));
    canvas.SetUnit(1);
    canvas.Line(0, 0, 10, 0);
    canvas.TextAt("1.00", 0, 0);
    ASSERT_EQ(canvas.Drawing().Items.size(), 2u);
    canvas.Fill(TColour{255, 0, 0});
    EXPECT_TRUE(canvas.Drawing().Items.empty());
    EXPECT_EQ(canvas.Drawing().Background, (TColour{255, 0, 0}));
    canvas.Clear();
    EXPECT_EQ(canvas.Drawing().Background, kWhite);
    // A line whose ends meet draws no pixel on the bitmap and is not kept.
    canvas.Line(3, 3, 3, 3);
    EXPECT_TRUE(canvas.Drawing().Items.empty());
}
