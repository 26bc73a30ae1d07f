#include "figure/Comparison.h"

#include "figure/BoxShape.h"
#include "figure/Canvas.h"
#include "figure/FigureSquare.h"
#include "figure/LabelFont.h"
#include "figure/RoundTicks.h"
#include "figure/Utf8Chars.h"
#include "figure/WrapText.h"
#include "runtime/ColumnTitle.h"
#include "runtime/Format.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

constexpr int kMostTicks = 10;
constexpr int kTickLength = 4;      // pixels, away from the boxes
constexpr int kLabelGap = 7;        // pixels between a tick label and the axis
constexpr int kWidestHalfBox = 30;  // the figure's box is 60 pixels wide
constexpr int kHeadingGap = 4;      // pixels between the headings and the axis
constexpr int kFrameMargin = 6;     // pixels the table's column frame reaches beyond the axis
constexpr int kTextInset = 6;       // pixels of a strip's width that its texts leave free, within the frame
constexpr int kHeadingLines = 3;    // upright headings: room above the axis for three lines

std::string Fmt(double v) { return FormatFixed2(v, 4); }

// The name on the memo's heading line, else the column's number.
std::string NameOf(const TColumnSummary& c) { return ColumnTitle(c.Name, c.Column); }

// n, and the missing values where the reading skipped any, as one text or
// in two parts; empty when the column could not be read.
struct TCount {
    std::string N;
    std::string Missing;  // empty when none were skipped

    std::string Whole() const { return Missing.empty() ? N : N + " " + Missing; }
};

TCount CountOf(const TColumnSummary& c)
{
    if (c.Count < 0) return {};
    TCount count{"n=" + std::to_string(c.Count), std::string()};
    if (c.Missing > 0) count.Missing = "欠測" + std::to_string(c.Missing);
    return count;
}

using TWidthOf = std::function<int(const std::string&)>;

// `text` cut short with "…" so that it fits `width`, keeping at least its
// first character.
std::string Shortened(const std::string& text, int width, const TWidthOf& widthOf)
{
    if (text.empty() || widthOf(text) <= width) return text;
    const std::string ellipsis = "…";
    std::size_t keep = std::min(text.size(), Utf8CharBytes(static_cast<unsigned char>(text[0])));
    for (std::size_t next = keep; next < text.size();) {
        next = std::min(text.size(), next + Utf8CharBytes(static_cast<unsigned char>(text[next])));
        if (widthOf(text.substr(0, next) + ellipsis) > width) break;
        keep = next;
    }
    return text.substr(0, keep) + ellipsis;
}

// An upright heading's lines from the axis upward, each at most `width`
// wide: n and the missing count (in two lines when one is too wide, an
// empty line when the column could not be read), then the name, wrapped
// into the lines left and shortened in the last of them.
std::vector<std::string> HeadingLinesUp(const TColumnSummary& c, int width, const TWidthOf& widthOf)
{
    std::vector<std::string> up;
    const TCount count = CountOf(c);
    if (count.Missing.empty() || widthOf(count.Whole()) <= width)
        up.push_back(count.Whole());
    else
        up.insert(up.end(), {count.Missing, count.N});
    const std::size_t room = kHeadingLines - up.size();
    std::vector<std::string> name = WrapText(NameOf(c), width, widthOf);
    if (name.size() > room) {
        std::string rest;
        for (std::size_t k = room - 1; k < name.size(); ++k) rest += name[k];
        name.resize(room - 1);
        name.push_back(Shortened(rest, width, widthOf));
    }
    up.insert(up.end(), name.rbegin(), name.rend());
    return up;
}

// The drawing frame of one box: x across the plot in units of `halfWidth`
// pixels from `centre` (pixels from the origin: rightward upright, downward
// lying), y the value on the common scale. Lying reflects it as the
// figure's box panel is reflected.
class TBoxFrame {
public:
    TBoxFrame(TCanvas& image, TValueScale scale, bool lying)
        : image_(image), scale_(scale), lying_(lying), unit_(image.PixelsPerUnit)
    {
    }

    void Set(double centre, double halfWidth)
    {
        image_.ResetTransform();
        image_.Translate(0, -scale_.M);
        image_.Scale(halfWidth / unit_, scale_.F);
        image_.Translate(centre / unit_, 0);
        if (lying_) image_.Reflect(kLayDownAngle);
    }

    // The value `pixels` from the middle of the value axis toward its `to` end.
    double ValueAt(double pixels) const { return scale_.M - pixels / (scale_.F * unit_); }

private:
    TCanvas& image_;
    TValueScale scale_;
    bool lying_;
    double unit_;
};

// The strip of the surface that one column takes, across the plot.
struct TSlot {
    int Start;  // pixels from the origin
    int End;
    int Centre;  // of the box
    int Half;    // half the box's width
};

}  // namespace

TValueRange ComparisonRange(const TColumnSummaries& columns, const TTableState& table)
{
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    auto take = [&](double a, double b) {
        lo = std::min({lo, a, b});
        hi = std::max({hi, a, b});
    };
    for (const TColumnSummary& c : columns.Columns)
        if (c.Summarised()) take(c.Table.PlotFrom, c.Table.PlotTo);
    if (lo > hi) return {};
    if (table.SampleColumn >= 1 && table.RowCount > 3) take(table.PlotFrom, table.PlotTo);
    return table.Descending ? TValueRange{hi, lo, true} : TValueRange{lo, hi, true};
}

TComparisonLayout DrawComparisonOn(TCanvas& image, const TColumnSummaries& columns, const TTableState& table)
{
    TComparisonLayout layout;
    image.Clear();
    image.ResetTransform();
    double x0, y0;
    image.ToWorld(0, 0, x0, y0);
    const double unit = image.PixelsPerUnit;
    const bool lying = table.Horizontal;
    // Pixels from the origin to the edges across the plot (the surface's, or
    // the figure square's where the surface reaches beyond it, so that a
    // saved figure holds every label), and from the middle of the value axis
    // to its ends (as in the figure).
    const TRect square = FigureSquarePixels(image);
    const int acrossEdge = std::min(static_cast<int>(std::lround((lying ? y0 : -x0) * unit)),
                                    lying ? image.Origin.Y - square.top() : image.Origin.X - square.left());
    const double halfAxis = 0.8 * y0 * unit;

    const TValueRange range = ComparisonRange(columns, table);
    const double from = range.Valid ? range.From : 0;
    const double to = range.Valid ? range.To : 1;
    TBoxFrame f(image, ValueScaleFor(y0, from, to), lying);

    image.SetFontSize(kLabelPoints);
    const auto widthOf = [&image](const std::string& text) { return image.TextExtent(text).width(); };
    const int lineHeight = image.TextExtent("0").height();

    // The value axis: left of the boxes upright, above them lying.
    int tickCount = kMostTicks;
    if (lying) {
        const int labelWidth = std::max(widthOf(Fmt(from)), widthOf(Fmt(to))) + 2 * kLabelGap;
        tickCount = std::clamp(static_cast<int>(2 * halfAxis) / labelWidth, 2, kMostTicks);
    }
    const TTicks ticks = RoundTicks(from, to, tickCount);
    int widestLabel = 0;
    for (double v : ticks.Values) widestLabel = std::max(widestLabel, widthOf(Fmt(v)));
    const int axis = lying ? -acrossEdge + 3 + lineHeight + kLabelGap : -acrossEdge + 4 + widestLabel + kLabelGap;
    if (range.Valid) {
        f.Set(axis, 1);
        image.Line(0, from, 0, to);
        for (double v : ticks.Values) {
            image.Line(-kTickLength, v, 0, v);
            if (lying)
                image.TextAligned(0, kLabelGap, 0, v, Fmt(v));
            else
                image.TextAligned(-kLabelGap, 0, 0, v, Fmt(v));
        }
    }

    const int shown = static_cast<int>(columns.Columns.size());
    const bool cut = columns.ColumnCount > shown;
    const int slotsStart = axis + (lying ? 4 : 10);
    const int slotsEnd = acrossEdge - 4 - (lying && cut ? lineHeight + 2 : 0);
    const int slotWidth = shown > 0 ? (slotsEnd - slotsStart) / shown : 0;

    for (int i = 0; i < shown; ++i) {
        const TColumnSummary& column = columns.Columns[static_cast<std::size_t>(i)];
        TSlot slot{slotsStart + i * slotWidth, slotsStart + (i + 1) * slotWidth, 0, 0};
        if (lying) {
            // The heading takes the top line of the strip, the box the rest.
            const int boxTop = slot.Start + lineHeight + 6;
            slot.Centre = (boxTop + slot.End) / 2;
            slot.Half = std::clamp((slot.End - boxTop) * 2 / 5, 2, kWidestHalfBox);
        } else {
            slot.Centre = slot.Start + slotWidth / 2;
            slot.Half = std::clamp(slotWidth * 3 / 10, 2, kWidestHalfBox);
        }
        f.Set(slot.Centre, slot.Half);
        const auto across = [&](int pixels) { return static_cast<double>(pixels - slot.Centre) / slot.Half; };

        if (column.Summarised()) {
            DrawBoxShape(image, column.Table);
            const TWhiskerEnds ends = WhiskerEndsOf(column.Table);
            std::int32_t X1, Y1, X2, Y2;
            image.ToScreen(-1, ends.Low, X1, Y1);
            image.ToScreen(1, ends.High, X2, Y2);
            layout.push_back(
                {column.Column, TRect(TPoint(X1, Y1), TPoint(X2, Y2)).normalized().adjusted(-2, -2, 2, 2)});
        }

        image.SetFontSize(kLabelPoints);
        if (!column.Summarised()) {
            // The reason stands where the box would, in lines that fit the
            // strip, stacked in whole pixels (touching without a gap or an
            // overlap) around the middle of the axis upright, around the
            // strip's middle lying.
            const std::vector<std::string> lines =
                WrapText(column.Reason, lying ? static_cast<int>(2 * halfAxis) : slotWidth - kTextInset, widthOf);
            const int stackTop = -static_cast<int>(lines.size()) * lineHeight / 2;
            for (std::size_t k = 0; k < lines.size(); ++k) {
                const int lineCentre = stackTop + static_cast<int>(k) * lineHeight + lineHeight / 2;
                if (lying)
                    image.TextAligned(0, 0, across(slot.Centre + lineCentre), f.ValueAt(0), lines[k]);
                else
                    image.TextAligned(0, 0, 0, f.ValueAt(lineCentre), lines[k]);
            }
        }

        // Upright, the heading's lines stand over the box from the axis up;
        // lying, one line heads the strip, the name shortened if the line
        // would reach past the frame.
        std::vector<std::string> headingUp;
        if (lying) {
            const std::string count = CountOf(column).Whole();
            const std::string after = count.empty() ? std::string() : "  " + count;
            const int room = static_cast<int>(2 * halfAxis) + kFrameMargin - 2 - widthOf(after);
            image.TextAligned(1, -3, across(slot.Start), from, Shortened(NameOf(column), room, widthOf) + after);
        } else {
            headingUp = HeadingLinesUp(column, slotWidth - kTextInset, widthOf);
            for (std::size_t k = 0; k < headingUp.size(); ++k)
                if (!headingUp[k].empty())
                    image.TextAligned(0, static_cast<std::int8_t>(kHeadingGap + static_cast<int>(k) * lineHeight), 0,
                                      from, headingUp[k]);
        }

        if (column.Column == table.SampleColumn) {
            // The column in the table is framed, its heading included.
            const double beforeFrom =
                lying ? kFrameMargin : kHeadingGap + static_cast<int>(headingUp.size()) * lineHeight + 3;
            image.RectLine(across(slot.Start + (lying ? 1 : 2)), across(slot.End - (lying ? 1 : 2)),
                           f.ValueAt(-halfAxis - beforeFrom), f.ValueAt(halfAxis + kFrameMargin));
        }
    }

    if (cut) {
        const std::string note =
            "全" + std::to_string(columns.ColumnCount) + "列のうち1〜" + std::to_string(shown) + "列目を表示しています";
        image.SetFontSize(kLabelPoints);
        if (lying) {
            f.Set(slotsEnd + 2, 1);
            image.TextAligned(0, -1, 0, f.ValueAt(0), note);
        } else {
            f.Set((slotsStart + slotsEnd) / 2, 1);
            image.TextAligned(0, -(kFrameMargin + 6), 0, to, note);
        }
    }
    return layout;
}

std::uint8_t ColumnAtPixel(const TComparisonLayout& layout, int X, int Y)
{
    for (const TComparedBox& box : layout)
        if (box.Pixels.contains(X, Y)) return box.Column;
    return 0;
}
