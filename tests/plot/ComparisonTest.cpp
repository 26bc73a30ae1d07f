#include "figure/Comparison.h"
#include "session/ColumnSummaries.h"

#include "data/BuiltInData.h"
#include "data/LoadRows.h"
#include "data/QuartilesByHand.h"
#include "plot/MyImage.h"

#include "PlotTestSupport.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The figure area of the window at start.
const QRect kFigureArea(0, 0, 595, 615);

TTableState Settings(bool lying, bool fences, bool descending = false)
{
    TTableState t;
    t.Method = 6;
    t.FenceWhiskers = fences;
    t.Horizontal = lying;
    t.Descending = descending;
    return t;
}

// The table as the window holds it after reading column `column` with the
// same settings: its summary and range join the comparison's.
TTableState TableOf(const TColumnSummaries& all, int column)
{
    TTableState t = all.Columns[std::size_t(column - 1)].Table;
    t.SampleColumn = static_cast<std::uint8_t>(column);
    return t;
}

// Pixels along the value axis as the figure places them: `from` 0.8 *
// Origin.Y before the middle, `to` as far after it; across the plot,
// rightward upright, downward lying.
struct Axis {
    TPoint32 origin;
    bool lying;
    double from, to;

    int Along(double v) const
    {
        const double start = (lying ? origin.X : origin.Y) - 0.8 * origin.Y;
        return static_cast<int>(std::lround(start + 1.6 * origin.Y * (v - from) / (to - from)));
    }
    QPoint At(int along, int across) const { return lying ? QPoint(along, across) : QPoint(across, along); }
};

// The box's middle and half width across, from where the layout says it lies.
struct Across {
    int centre, half;
};

Across AcrossOf(const TComparedBox& box, bool lying)
{
    const QRect r = ToQt(box.Pixels).adjusted(2, 2, -2, -2);
    return lying ? Across{r.center().y(), r.height() / 2} : Across{r.center().x(), r.width() / 2};
}

// The opaque cell of the "＋" centred on `centre`, which hides the lines under it.
QRect PlusCell(QPoint centre)
{
    TMyImage probe(nullptr, QRect(0, 0, 40, 40));
    probe.SetFontSize(14);
    const QSize plus = ToQt(probe.TextExtent("＋"));
    return QRect(centre.x() - plus.width() / 2, centre.y() - plus.height() / 2, plus.width(), plus.height());
}

// The cell of the "＋" centred on the mean as the box shape leaves it: the
// mark on white, with the box's outline and the whiskers drawn again across
// it; the median keeps its gap.
QImage PlusOverWholeLines(const QImage& plus, const QRect& cell, const Axis& axis, const Across& at, double q1,
                          double q3, double low, double high)
{
    QImage pattern = plus.convertToFormat(QImage::Format_RGB32);
    const int first = axis.Along(q1), third = axis.Along(q3), lo = axis.Along(low), hi = axis.Along(high);
    const int left = at.centre - at.half, right = at.centre + at.half;
    const auto between = [](int v, int a, int b) { return v >= std::min(a, b) && v <= std::max(a, b); };
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x) {
            const QPoint p = cell.topLeft() + QPoint(x, y);
            const int along = axis.lying ? p.x() : p.y();
            const int across = axis.lying ? p.y() : p.x();
            const bool boxEnd = (along == first || along == third) && between(across, left, right);
            const bool boxSide = (across == left || across == right) && between(along, first, third);
            const bool whisker = across == at.centre && (between(along, lo, first) || between(along, third, hi));
            if (boxEnd || boxSide || whisker) pattern.setPixel(x, y, qRgb(0, 0, 0));
        }
    return pattern;
}

// Black pixels across the plot at `along`, from `from` to `to`, except under `hidden`.
void ExpectAcrossRun(const QImage& canvas, const Axis& a, int along, int from, int to, const char* what,
                     QRect hidden = QRect())
{
    for (int c = from; c <= to; ++c) {
        const QPoint p = a.At(along, c);
        if (hidden.contains(p)) continue;
        EXPECT_TRUE(IsBlack(canvas, p.x(), p.y())) << what << " at " << p.x() << "," << p.y();
    }
}

// The pixels of `text` as the canvas writes it at font size `points`.
QImage TextPattern(const std::string& text, int points)
{
    TMyImage image(nullptr, QRect(0, 0, 300, 40));
    image.SetFontSize(points);
    const QSize extent = ToQt(image.TextExtent(text));
    image.ResetTransform();
    double x, y;
    image.ToWorld(0, 0, x, y);
    image.TextAt(text, x, y);
    return image.Canvas().copy(QRect(QPoint(0, 0), extent));
}

// Every top-left corner where `pattern` stands in `canvas` pixel for pixel.
std::vector<QPoint> FindPattern(const QImage& canvasIn, const QImage& patternIn)
{
    const QImage canvas = canvasIn.convertToFormat(QImage::Format_RGB32);
    const QImage pattern = patternIn.convertToFormat(QImage::Format_RGB32);
    auto at = [](const QImage& image, int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & 0xffffff;
    };
    // The pattern's ink first: on a mostly white canvas most places fail there.
    std::vector<QPoint> ink;
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            if (at(pattern, x, y) != 0xffffff) ink.push_back(QPoint(x, y));
    std::vector<QPoint> found;
    for (int y = 0; y + pattern.height() <= canvas.height(); ++y)
        for (int x = 0; x + pattern.width() <= canvas.width(); ++x) {
            bool same = true;
            for (std::size_t i = 0; same && i < ink.size(); ++i)
                same = at(canvas, x + ink[i].x(), y + ink[i].y()) == at(pattern, ink[i].x(), ink[i].y());
            for (int py = 0; same && py < pattern.height(); ++py)
                for (int px = 0; same && px < pattern.width(); ++px)
                    same = at(canvas, x + px, y + py) == at(pattern, px, py);
            if (same) found.push_back(QPoint(x, y));
        }
    return found;
}

struct View {
    bool lying;
    bool fences;
};

class BuiltInComparison : public testing::TestWithParam<View> {};

TEST_P(BuiltInComparison, BothColumnsAtTheirQuartilesWhiskerEndsAndMeans)
{
    const View v = GetParam();
    const TColumnSummaries all = SummariseColumns(MemoLines(BuiltInMemoText()), Settings(v.lying, v.fences), false);
    const TTableState table = TableOf(all, 1);
    TMyImage image(nullptr, kFigureArea);
    const TComparisonLayout layout = DrawComparisonOn(image, all, table);
    const QImage canvas = image.Canvas().copy();

    // One axis from the least value of both columns to the greatest.
    const Axis axis{image.Origin, v.lying, 67.1, 137.8};
    ASSERT_EQ(layout.size(), 2u);
    const Across first = AcrossOf(layout[0], v.lying);
    const Across second = AcrossOf(layout[1], v.lying);
    EXPECT_EQ(layout[0].Column, 1);
    EXPECT_EQ(layout[1].Column, 2);
    // Side by side, column 1 first, the same width, beside the value axis.
    EXPECT_LT(first.centre + first.half, second.centre - second.half);
    EXPECT_EQ(first.half, second.half);
    EXPECT_EQ(first.half, 30);

    const std::span<const double> values[] = {BuiltInColumn1, BuiltInColumn2};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k + 1);
        const TByHand e = QuartilesByHand(values[k]);
        const Across at = k == 0 ? first : second;
        const int left = at.centre - at.half, right = at.centre + at.half;
        const QRect plusCell = PlusCell(axis.At(axis.Along(e.mean), at.centre));
        for (double q : {e.q1, e.median, e.q3})
            ExpectAcrossRun(canvas, axis, axis.Along(q), left, right, "box line", plusCell);
        for (int side : {left, right})
            for (int a = axis.Along(e.q1); a <= axis.Along(e.q3); ++a)
                EXPECT_TRUE(IsBlack(canvas, axis.At(a, side).x(), axis.At(a, side).y())) << "box side " << a;
        const QPoint outside = axis.At((axis.Along(e.q1) + axis.Along(e.q3)) / 2, right + 1);
        EXPECT_TRUE(IsWhite(canvas, outside.x(), outside.y()));

        // Whisker ends: the fence-limited ends, or the first and last values.
        const double low = v.fences ? e.low : e.least;
        const double high = v.fences ? e.high : e.greatest;
        for (double end : {low, high}) {
            ExpectAcrossRun(canvas, axis, axis.Along(end), at.centre - at.half / 2 + 1, at.centre + at.half / 2 - 2,
                            "cap");
            const int beyond = axis.Along(end) + (end == low ? -1 : 1);
            const QPoint past = axis.At(beyond, at.centre + at.half / 2 - 2);
            EXPECT_TRUE(IsWhite(canvas, past.x(), past.y())) << "past the cap at " << past.x() << "," << past.y();
        }
        for (int a = axis.Along(low); a < axis.Along(e.q1); ++a)
            EXPECT_TRUE(IsBlack(canvas, axis.At(a, at.centre).x(), axis.At(a, at.centre).y())) << "whisker " << a;

        // "＋" centred on the mean, on the whisker axis, the box's lines whole across it.
        const QImage plus = PlusOverWholeLines(TextPattern("＋", 14), plusCell, axis, at, e.q1, e.q3, low, high);
        EXPECT_EQ(FindPattern(canvas.copy(plusCell.adjusted(-1, -1, 1, 1)), plus), std::vector<QPoint>{QPoint(1, 1)});

        // A "◯" for each value beyond the fences, its top-left corner on
        // the whisker axis, in the fences mode only. Its cell without the
        // first row and column, where the whisker and a cap may run; marks
        // next to an extreme would meet that extreme's cap when whiskers
        // reach the extremes.
        TMyImage probe(nullptr, kFigureArea);
        probe.SetFontSize(4);
        const QSize mark = ToQt(probe.TextExtent("◯"));
        for (double x : values[k]) {
            if (x >= e.low && x <= e.high) continue;
            const int along = axis.Along(x);
            if (!v.fences &&
                std::min(std::abs(along - axis.Along(e.least)), std::abs(along - axis.Along(e.greatest))) > 0 &&
                std::min(std::abs(along - axis.Along(e.least)), std::abs(along - axis.Along(e.greatest))) <=
                    mark.height())
                continue;
            const QPoint corner = axis.At(along, at.centre);
            const QRect interior(corner + QPoint(1, 1), mark - QSize(1, 1));
            EXPECT_EQ(HasInk(canvas, interior), v.fences) << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Views, BuiltInComparison,
                         testing::Values(View{false, true}, View{false, false}, View{true, true}, View{true, false}),
                         [](const testing::TestParamInfo<View>& info) {
                             return std::string(info.param.lying ? "Lying" : "Upright") +
                                    (info.param.fences ? "Fences" : "Extremes");
                         });

TEST(Comparison, DescendingOrderPutsTheGreatestValuesFirst)
{
    const TColumnSummaries all = SummariseColumns(MemoLines(BuiltInMemoText()), Settings(false, true, true), false);
    const TTableState table = TableOf(all, 2);
    const TValueRange range = ComparisonRange(all, table);
    EXPECT_TRUE(range.Valid);
    EXPECT_EQ(range.From, 137.8);
    EXPECT_EQ(range.To, 67.1);

    TMyImage image(nullptr, kFigureArea);
    const TComparisonLayout layout = DrawComparisonOn(image, all, table);
    const QImage canvas = image.Canvas().copy();
    const Axis axis{image.Origin, false, 137.8, 67.1};
    const TByHand e = QuartilesByHand(BuiltInColumn1);
    const Across at = AcrossOf(layout[0], false);
    // Column 1's box (the greater values) now lies in the upper half.
    EXPECT_LT(axis.Along(e.q3), image.Origin.Y);
    const QRect plusCell = PlusCell(axis.At(axis.Along(e.mean), at.centre));
    for (double q : {e.q1, e.q3})
        ExpectAcrossRun(canvas, axis, axis.Along(q), at.centre - at.half, at.centre + at.half, "box end", plusCell);
}

TEST(Comparison, RangeTakesTheTablesWiderRange)
{
    const TColumnSummaries all = SummariseColumns(MemoLines(BuiltInMemoText()), Settings(false, true), false);
    TTableState table = TableOf(all, 1);
    table.PlotFrom = 50;
    table.PlotTo = 120;  // narrower than column 1's own end: the column's stays
    const TValueRange range = ComparisonRange(all, table);
    EXPECT_EQ(range.From, 50);
    EXPECT_EQ(range.To, 137.8);
    // A table read as a distribution table adds nothing.
    table.SampleColumn = 0;
    EXPECT_EQ(ComparisonRange(all, table).From, 67.1);
}

class Headings : public testing::TestWithParam<bool> {};

TEST_P(Headings, NameAndNAboveEachBox)
{
    const bool lying = GetParam();
    const TColumnSummaries all = SummariseColumns(MemoLines(BuiltInMemoText()), Settings(lying, true), false);
    TMyImage image(nullptr, kFigureArea);
    const TComparisonLayout layout = DrawComparisonOn(image, all, TableOf(all, 1));
    const QImage canvas = image.Canvas().copy();
    const Axis axis{image.Origin, lying, 67.1, 137.8};
    const int axisStart = axis.Along(67.1);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k + 1);
        const Across at = AcrossOf(layout[std::size_t(k)], lying);
        const std::string name = std::to_string(k + 1) + "列目";
        if (lying) {
            // One line at the head of the strip: the name, then n.
            const QImage pattern = TextPattern(name + "  n=47", 9);
            const std::vector<QPoint> found = FindPattern(canvas, pattern);
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0].x(), axisStart + 1);
            EXPECT_LT(found[0].y() + pattern.height(), at.centre - at.half);
        } else {
            // Two lines centred over the box: n just above the axis, the name above n.
            const QImage n = TextPattern("n=47", 9);
            const std::vector<QPoint> nAt = FindPattern(canvas, n);
            ASSERT_EQ(nAt.size(), 2u);
            const QPoint mine = nAt[std::size_t(k)];
            EXPECT_EQ(mine.x(), at.centre - n.width() / 2);
            EXPECT_EQ(mine.y() + n.height(), axisStart - 4);
            const QImage title = TextPattern(name, 9);
            const std::vector<QPoint> titleAt = FindPattern(canvas, title);
            ASSERT_EQ(titleAt.size(), 1u);
            EXPECT_EQ(titleAt[0].x(), at.centre - title.width() / 2);
            EXPECT_EQ(titleAt[0].y() + title.height(), mine.y());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Views, Headings, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Lying" : "Upright"; });

// Longest run of black pixels along one line of pixels.
int LongestRun(const QImage& canvas, bool vertical, int line)
{
    int best = 0, run = 0;
    const int length = vertical ? canvas.height() : canvas.width();
    for (int i = 0; i < length; ++i) {
        const bool black = vertical ? IsBlack(canvas, line, i) : IsBlack(canvas, i, line);
        run = black ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

TEST(Comparison, TheTablesColumnIsFramed)
{
    for (bool lying : {false, true}) {
        SCOPED_TRACE(lying ? "lying" : "upright");
        const TColumnSummaries all = SummariseColumns(MemoLines(BuiltInMemoText()), Settings(lying, true), false);
        for (int tableColumn : {1, 2}) {
            TMyImage image(nullptr, kFigureArea);
            const TComparisonLayout layout = DrawComparisonOn(image, all, TableOf(all, tableColumn));
            const QImage canvas = image.Canvas().copy();
            const int first = AcrossOf(layout[0], lying).centre;
            const int second = AcrossOf(layout[1], lying).centre;
            // Lines longer than the value axis: the frame's two sides, one
            // on either side of the framed column's box.
            const int axisLength = static_cast<int>(1.6 * image.Origin.Y);
            int before = 0, between = 0, after = 0;
            for (int line = 0; line < (lying ? canvas.height() : canvas.width()); ++line)
                if (LongestRun(canvas, !lying, line) > axisLength + 6)
                    ++(line < first ? before : line < second ? between : after);
            EXPECT_EQ(before, tableColumn == 1 ? 1 : 0) << "column " << tableColumn;
            EXPECT_EQ(between, 1) << "column " << tableColumn;
            EXPECT_EQ(after, tableColumn == 2 ? 1 : 0) << "column " << tableColumn;
        }
    }
}

TEST(Comparison, ColumnsWithoutASummaryShowTheirReasonTheOthersDraw)
{
    // Column 2 has three classes, column 3 a word in line 2.
    const std::vector<std::string> memo = MemoLines("1 5 9\n2 6 abc\n3 5 7\n4 7 6\n5 6 5\n");
    const TColumnSummaries all = SummariseColumns(memo, Settings(true, true), false);
    TMyImage image(nullptr, kFigureArea);
    const TComparisonLayout layout = DrawComparisonOn(image, all, TableOf(all, 1));
    const QImage canvas = image.Canvas().copy();
    ASSERT_EQ(layout.size(), 1u);
    EXPECT_EQ(layout[0].Column, 1);

    // Lying, each reason stands on one line in the middle of its strip,
    // below its heading, the strips in column order.
    const Axis axis{image.Origin, true, 1 - 0.0, 5};
    const std::string reasons[] = {"階級が３個以下しかありません", "2行目の 'abc' は数値ではありません"};
    int previousY = AcrossOf(layout[0], true).centre;
    for (const std::string& reason : reasons) {
        const QImage pattern = TextPattern(reason, 9);
        const std::vector<QPoint> found = FindPattern(canvas, pattern);
        ASSERT_EQ(found.size(), 1u) << reason;
        EXPECT_NEAR(found[0].x() + pattern.width() / 2, image.Origin.X, 1) << reason;
        EXPECT_GT(found[0].y(), previousY) << reason;
        previousY = found[0].y();
    }
    // Column 3 could not be read: its heading has no n.
    EXPECT_EQ(FindPattern(canvas, TextPattern("3列目", 9)).size(), 1u);
    EXPECT_TRUE(FindPattern(canvas, TextPattern("3列目  n=", 9)).empty());
    EXPECT_EQ(FindPattern(canvas, TextPattern("2列目  n=5", 9)).size(), 1u);
    (void)axis;
}

TEST(Comparison, ReasonsWrapInNarrowStrips)
{
    // Five columns upright: each strip is narrower than the reason of column 2.
    const std::vector<std::string> memo = MemoLines("1 5 9 1 1\n2 6 8 2 2\n3 5 7 3 3\n4 7 6 4 4\n5 6 5 5 5\n");
    const TColumnSummaries all = SummariseColumns(memo, Settings(false, true), false);
    TMyImage image(nullptr, kFigureArea);
    const TComparisonLayout layout = DrawComparisonOn(image, all, TableOf(all, 1));
    const QImage canvas = image.Canvas().copy();
    const std::string reason = "階級が３個以下しかありません";
    EXPECT_TRUE(FindPattern(canvas, TextPattern(reason, 9)).empty());
    // Two lines, one under the other, centred between the boxes of columns 1 and 3.
    const int centre = (AcrossOf(layout[0], false).centre + AcrossOf(layout[1], false).centre) / 2;
    int splits = 0;
    for (std::size_t cut = 3; cut < reason.size(); cut += 3) {
        const QImage head = TextPattern(reason.substr(0, cut), 9);
        const QImage tail = TextPattern(reason.substr(cut), 9);
        const std::vector<QPoint> headAt = FindPattern(canvas, head);
        const std::vector<QPoint> tailAt = FindPattern(canvas, tail);
        if (headAt.size() != 1 || tailAt.size() != 1) continue;
        ++splits;
        EXPECT_EQ(tailAt[0].y(), headAt[0].y() + head.height());
        EXPECT_NEAR(headAt[0].x() + head.width() / 2, centre, 1);
        EXPECT_NEAR(tailAt[0].x() + tail.width() / 2, centre, 1);
        EXPECT_NEAR(headAt[0].y() + head.height(), image.Origin.Y, 1);  // around the middle of the axis
    }
    EXPECT_EQ(splits, 1);
}

TEST(Comparison, PastTwentyColumnsTheFirstTwentyWithANote)
{
    std::string memo;
    for (int line = 1; line <= 5; ++line) {
        for (int k = 1; k <= 23; ++k) memo += std::to_string(line * k) + " ";
        memo += "\n";
    }
    for (bool lying : {false, true}) {
        const TColumnSummaries all = SummariseColumns(MemoLines(memo), Settings(lying, true), false);
        TMyImage image(nullptr, kFigureArea);
        const TComparisonLayout layout = DrawComparisonOn(image, all, TableOf(all, 1));
        EXPECT_EQ(layout.size(), 20u);
        EXPECT_EQ(FindPattern(image.Canvas(), TextPattern("全23列のうち1〜20列目を表示しています", 9)).size(), 1u);
    }
}

}  // namespace
