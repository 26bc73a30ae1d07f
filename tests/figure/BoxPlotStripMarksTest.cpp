// The box plots of a reading or comparing question over one number line:
// one axis with round ticks around every box plot, each box plot at its
// exact points, its name at its left, and the part a reason points at
// drawn heavier.
#include "figure/BoxPlotStripMarks.h"

#include "figure/LabelBoxes.h"
#include "runtime/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TDecimal D(std::int64_t significand, std::int32_t exponent = 0) { return DecimalOf(significand, exponent); }

// ア: 12, 25, 38.5, 52.25, 71; イ: 30, 41.5, 47, 60, 66 with 外れ値 12.5 and 95.
TBoxPlotStrip TwoBoxes()
{
    TBoxPlotStrip strip;
    strip.Boxes.push_back({"ア", D(12), D(25), D(385, -1), D(5225, -2), D(71), {}});
    strip.Boxes.push_back({"イ", D(30), D(415, -1), D(47), D(60), D(66), {D(125, -1), D(95)}});
    strip.Unit = "点";
    return strip;
}

constexpr TStripOnPage kPage{10, 20, 170, 60, 1};

struct TAxis {
    double left, right;
    double X(double v) const { return left + (v - 10) / 90 * (right - left); }  // the axis reaches 10 .. 100
};

TAxis AxisOf(const TPageMarks& marks)
{
    EXPECT_FALSE(marks.Lines.empty());
    const TLineMark& axis = marks.Lines.front();
    EXPECT_DOUBLE_EQ(axis.Y1, kPage.AxisY);
    EXPECT_DOUBLE_EQ(axis.Y2, kPage.AxisY);
    return {axis.X1, axis.X2};
}

// The bold upright lines of the box plot whose row spans y: their x.
std::vector<double> UprightsIn(const TPageMarks& marks, double y)
{
    std::vector<double> xs;
    for (const TLineMark& m : marks.Lines)
        if (m.Bold && m.X1 == m.X2 && std::min(m.Y1, m.Y2) <= y && y <= std::max(m.Y1, m.Y2)) xs.push_back(m.X1);
    std::sort(xs.begin(), xs.end());
    return xs;
}

}  // namespace

TEST(BoxPlotStripMarks, OneAxisOfRoundStepsAroundEveryBoxPlotAndOutlier)
{
    const TPageMarks marks = BoxPlotStripMarks(TwoBoxes(), kPage);
    // 12 (ア's whisker) .. 95 (イ's 外れ値): steps of 10 from 10 to 100.
    EXPECT_DOUBLE_EQ(marks.From, 10);
    EXPECT_DOUBLE_EQ(marks.To, 100);
    EXPECT_DOUBLE_EQ(marks.Step, 10);
    std::vector<std::string> ticks;
    for (const auto& label : marks.Labels)
        if (label.Top > kPage.AxisY && label.Anchor == TLabelAnchor::Centre) ticks.push_back(label.Text);
    EXPECT_EQ(ticks, (std::vector<std::string>{"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
    // The unit after the axis's right end, below it; the axis leaves it room.
    const auto unit = std::find_if(marks.Labels.begin(), marks.Labels.end(),
                                   [](const TPageMarks::TLabel& l) { return l.Text == "(点)"; });
    ASSERT_NE(unit, marks.Labels.end());
    EXPECT_GT(unit->Top, kPage.AxisY);
    EXPECT_GT(unit->X, AxisOf(marks).right);
    EXPECT_LE(WideBoxOf(*unit).Right, kPage.Right + 1e-9);

    // A 外れ値 beyond every whisker takes the axis with it.
    TBoxPlotStrip low = TwoBoxes();
    low.Boxes[1].Outliers.front() = DecimalOf(45, -1);
    EXPECT_DOUBLE_EQ(BoxPlotStripMarks(low, kPage).From, 0);
}

TEST(BoxPlotStripMarks, EachBoxPlotInItsRowAtItsExactPoints)
{
    const TPageMarks marks = BoxPlotStripMarks(TwoBoxes(), kPage);
    const TAxis axis = AxisOf(marks);
    // Rows of equal height from the top down: ア over イ, both over the axis.
    const double rowHeight = (kPage.AxisY - 1.5 - kPage.Top) / 2;
    const double middleA = kPage.Top + rowHeight / 2, middleB = kPage.Top + rowHeight * 1.5;
    struct Case {
        double middle;
        std::vector<double> uprights;  // whisker caps, quartiles, median
        std::vector<double> outliers;
    };
    const Case cases[] = {
        {middleA, {12, 25, 38.5, 52.25, 71}, {}},
        {middleB, {30, 41.5, 47, 60, 66}, {12.5, 95}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.middle);
        const std::vector<double> xs = UprightsIn(marks, c.middle);
        ASSERT_EQ(xs.size(), c.uprights.size());
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], axis.X(c.uprights[i]), 1e-9) << i;
        std::vector<double> circles;
        for (const auto& circle : marks.Circles)
            if (std::abs(circle.Y - c.middle) < 1e-9) circles.push_back(circle.X);
        ASSERT_EQ(circles.size(), c.outliers.size());
        for (std::size_t i = 0; i < circles.size(); ++i) EXPECT_NEAR(circles[i], axis.X(c.outliers[i]), 1e-9);
    }
    // The whiskers run from the box to their ends at the row's middle.
    bool whiskerToEnd = false;
    for (const TLineMark& m : marks.Lines)
        if (m.Y1 == middleB && m.Y2 == middleB && std::abs(m.X1 - axis.X(60)) < 1e-9 &&
            std::abs(m.X2 - axis.X(66)) < 1e-9)
            whiskerToEnd = true;
    EXPECT_TRUE(whiskerToEnd);
    // Every box plot's marks stand over the axis.
    for (const TLineMark& m : marks.Lines) {
        if (!m.Bold) continue;
        EXPECT_LT(std::max(m.Y1, m.Y2), kPage.AxisY);
    }
}

TEST(BoxPlotStripMarks, NamesStandAtTheLeftOfTheirRows)
{
    const TPageMarks marks = BoxPlotStripMarks(TwoBoxes(), kPage);
    const TAxis axis = AxisOf(marks);
    std::vector<const TPageMarks::TLabel*> names;
    for (const auto& label : marks.Labels)
        if (label.Text == "ア" || label.Text == "イ") names.push_back(&label);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->Text, "ア");
    EXPECT_LT(names[0]->Top, names[1]->Top);
    for (const auto* name : names) {
        EXPECT_EQ(name->Anchor, TLabelAnchor::Right);
        EXPECT_LT(name->X, axis.left);                       // left of the axis
        EXPECT_GE(name->X - name->Size, kPage.Left - 1e-9);  // and inside the strip
    }
    // A lone box plot has no name, and the axis takes the whole width.
    TBoxPlotStrip lone = TwoBoxes();
    lone.Boxes.resize(1);
    lone.Boxes[0].Name.clear();
    lone.Unit.clear();
    const TAxis whole = AxisOf(BoxPlotStripMarks(lone, kPage));
    EXPECT_LT(whole.left, axis.left);
    EXPECT_DOUBLE_EQ(whole.right, kPage.Right);
}

TEST(BoxPlotStripMarks, TheHighlightFallsOnThePartPointedAtAlone)
{
    // イ's parts: whisker 30 .. 41.5, halves 41.5 .. 47 .. 60, whisker 60 .. 66, 外れ値 12.5 and 95.
    struct Case {
        TStripHighlight highlight;
        double low, high;  // where the highlighted marks lie along the axis
        int lines, circles;
    };
    const Case cases[] = {
        {{1, TBoxPart::FirstWhisker, false}, 30, 41.5, 2, 0},  // the whisker and its cap
        {{1, TBoxPart::FirstHalf, false}, 41.5, 47, 3, 0},     // the quartile's side, the half's top and bottom
        {{1, TBoxPart::LastHalf, false}, 47, 60, 3, 0},
        {{1, TBoxPart::LastWhisker, false}, 60, 66, 2, 0},
        {{1, TBoxPart::Outlier, false}, 12.5, 95, 0, 2},
        {{1, TBoxPart::None, true}, 47, 47, 1, 0},  // the median's line
        {{0, TBoxPart::LastHalf, false}, 38.5, 52.25, 3, 0},
        {{-1, TBoxPart::None, false}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.highlight.Part) * 10 + c.highlight.Box);
        TBoxPlotStrip strip = TwoBoxes();
        strip.Highlight = c.highlight;
        const TPageMarks marks = BoxPlotStripMarks(strip, kPage);
        const TAxis axis = AxisOf(marks);
        const double rowHeight = (kPage.AxisY - 1.5 - kPage.Top) / 2;
        const double rowTop = kPage.Top + rowHeight * c.highlight.Box;
        int lines = 0, circles = 0;
        for (const TLineMark& m : marks.Lines) {
            if (!m.Highlighted) continue;
            ++lines;
            for (const double x : {m.X1, m.X2}) {
                EXPECT_GE(x, axis.X(c.low) - 1e-9);
                EXPECT_LE(x, axis.X(c.high) + 1e-9);
            }
            for (const double y : {m.Y1, m.Y2}) {
                EXPECT_GE(y, rowTop);
                EXPECT_LE(y, rowTop + rowHeight);
            }
        }
        for (const auto& circle : marks.Circles) circles += circle.Highlighted ? 1 : 0;
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(circles, c.circles);
    }
}

TEST(BoxPlotStripMarks, ScaleFollowsThePagesUnits)
{
    // On a screen of 4 pixels to a millimetre the ticks and labels grow 4 times;
    // the places along the axis follow its reach alone.
    const TStripOnPage screen{40, 80, 680, 240, 4};
    const TPageMarks paper = BoxPlotStripMarks(TwoBoxes(), kPage), pixels = BoxPlotStripMarks(TwoBoxes(), screen);
    ASSERT_EQ(paper.Labels.size(), pixels.Labels.size());
    for (std::size_t i = 0; i < paper.Labels.size(); ++i)
        EXPECT_DOUBLE_EQ(pixels.Labels[i].Size, paper.Labels[i].Size * 4) << paper.Labels[i].Text;
    ASSERT_EQ(paper.Circles.size(), pixels.Circles.size());
    EXPECT_DOUBLE_EQ(pixels.Circles[0].Radius, paper.Circles[0].Radius * 4);
}

TEST(DrawnPlace, TheNearestDoubleOfTheDecimal)
{
    EXPECT_EQ(DrawnPlace(DecimalOf(5225, -2)), 52.25);
    EXPECT_EQ(DrawnPlace(DecimalOf(-1625, -1)), -162.5);
    EXPECT_EQ(DrawnPlace(DecimalOf(3, 2)), 300);
    EXPECT_EQ(DrawnPlace(DecimalOf(1, -1)), 0.1);
}

// The unit stands clear of every tick's label even where the font sets the
// labels wider than the estimate: marks of 0 .. 100 (「100」 and 「(点)」 at
// the end), heights, times; on paper and in pixels.
TEST(BoxPlotStripMarks, TheUnitKeepsClearOfTheTickLabels)
{
    struct Case {
        const char* unit;
        TStripBox box;
        const char* lastTick;
    };
    const Case cases[] = {
        {"点", {"", D(3), D(40), D(58), D(71), D(99), {}}, "100"},
        {"cm", {"", D(1482, -1), D(1575, -1), D(1621, -1), D(1684, -1), D(1859, -1), {}}, "190"},
        {"秒", {"", D(62, -1), D(75, -1), D(81, -1), D(88, -1), D(119, -1), {}}, "12"},
    };
    for (const double scale : {1.0, 3.6})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.unit) + " at " + std::to_string(scale));
            TBoxPlotStrip strip;
            strip.Boxes = {c.box};
            strip.Unit = c.unit;
            const TStripOnPage page{12, 8, 12 + 165 * scale, 8 + 15 * scale, scale};
            const TPageMarks marks = BoxPlotStripMarks(strip, page);
            const std::string unitText = std::string("(") + c.unit + ")";
            const auto unit = std::find_if(marks.Labels.begin(), marks.Labels.end(),
                                           [&](const TPageMarks::TLabel& l) { return l.Text == unitText; });
            ASSERT_NE(unit, marks.Labels.end());
            EXPECT_LE(WideBoxOf(*unit).Right, page.Right + 1e-9);
            bool sawLast = false;
            for (const TPageMarks::TLabel& l : marks.Labels) {
                if (&l == &*unit) continue;
                sawLast = sawLast || l.Text == c.lastTick;
                EXPECT_FALSE(WideBoxOf(*unit).Overlaps(WideBoxOf(l))) << l.Text;
            }
            EXPECT_TRUE(sawLast);
        }
}
