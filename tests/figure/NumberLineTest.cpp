// The worksheet's number line: its reach in round steps around the data,
// a step to spare where a value lies on an end, its labels, and the key's
// box plot at the values' places.
#include "figure/NumberLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(NumberLine, ReachesRoundStepsAroundTheData)
{
    struct Case {
        double from, to;
        double reachFrom, reachTo, step;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {25, 84, 20, 90, 10, {"20", "30", "40", "50", "60", "70", "80", "90"}},
        {20, 90, 10, 100, 10, {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},  // values on the ends
        {162.2, 179.1, 162, 180, 2, {"162", "164", "166", "168", "170", "172", "174", "176", "178", "180"}},
        {7.4, 11.7, 7, 12, 0.5, {"7", "7.5", "8", "8.5", "9", "9.5", "10", "10.5", "11", "11.5", "12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const TNumberLineMarks marks = NumberLineMarks({10, 170, 50, 40, c.from, c.to, nullptr});
        EXPECT_DOUBLE_EQ(marks.From, c.reachFrom);
        EXPECT_DOUBLE_EQ(marks.To, c.reachTo);
        EXPECT_DOUBLE_EQ(marks.Step, c.step);
        std::vector<std::string> labels;
        for (const auto& label : marks.Labels) {
            labels.push_back(label.Text);
            EXPECT_GT(label.Top, 50);  // under the axis
        }
        EXPECT_EQ(labels, c.labels);
        // The axis across the whole width, the first and last labels at its ends.
        ASSERT_FALSE(marks.Lines.empty());
        EXPECT_DOUBLE_EQ(marks.Lines[0].X1, 10);
        EXPECT_DOUBLE_EQ(marks.Lines[0].X2, 170);
        EXPECT_DOUBLE_EQ(marks.Labels.front().X, 10);
        EXPECT_DOUBLE_EQ(marks.Labels.back().X, 170);
        EXPECT_TRUE(marks.Circles.empty());
    }
}

TEST(NumberLine, TheKeysBoxPlotStandsAtItsValues)
{
    // 20 .. 90 over 10 .. 170 mm: x = 10 + (v − 20) × 160 / 70; the data 25 .. 84.
    const TBoxPoints plot{32, 41, 63, 74, 84, {25}};
    const TNumberLineMarks marks = NumberLineMarks({10, 170, 50, 40, 25, 84, &plot});
    auto x = [](double v) { return 10 + (v - 20) * 160 / 70; };
    std::vector<double> upright;  // the bold upright lines: the box's sides, the median, the caps
    for (const TLineMark& m : marks.Lines) {
        if (!m.Bold) continue;
        EXPECT_GE(m.Y1, 40);
        EXPECT_LT(m.Y2, 50);  // over the axis
        if (m.X1 == m.X2) upright.push_back(m.X1);
    }
    const std::vector<double> expected{x(41), x(74), x(63), x(32), x(84)};
    ASSERT_EQ(upright.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(upright[i], expected[i], 1e-9) << i;
    ASSERT_EQ(marks.Circles.size(), 1u);
    EXPECT_NEAR(marks.Circles[0].X, x(25), 1e-9);
}
