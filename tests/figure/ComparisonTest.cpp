// Finding the compared column under the mouse from the drawn boxes.
#include "figure/Comparison.h"

#include <gtest/gtest.h>

TEST(Comparison, ColumnAtPixelFindsTheBoxUnderTheMouse)
{
    const TComparisonLayout layout = {{1, TRect(10, 20, 30, 100)}, {2, TRect(50, 20, 30, 100)}};
    EXPECT_EQ(ColumnAtPixel(layout, 10, 20), 1);
    EXPECT_EQ(ColumnAtPixel(layout, 39, 119), 1);
    EXPECT_EQ(ColumnAtPixel(layout, 40, 50), 0);
    EXPECT_EQ(ColumnAtPixel(layout, 60, 50), 2);
    EXPECT_EQ(ColumnAtPixel(layout, 60, 120), 0);
}
