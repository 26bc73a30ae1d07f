// The label font's table as the figure uses it: cells of the figure's marks
// and labels, half pixels rounded up, and only the sizes the figure draws.
#include "figure/LabelFont.h"

#include "support/ExpectTovariError.h"

#include <gtest/gtest.h>

#include <string>

TEST(LabelFont, CellsOfTheFiguresTexts)
{
    struct Case {
        std::int32_t points;
        std::string text;
        int width, height;
    };
    const Case cases[] = {
        {kMeanMarkPoints, "＋", 19, 21},
        {kMarkPoints, "◯", 5, 5},
        {kLabelPoints, "26.40", 30, 13},
        {kLabelPoints, "n=28 欠測11", 66, 13},
        // Five half-width characters of 2.5 and 9.5 pixels: the half rounds up.
        {kMarkPoints, "26.40", 13, 5},
        {kMeanMarkPoints, "26.40", 48, 21},
        {kMeanMarkPoints, "0", 10, 21},
        {kMeanMarkPoints, "00", 19, 21},
        // Half-width katakana are narrow, the soft hyphen takes no room.
        {kLabelPoints, "ｶﾅ", 12, 13},
        {kLabelPoints, "a\u00ADb", 12, 13},
        {kLabelPoints, "", 0, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " pt: " + c.text);
        const TSize extent = LabelTextExtent(c.text, c.points);
        EXPECT_EQ(extent.width(), c.width);
        EXPECT_EQ(extent.height(), c.height);
    }
}

TEST(LabelFont, OnlyTheFiguresSizesAreKnown)
{
    for (std::int32_t points : {3, 5, 8, 10, 13, 15}) {
        SCOPED_TRACE(points);
        ExpectTovariError([&] { LabelTextExtent("1.00", points); }, "範囲チェックエラー");
    }
}
