// The comparison's texts stay readable with ten columns in both
// orientations: headings and reasons apart from each other, crossed by no
// line (the table's frame included), inside the figure, and whole.
#include "figure/Comparison.h"

#include "session/ColumnSummaries.h"
#include "data/LoadRows.h"
#include "figure/FigureSquare.h"
#include "figure/LabelFont.h"
#include "figure/VectorCanvas.h"
#include "runtime/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The figure area of the window at start.
const TSize kFigureArea(595, 615);

// The first name is one character wider than a strip's texts may be; the
// second, over a count in two lines, has one line and is shortened.
const std::vector<std::string> kNames = {"国語総合", "数学基礎演習", "英語", "理科", "社会",
                                         "音楽",     "美術",         "体育", "技術", "家庭"};

// Ten columns under a heading line; cells are missing in every third column
// on every fourth line, and in column 2 after line 28.
std::string TenColumns()
{
    std::string memo;
    for (std::size_t k = 0; k < kNames.size(); ++k) memo += (k ? "," : "") + kNames[k];
    memo += "\n";
    for (int line = 1; line <= 39; ++line) {
        for (int k = 1; k <= 10; ++k) {
            const bool missing = (k % 3 == 0 && line % 4 == 0) || (k == 2 && line > 28);
            if (!missing) memo += std::to_string(40 + (line * (k + 3) * 7) % 55);
            if (k < 10) memo += ",";
        }
        memo += "\n";
    }
    return Utf8ToCp932(memo);
}

TTableState Settings(bool lying)
{
    TTableState t;
    t.Method = 6;
    t.FenceWhiskers = true;
    t.Horizontal = lying;
    return t;
}

TRect CellOf(const TVectorItem& item) { return TRect(item.TopLeft, item.Extent); }

// The pixels a line covers: the start pixel to the one before its end.
TRect PixelsOf(const TVectorItem& line)
{
    const TPoint step((line.To.x() > line.From.x()) - (line.To.x() < line.From.x()),
                      (line.To.y() > line.From.y()) - (line.To.y() < line.From.y()));
    const TPoint last = line.To - step;
    return TRect(TPoint(std::min(line.From.x(), last.x()), std::min(line.From.y(), last.y())),
                 TPoint(std::max(line.From.x(), last.x()), std::max(line.From.y(), last.y())));
}

// The texts overlap nothing: not each other, no line; inside the figure.
void ExpectReadable(const TVectorCanvas& canvas, const std::vector<const TVectorItem*>& texts)
{
    const TRect inside = FigureSquarePixels(canvas).intersected(TRect(TPoint(0, 0), canvas.PixelSize()));
    for (std::size_t a = 0; a < texts.size(); ++a) {
        const TRect cell = CellOf(*texts[a]);
        EXPECT_EQ(cell.intersected(inside), cell) << texts[a]->Text;
        // Lines of one text may touch stacked; texts side by side keep a
        // free pixel between them.
        for (std::size_t b = a + 1; b < texts.size(); ++b)
            EXPECT_FALSE(cell.adjusted(-1, 0, 1, 0).intersects(CellOf(*texts[b])))
                << texts[a]->Text << " and " << texts[b]->Text;
        for (const TVectorItem& item : canvas.Drawing().Items)
            if (item.Kind == TVectorItem::TKind::Line) {
                EXPECT_FALSE(PixelsOf(item).intersects(cell))
                    << texts[a]->Text << " crossed by the line from " << item.From.x() << "," << item.From.y();
            }
    }
}

bool StartsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }

}  // namespace

TEST(ComparisonHeadings, TenColumnsWithMissingCellsReadApart)
{
    const std::vector<std::string> lines = MemoLines(TenColumns());
    for (bool lying : {false, true})
        for (int framed : {1, 2}) {
            SCOPED_TRACE(testing::Message() << (lying ? "lying" : "upright") << ", column " << framed << " framed");
            const TColumnSummaries all = SummariseColumns(lines, Settings(lying), false);
            ASSERT_EQ(all.Columns.size(), 10u);
            TTableState table = all.Columns[std::size_t(framed - 1)].Table;
            table.SampleColumn = static_cast<std::uint8_t>(framed);
            TVectorCanvas canvas(kFigureArea);
            DrawComparisonOn(canvas, all, table);

            // Every heading text: the names or their lines, n and the
            // missing counts, on their own lines upright or after the name lying.
            std::vector<const TVectorItem*> headings;
            std::string shown = "|";
            for (const TVectorItem& item : canvas.Drawing().Items) {
                if (item.Kind != TVectorItem::TKind::Text) continue;
                shown += item.Text + "|";
                std::string core = item.Text;
                if (core.size() > 3 && core.compare(core.size() - 3, 3, "…") == 0) core.resize(core.size() - 3);
                const bool named = std::any_of(kNames.begin(), kNames.end(), [&](const std::string& n) {
                    return n.find(core) != std::string::npos || StartsWith(item.Text, n);
                });
                if (named || StartsWith(item.Text, "n=") || StartsWith(item.Text, "欠測")) headings.push_back(&item);
            }
            EXPECT_GE(headings.size(), lying ? 10u : 20u);
            ExpectReadable(canvas, headings);
            // Column 2 read 28 of its 39 lines; the word for a skipped cell is 欠測.
            EXPECT_NE(shown.find("n=28"), std::string::npos) << shown;
            EXPECT_NE(shown.find("欠測11"), std::string::npos) << shown;
            EXPECT_EQ(shown.find("欠損"), std::string::npos) << shown;
            if (!lying) {
                // From the axis up: n, then the name's lines from the last.
                EXPECT_NE(shown.find("|n=39|合|国語総|"), std::string::npos) << shown;
                EXPECT_NE(shown.find("|欠測11|n=28|数学…|"), std::string::npos) << shown;
            }
        }
}

TEST(ComparisonHeadings, AReasonOfAnyLengthIsShownWholeAndApart)
{
    const std::vector<std::string> lines = MemoLines(TenColumns());
    const std::string reason = "この列には数値がひとつもありません（名前や記号だけの列です）";
    for (bool lying : {false, true}) {
        SCOPED_TRACE(lying ? "lying" : "upright");
        TColumnSummaries all = SummariseColumns(lines, Settings(lying), false);
        // Columns 3 and 4 stand for columns that hold no number; column 3 is framed.
        for (std::size_t k : {2u, 3u}) all.Columns[k].Reason = reason;
        TTableState table = all.Columns[0].Table;
        table.SampleColumn = 3;
        TVectorCanvas canvas(kFigureArea);
        DrawComparisonOn(canvas, all, table);

        std::vector<const TVectorItem*> pieces;
        std::string joined;
        for (const TVectorItem& item : canvas.Drawing().Items)
            if (item.Kind == TVectorItem::TKind::Text && reason.find(item.Text) != std::string::npos) {
                pieces.push_back(&item);
                joined += item.Text;
            }
        // Both columns' reasons, each in its lines, nothing left out.
        EXPECT_EQ(joined, reason + reason);
        EXPECT_GT(pieces.size(), lying ? 1u : 4u);
        ExpectReadable(canvas, pieces);
    }
}
