// The figure's labels for close values near the ends of the value axis: all
// inside the figure, moved labels apart (a character side by side, a pixel
// stacked), and no leader running along the box's edge or the base line.
#include "figure/Figure.h"

#include "session/ColumnSummaries.h"
#include "data/LoadRows.h"
#include "figure/FigureSquare.h"
#include "figure/LabelFont.h"
#include "figure/VectorCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Values {
    const char* name;
    std::vector<const char*> values;
};

// Crowds at the end, at the start and at both ends of the axis.
const Values kTables[] = {
    {"near the end", {"1", "26.20", "26.21", "26.22", "26.23", "26.24", "26.25", "26.26", "26.27", "26.40"}},
    {"near the start", {"-0.40", "-0.27", "-0.26", "-0.25", "-0.24", "-0.23", "-0.22", "-0.21", "-0.20", "25"}},
    {"at both ends", {"0", "0.01", "0.02", "0.03", "10", "19.97", "19.98", "19.99", "20"}},
    {"long numbers near the end", {"-9000", "1234.50", "1234.51", "1234.52", "1234.53", "1234.54", "1234.60"}},
    // Labels wider than the room beside the base line: 10 and 18 characters.
    {"ten characters", {"1234567.50", "1234600", "1234700", "1234800", "1234900"}},
    {"eighteen characters",
     {"-12345678901234.50", "-12345678901200", "-12345678901100", "-12345678901000", "-12345678900000"}},
};

TTableState TableOf(const Values& t, bool lying, bool descending, bool fences)
{
    std::string memo;
    for (const char* v : t.values) memo += std::string(v) + "\n";
    TTableState settings;
    settings.Method = 6;
    settings.Horizontal = lying;
    settings.Descending = descending;
    settings.FenceWhiskers = fences;
    TTableState s = SummariseColumn(MemoLines(memo), 1, settings, false).Table;
    s.SampleColumn = 1;
    return s;
}

TRect CellOf(const TVectorItem& item) { return TRect(item.TopLeft, item.Extent); }

struct Rows {
    std::vector<const TVectorItem*> box, base;
};

// The value labels by where they stand across the axis: right of (below)
// the box, or left of (below) the base line; the mean's label between.
Rows LabelRows(const TVectorFigure& figure, TPoint origin, bool lying)
{
    Rows rows;
    for (const TVectorItem& item : figure.Items) {
        if (item.Kind != TVectorItem::TKind::Text || item.Points != kLabelPoints) continue;
        const TPoint middle = CellOf(item).center();
        const int across = lying ? middle.y() - origin.y() : middle.x() - origin.x();
        if (across > 150)
            rows.box.push_back(&item);
        else if (lying ? across > 0 && across < 60 : across < -200)
            rows.base.push_back(&item);
    }
    return rows;
}

// Free pixels between two cells along the axis.
int GapAlong(const TRect& a, const TRect& b, bool lying)
{
    return lying ? std::max(b.left() - a.right(), a.left() - b.right()) - 1
                 : std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
}

}  // namespace

TEST(LabelsInside, CloseValuesNearTheEndsStayInsideAndApart)
{
    for (const Values& t : kTables)
        for (bool lying : {false, true})
            for (bool descending : {false, true})
                for (bool fences : {false, true})
                    for (TSize size : {TSize(595, 615), TSize(640, 600)}) {
                        SCOPED_TRACE(testing::Message()
                                     << t.name << (lying ? ", lying" : ", upright")
                                     << (descending ? ", descending" : "") << (fences ? ", fences" : "") << ", "
                                     << size.width() << "x" << size.height());
                        const TTableState s = TableOf(t, lying, descending, fences);
                        TVectorCanvas canvas(size);
                        ASSERT_TRUE(DrawFigureOn(canvas, s));
                        const TVectorFigure& figure = canvas.Drawing();
                        const TPoint origin(canvas.Origin.X, canvas.Origin.Y);
                        const TRect inside = FigureSquarePixels(canvas).intersected(TRect(TPoint(0, 0), size));

                        for (const TVectorItem& item : figure.Items) {
                            if (item.Kind == TVectorItem::TKind::Text) {
                                EXPECT_EQ(CellOf(item).intersected(inside), CellOf(item)) << item.Text;
                            }
                        }

                        const Rows rows = LabelRows(figure, origin, lying);
                        EXPECT_EQ(rows.base.size(), 7u);
                        EXPECT_EQ(rows.box.size(), fences ? 7u : 5u);
                        const int gap = lying ? canvas.TextExtent("0").width() : 1;
                        for (const auto* row : {&rows.box, &rows.base})
                            for (std::size_t a = 0; a < row->size(); ++a)
                                for (std::size_t b = a + 1; b < row->size(); ++b) {
                                    const TVectorItem& one = *(*row)[a];
                                    const TVectorItem& two = *(*row)[b];
                                    if (one.Text == two.Text && one.TopLeft == two.TopLeft)
                                        continue;  // one label twice
                                    EXPECT_GE(GapAlong(CellOf(one), CellOf(two), lying), gap)
                                        << one.Text << " and " << two.Text;
                                }

                        // Right of (below) the box's edge and left of (below)
                        // the base line only leaders are drawn; each keeps a
                        // free pixel from that edge along all its length.
                        const int boxEdge = (lying ? origin.y() : origin.x()) + 180;
                        const int baseLine = lying ? origin.y() : origin.x() - 240;
                        const int beyondBase = lying ? +1 : -1;
                        for (const TVectorItem& item : figure.Items) {
                            if (item.Kind != TVectorItem::TKind::Line) continue;
                            const int from = lying ? item.From.y() : item.From.x();
                            const int to = lying ? item.To.y() : item.To.x();
                            if (std::max(from, to) > boxEdge) {
                                EXPECT_GE(std::min(from, to), boxEdge + 2);
                            }
                            const auto beyond = [&](int at) { return (at - baseLine) * beyondBase; };
                            if (std::max(beyond(from), beyond(to)) > 0 && std::max(beyond(from), beyond(to)) < 100) {
                                EXPECT_GE(std::min(beyond(from), beyond(to)), 2);
                            }
                        }
                    }
}
