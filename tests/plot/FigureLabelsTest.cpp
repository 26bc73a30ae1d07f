// The figure's labels never overprint: close values' labels move apart along
// the value axis with a leader, the mean's label moves off the bars, and a
// figure whose labels overlap nothing is drawn exactly as asked.
#include "figure/Figure.h"
#include "plot/MyImage.h"
#include "runtime/Format.h"

#include "FigureTables.h"
#include "PlotTestSupport.h"

#include <string>
#include <vector>

namespace {

// A table of the given rows whose seven summary values are given outright,
// drawn over 0..100 so that values half a unit apart are 2 or 3 pixels apart.
TTableState CrowdedTable(const std::vector<RowSpec>& rows, const double (&summary)[7], double mean)
{
    TTableState s;
    s.RowCount = static_cast<std::uint8_t>(rows.size());
    s.Total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        s.Rows[i + 1].Value = rows[i].value;
        s.Rows[i + 1].Freq = rows[i].freq;
        s.Total += rows[i].freq;
    }
    SetSummaryValues(s, summary);
    s.Summary[1].Pos = 1;
    s.Summary[5].Pos = s.RowCount;
    s.Mean = mean;
    s.ClassWidth = 0;
    s.PlotFrom = 0;
    s.PlotTo = 100;
    s.FenceWhiskers = true;
    return s;
}

std::vector<const TVectorItem*> Labels(const TVectorFigure& figure)
{
    std::vector<const TVectorItem*> labels;
    for (const TVectorItem& item : figure.Items)
        if (item.Kind == TVectorItem::TKind::Text && item.Points == 9) labels.push_back(&item);
    return labels;
}

int LineCount(const TVectorFigure& figure)
{
    int n = 0;
    for (const TVectorItem& item : figure.Items) n += item.Kind == TVectorItem::TKind::Line;
    return n;
}

}  // namespace

TEST(FigureLabels, CloseValuesLabelsNeverOverprint)
{
    const std::vector<RowSpec> rows = {{10, 1}, {10.5, 1}, {11, 2}, {11.5, 1}, {12, 1}, {60, 1}};
    const double summary[7] = {10, 10.5, 11, 11.5, 12, 12, 60};
    for (bool lying : {false, true}) {
        SCOPED_TRACE(lying ? "lying" : "upright");
        TTableState s = CrowdedTable(rows, summary, 19.2);
        s.Horizontal = lying;
        TMyImage image(nullptr, QRect(0, 0, 640, 600));
        ASSERT_TRUE(DrawFigureOn(image, s));
        const std::vector<const TVectorItem*> labels = Labels(image.Drawn());
        ASSERT_EQ(labels.size(), 1u + 7u + 7u);
        for (size_t a = 0; a < labels.size(); ++a)
            for (size_t b = a + 1; b < labels.size(); ++b) {
                const QRect ca(ToQt(labels[a]->TopLeft), ToQt(labels[a]->Extent)),
                    cb(ToQt(labels[b]->TopLeft), ToQt(labels[b]->Extent));
                const bool sameLabel = labels[a]->Text == labels[b]->Text && ca == cb;
                EXPECT_TRUE(sameLabel || !ca.intersects(cb)) << labels[a]->Text << " and " << labels[b]->Text;
            }
        // "12.00" stands twice at one place (the whisker end is the fourth
        // quartile's value): one label, in both the box panel and at the base line.
        int twelve = 0;
        for (const TVectorItem* label : labels) twelve += label->Text == "12.00";
        EXPECT_EQ(twelve, 4);
        // Five labels of each row of seven are crowded: 10.00 stays, 10.50,
        // 11.00, 11.50 and 12.00 move, each with a leader.
        // Box, median, caps, the whisker up to the first quartile (the other
        // one has no length), six bars of no width (two sides each) and the base line.
        const int figureLines = 4 + 1 + 2 + 1 + 2 * 6 + 1;
        EXPECT_EQ(LineCount(image.Drawn()), figureLines + 4 + 4);
        // Each moved label still lies after the one before it along the axis,
        // so the labels read in the order of the values.
        // (The box panel's seven come first.)
        for (size_t i = 1; i < 7; ++i) {
            const int before = lying ? labels[i - 1]->TopLeft.x() : labels[i - 1]->TopLeft.y();
            const int after = lying ? labels[i]->TopLeft.x() : labels[i]->TopLeft.y();
            EXPECT_GE(after, before) << labels[i]->Text;
        }
    }
}

TEST(FigureLabels, TheMeansLabelMovesOffTheBars)
{
    // One class holds 8 of 10 observations: its bar reaches past the mean's
    // label. The mark stands at 2.1, given outright; the label shows the
    // rows' mean, (1 + 8 x 2 + 3) / 10 = 2.
    TTableState s = SmallTable(false);
    FillRows(s, {{1, 1}, {2, 8}, {3, 1}, {4, 0}});
    s.Total = 10;
    s.Mean = 2.1;
    const double summary[7] = {1, 1, 2, 2, 2, 3, 4};
    SetSummaryValues(s, summary);
    s.Summary[1].Pos = 1;
    s.Summary[5].Pos = 3;
    s.PlotFrom = 0;
    s.PlotTo = 5;
    TMyImage image(nullptr, QRect(0, 0, 640, 600));
    ASSERT_TRUE(DrawFigureOn(image, s));

    // The bar of class 2 spans 1.5..2.5 along (96 pixels a unit from 60 down)
    // and 480 pixels right of the base line 240 left of the origin.
    const QRect bar(QPoint(320 - 240, 60 + 144), QPoint(320 + 240, 60 + 240));
    const TVectorItem* mean = nullptr;
    for (const TVectorItem& item : image.Drawn().Items)
        if (item.Kind == TVectorItem::TKind::Text && item.Text == "2.00" && item.TopLeft.x() > 320 &&
            item.TopLeft.x() < 320 + 120)
            mean = &item;
    ASSERT_NE(mean, nullptr);
    const QRect cell(ToQt(mean->TopLeft), ToQt(mean->Extent));
    EXPECT_FALSE(cell.intersects(bar)) << cell.top() << ".." << cell.bottom();
    // Centred 102 right of the origin, as every mean label, moved down (the nearer
    // side from 2.1) just past the bar's lower edge.
    EXPECT_EQ(cell.left(), 320 + 102 - cell.width() / 2);
    EXPECT_EQ(cell.top(), bar.bottom() + 1);
    // The leader runs from the mean's height to the label, beside the label
    // on the side of its mark.
    const QPoint from(cell.right() + 2, 60 + 202);  // 2.1 lies 201.6 pixels down
    bool leader = false;
    for (const TVectorItem& item : image.Drawn().Items)
        leader = leader || (item.Kind == TVectorItem::TKind::Line && ToQt(item.From) == from &&
                            ToQt(item.To) == QPoint(from.x(), cell.top() + cell.height() / 2));
    EXPECT_TRUE(leader);
    // The bar's edge right under the label is whole: the label's white cell
    // does not hide it.
    for (int x = cell.left(); x <= cell.right(); ++x) EXPECT_TRUE(IsBlack(image.Canvas(), x, bar.bottom())) << x;
}

TEST(FigureLabels, LabelsThatOverlapNothingStayWhereTheyWereAsked)
{
    for (bool lying : {false, true})
        for (bool fences : {false, true}) {
            SCOPED_TRACE(testing::Message() << (lying ? "lying" : "upright") << (fences ? " fenced" : ""));
            TTableState s = SmallTable(false);
            s.Horizontal = lying;
            s.FenceWhiskers = fences;
            TMyImage image(nullptr, QRect(0, 0, 640, 600));
            ASSERT_TRUE(DrawFigureOn(image, s));
            // Box, median, caps, whiskers, seven bars of four sides and the
            // base line: not one leader.
            EXPECT_EQ(LineCount(image.Drawn()), 4 + 1 + 2 + 2 + 7 * 4 + 1);
        }
}
