// Histograms side by side over the same classes: the bars at their classes
// and frequencies on one shared frequency axis, round ticks, class
// boundaries labelled as many as fit, each histogram named, and the classes
// a reason points at tinted.
#include "figure/HistogramPanelMarks.h"

#include "figure/LabelBoxes.h"
#include "runtime/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A: 1, 3, 6, 2 and B: 2, 7, 0, 1 in the classes 40 以上 50 未満 … 70 以上 80 未満.
THistogramRow TwoHistograms()
{
    THistogramRow row;
    row.FirstClassLow = DecimalOf(40, 0);
    row.ClassWidth = DecimalOf(10, 0);
    row.Histograms = {{"A", {1, 3, 6, 2}}, {"B", {2, 7, 0, 1}}};
    row.Unit = "点";
    row.CountUnit = "人";
    return row;
}

constexpr THistogramPanelOnPage kPage{0, 0, 160, 60, 2, 1};

std::vector<const TPageMarks::TBar*> BarsIn(const THistogramPanelMarks& panel, std::size_t cell)
{
    const THistogramCell& c = panel.Cells[cell];
    const double right = c.BarsLeft + c.ClassPitch * 4;
    std::vector<const TPageMarks::TBar*> bars;
    for (const auto& bar : panel.Marks.Bars)
        if (bar.Left >= c.BarsLeft - 1e-9 && bar.Left < right - 1e-9 && bar.Top >= c.FrequencyTopY - 1e-9 &&
            bar.Top + bar.Height <= c.Baseline + 1e-9)
            bars.push_back(&bar);
    return bars;
}

std::vector<std::string> TextsBelow(const THistogramPanelMarks& panel, std::size_t cell)
{
    const THistogramCell& c = panel.Cells[cell];
    std::vector<std::string> texts;
    for (const auto& label : panel.Marks.Labels)
        if (label.Top > c.Baseline && label.Anchor == TLabelAnchor::Centre && label.X >= c.BarsLeft - 1e-9 &&
            label.X <= c.BarsLeft + c.ClassPitch * 4 + 1e-9)
            texts.push_back(label.Text);
    return texts;
}

}  // namespace

TEST(HistogramPanelMarks, BarsAtTheirClassesOnOneFrequencyAxis)
{
    const THistogramPanelMarks panel = HistogramPanelMarks(TwoHistograms(), kPage);
    ASSERT_EQ(panel.Cells.size(), 2u);
    // The greatest frequency 7 under a top of 8 in steps of 2, in both cells alike.
    for (const THistogramCell& c : panel.Cells) EXPECT_DOUBLE_EQ(c.FrequencyTop, 8);
    EXPECT_DOUBLE_EQ(panel.Cells[0].ClassPitch, panel.Cells[1].ClassPitch);
    EXPECT_DOUBLE_EQ(panel.Cells[0].Baseline, panel.Cells[1].Baseline);
    EXPECT_LT(panel.Cells[0].BarsLeft + panel.Cells[0].ClassPitch * 4, panel.Cells[1].BarsLeft);  // side by side

    struct Case {
        std::size_t cell;
        std::vector<int> classes, counts;  // the bars drawn: B's empty class has none
    };
    const Case cases[] = {{0, {0, 1, 2, 3}, {1, 3, 6, 2}}, {1, {0, 1, 3}, {2, 7, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const THistogramCell& cell = panel.Cells[c.cell];
        const auto bars = BarsIn(panel, c.cell);
        ASSERT_EQ(bars.size(), c.classes.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_NEAR(bars[i]->Left, cell.BarsLeft + cell.ClassPitch * c.classes[i], 1e-9);
            EXPECT_NEAR(bars[i]->Width, cell.ClassPitch, 1e-9);
            EXPECT_NEAR(bars[i]->Top + bars[i]->Height, cell.Baseline, 1e-9);  // standing on the value axis
            EXPECT_NEAR(bars[i]->Height, (cell.Baseline - cell.FrequencyTopY) * c.counts[i] / 8, 1e-9);
        }
        EXPECT_EQ(TextsBelow(panel, c.cell), (std::vector<std::string>{"40", "50", "60", "70", "80"}));
        // The unit after the last boundary's label, inside the cell.
        const auto unit = std::find_if(panel.Marks.Labels.begin(), panel.Marks.Labels.end(), [&](const auto& l) {
            return l.Text == "(点)" && l.X > cell.BarsLeft && l.X <= kPage.Left + kPage.Width / 2 * (c.cell + 1) + 1e-9;
        });
        ASSERT_NE(unit, panel.Marks.Labels.end());
        EXPECT_EQ(unit->Anchor, TLabelAnchor::Left);
        const double lastRight = cell.BarsLeft + cell.ClassPitch * 4 + TextEms("80") * unit->Size / 2;
        EXPECT_LT(lastRight, unit->X);
        EXPECT_LE(WideBoxOf(*unit).Right, kPage.Left + kPage.Width / 2 * (c.cell + 1) + 1e-9);
    }
    // The frequency axis labelled 0, 2, 4, 6, 8 at their heights in the first cell.
    const THistogramCell& a = panel.Cells[0];
    std::vector<std::string> frequencies;
    for (const auto& label : panel.Marks.Labels)
        if (label.Anchor == TLabelAnchor::Right && label.X < a.BarsLeft) {
            frequencies.push_back(label.Text);
            const double f = std::stod(label.Text);
            EXPECT_NEAR(label.Top + label.Size / 2, a.Baseline - (a.Baseline - a.FrequencyTopY) * f / 8, 1e-9);
        }
    EXPECT_EQ(frequencies, (std::vector<std::string>{"0", "2", "4", "6", "8"}));
}

TEST(HistogramPanelMarks, NamedInOrderInRowsOfTheColumnsGiven)
{
    THistogramRow row = TwoHistograms();
    row.Histograms.push_back({"C", {4, 4, 2, 2}});
    row.Histograms.push_back({"D", {3, 3, 3, 3}});
    const THistogramPanelMarks panel = HistogramPanelMarks(row, {0, 0, 160, 120, 2, 1});
    ASSERT_EQ(panel.Cells.size(), 4u);
    // A B over C D: the same place across, a row lower.
    EXPECT_DOUBLE_EQ(panel.Cells[2].BarsLeft, panel.Cells[0].BarsLeft);
    EXPECT_DOUBLE_EQ(panel.Cells[3].BarsLeft, panel.Cells[1].BarsLeft);
    EXPECT_GT(panel.Cells[2].FrequencyTopY, panel.Cells[0].Baseline);
    for (std::size_t h = 0; h < 4; ++h) {
        const auto name = std::find_if(panel.Marks.Labels.begin(), panel.Marks.Labels.end(),
                                       [&](const TPageMarks::TLabel& l) { return l.Text == row.Histograms[h].Name; });
        ASSERT_NE(name, panel.Marks.Labels.end());
        EXPECT_TRUE(name->Bold);
        const THistogramCell& c = panel.Cells[h];
        EXPECT_GT(name->X, c.BarsLeft);
        EXPECT_LT(name->X, c.BarsLeft + c.ClassPitch * 4);
        EXPECT_LT(name->Top + name->Size, c.FrequencyTopY);  // over the bars
        EXPECT_GT(name->Top, c.FrequencyTopY - 15);          // of its own cell
    }
}

TEST(HistogramPanelMarks, ClassBoundariesLabelledAsManyAsFit)
{
    // Heights 150.0 以上 152.5 未満 … 20 classes of 2.5 cm: in a narrow cell
    // the boundaries at a round step, never two labels overlapping; in a
    // wide one every boundary.
    THistogramRow row;
    row.FirstClassLow = DecimalOf(1500, -1);
    row.ClassWidth = DecimalOf(25, -1);
    row.Histograms = {{"A", std::vector<std::int32_t>(20, 1)}};
    row.Unit = "cm";
    struct Case {
        double width;
        std::vector<std::string> first;  // the first labels
    };
    const Case cases[] = {
        {70, {"150", "160", "170"}},   // 3.15 mm a class: every fourth (10 cm)
        {110, {"150", "155", "160"}},  // 5.09 mm: every second (5 cm), never 7.5 cm
        {400, {"150", "152.5", "155"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const THistogramPanelMarks panel = HistogramPanelMarks(row, {0, 0, c.width, 50, 1, 1});
        std::vector<const TPageMarks::TLabel*> below;
        for (const auto& label : panel.Marks.Labels)
            if (label.Top > panel.Cells[0].Baseline && label.Anchor == TLabelAnchor::Centre) below.push_back(&label);
        ASSERT_GE(below.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(below[i]->Text, c.first[i]);
        for (std::size_t i = 1; i < below.size(); ++i) {
            const double room = (TextEms(below[i - 1]->Text) + TextEms(below[i]->Text)) / 2 * below[i]->Size;
            EXPECT_GE(below[i]->X - below[i - 1]->X, room) << below[i]->Text;
        }
        EXPECT_EQ(below.back()->Text, "200");
        // The unit after it: the last boundary's label ends before the unit begins.
        const auto unit = std::find_if(panel.Marks.Labels.begin(), panel.Marks.Labels.end(),
                                       [](const TPageMarks::TLabel& l) { return l.Text == "(cm)"; });
        ASSERT_NE(unit, panel.Marks.Labels.end());
        EXPECT_LT(below.back()->X + TextEms("200") * below.back()->Size / 2, unit->X);
        EXPECT_LE(WideBoxOf(*unit).Right, c.width + 1e-9);
    }
}

TEST(HistogramPanelMarks, TheHighlightTintsTheClassesOfOneHistogram)
{
    THistogramRow row = TwoHistograms();
    row.Highlight = {1, 0, 1};  // B's 40 以上 50 未満 and 50 以上 60 未満
    const THistogramPanelMarks panel = HistogramPanelMarks(row, kPage);
    for (std::size_t cell = 0; cell < 2; ++cell) {
        const auto bars = BarsIn(panel, cell);
        for (std::size_t i = 0; i < bars.size(); ++i)
            EXPECT_EQ(bars[i]->Highlighted, cell == 1 && i <= 1) << cell << " " << i;
    }
}

// The unit after each cell's last boundary stands clear of every label of
// its cell even where the font sets them wider than the estimate: 「100(点)」
// in four cells across a screen's 576 pixels, heights and times on paper.
TEST(HistogramPanelMarks, TheUnitKeepsClearOfTheBoundaryLabels)
{
    struct Case {
        const char* unit;
        TDecimal low, width;
        std::vector<std::int32_t> counts;
        THistogramPanelOnPage page;
    };
    const Case cases[] = {
        {"点", DecimalOf(0, 0), DecimalOf(10, 0), {1, 0, 2, 3, 5, 8, 6, 3, 1, 1}, {12, 8, 576, 170, 4, 3.6}},
        {"cm", DecimalOf(145, 0), DecimalOf(5, 0), {1, 4, 5, 5, 14, 7, 3, 1}, {0, 0, 180, 80, 2, 1}},
        {"秒", DecimalOf(6, 0), DecimalOf(5, -1), {0, 2, 6, 8, 7, 6, 7, 1, 0, 0, 0, 0}, {0, 0, 180, 50, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        THistogramRow row;
        row.FirstClassLow = c.low;
        row.ClassWidth = c.width;
        row.Unit = c.unit;
        row.CountUnit = "人";
        for (const char* name : {"A", "B", "C", "D"}) row.Histograms.push_back({name, c.counts});
        const THistogramPanelMarks panel = HistogramPanelMarks(row, c.page);
        const std::string unitText = std::string("(") + c.unit + ")";
        int units = 0;
        for (const TPageMarks::TLabel& u : panel.Marks.Labels) {
            if (u.Text != unitText) continue;
            ++units;
            for (const TPageMarks::TLabel& l : panel.Marks.Labels)
                if (&l != &u) {
                    EXPECT_FALSE(WideBoxOf(u).Overlaps(WideBoxOf(l))) << l.Text << " by " << u.X;
                }
        }
        EXPECT_EQ(units, 4);
    }
}

// Every bar's edge drawn once and alike: bold, not highlighted, and no two
// outline lines lying over one another (two bars side by side share their
// edge), even where the bars beside it are highlighted.
TEST(HistogramPanelMarks, EachBarEdgeIsDrawnOnceAndAlike)
{
    THistogramRow row = TwoHistograms();
    row.Highlight = {0, 1, 2};
    const THistogramPanelMarks panel = HistogramPanelMarks(row, kPage);
    std::vector<TLineMark> outline;
    for (const TLineMark& m : panel.Marks.Lines)
        if (m.Bold) outline.push_back(m);
    for (const TLineMark& m : outline) EXPECT_FALSE(m.Highlighted);
    auto over = [](const TLineMark& a, const TLineMark& b) {
        const bool upright = a.X1 == a.X2 && b.X1 == b.X2 && std::abs(a.X1 - b.X1) < 1e-6;
        const bool across = a.Y1 == a.Y2 && b.Y1 == b.Y2 && std::abs(a.Y1 - b.Y1) < 1e-6;
        if (upright)
            return std::min(std::max(a.Y1, a.Y2), std::max(b.Y1, b.Y2)) >
                   std::max(std::min(a.Y1, a.Y2), std::min(b.Y1, b.Y2)) + 1e-6;
        if (across)
            return std::min(std::max(a.X1, a.X2), std::max(b.X1, b.X2)) >
                   std::max(std::min(a.X1, a.X2), std::min(b.X1, b.X2)) + 1e-6;
        return false;
    };
    for (std::size_t i = 0; i < outline.size(); ++i)
        for (std::size_t j = i + 1; j < outline.size(); ++j)
            EXPECT_FALSE(over(outline[i], outline[j])) << i << "," << j;
    // Each side of each bar lies on an outline line.
    auto covered = [&](double x1, double y1, double x2, double y2) {
        return std::any_of(outline.begin(), outline.end(), [&](const TLineMark& m) {
            const double lx = std::min(m.X1, m.X2), hx = std::max(m.X1, m.X2);
            const double ly = std::min(m.Y1, m.Y2), hy = std::max(m.Y1, m.Y2);
            return lx <= std::min(x1, x2) + 1e-6 && std::max(x1, x2) <= hx + 1e-6 && ly <= std::min(y1, y2) + 1e-6 &&
                   std::max(y1, y2) <= hy + 1e-6;
        });
    };
    ASSERT_EQ(panel.Marks.Bars.size(), 7u);  // B's third class is empty
    for (const TPageMarks::TBar& b : panel.Marks.Bars) {
        const double r = b.Left + b.Width, bottom = b.Top + b.Height;
        EXPECT_TRUE(covered(b.Left, b.Top, r, b.Top));
        EXPECT_TRUE(covered(b.Left, bottom, r, bottom));
        EXPECT_TRUE(covered(b.Left, b.Top, b.Left, bottom));
        EXPECT_TRUE(covered(r, b.Top, r, bottom));
    }
}
