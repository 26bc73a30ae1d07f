/*
 * Lays out a strip of box plots as page marks. A first pass over the boxes finds the value range,
 * the axis is built from it, and a second pass places each box plot and its name in its row. With
 * a unit the axis is built twice, because the room to keep free depends on the last tick's label.
 */
#include "figure/BoxPlotStripMarks.h"

#include "figure/NumberLine.h"
#include "runtime/Utf8.h"

#include <algorithm>

namespace {

constexpr double kNameSize = 3.5;  // mm
constexpr double kUnitSize = 3.0;

}  // namespace

double DrawnPlace(const TDecimal& value)
{
    double v = static_cast<double>(value.Magnitude);
    for (int e = value.Exponent; e > 0; --e) v *= 10;
    // Negative exponents gather into one divisor, so 123 with exponent -2 is 123 / 100, rounded
    // once instead of at every step.
    double divisor = 1;
    for (int e = value.Exponent; e < 0; ++e) divisor *= 10;
    v /= divisor;
    return value.Negative ? -v : v;
}

double LabelWidth(const std::string& text, double size) { return TextEms(text) * size; }

// For "100" and "(cm)" at size 3 and scale 1 the widths are 4.5 and 6: (2.25 + 6) * 1.3 + 1 =
// 11.725. UnitAfter spends the same room from the other side, so the two must change together.
double UnitRoom(const std::string& last, const std::string& unit, double size, double scale)
{
    return (LabelWidth(last, size) / 2 + LabelWidth(unit, size)) * kLabelWidthMargin + scale;
}

TPageMarks::TLabel UnitAfter(const std::string& last, double endX, const std::string& unit, double top, double size,
                             double scale)
{
    return {unit, endX + LabelWidth(last, size) / 2 * kLabelWidthMargin + scale, top, size, TLabelAnchor::Left};
}

TPageMarks BoxPlotStripMarks(const TBoxPlotStrip& strip, const TStripOnPage& page)
{
    TPageMarks marks;
    const double s = page.Scale;
    double nameWidth = 0;
    for (const TStripBox& box : strip.Boxes) nameWidth = std::max(nameWidth, LabelWidth(box.Name, kNameSize * s));
    const std::string unit = strip.Unit.empty() ? "" : "(" + strip.Unit + ")";
    const double axisLeft = page.Left + (nameWidth > 0 ? nameWidth + 3 * s : 0) + 2 * s;

    double from = 0, to = 0;
    bool any = false;
    for (const TStripBox& box : strip.Boxes) {
        // Relies on the outliers being in ascending order; the min keeps the whisker when they all
        // lie above the box.
        const double low =
            DrawnPlace(box.Outliers.empty() ? box.FirstWhisker : std::min(box.Outliers.front(), box.FirstWhisker));
        const double high =
            DrawnPlace(box.Outliers.empty() ? box.LastWhisker : std::max(box.Outliers.back(), box.LastWhisker));
        // The first box replaces the initial 0, which would otherwise stretch a range of 40 to 60
        // down to 0.
        from = any ? std::min(from, low) : low;
        to = any ? std::max(to, high) : high;
        any = true;
    }
    // The axis's reach follows the values (or the axis given) alone; its
    // right end leaves room for half of the last tick's label and the unit.
    const TNumberLineOnPage line{axisLeft, page.Right, page.AxisY, page.Top, from, to, nullptr, page.Axis};
    AddNumberLineAxis(marks, line, s);
    if (!unit.empty()) {
        // A copy, because the marks it comes from are emptied next.
        const TPageMarks::TLabel last = marks.Labels.back();
        marks = {};
        TNumberLineOnPage room = line;
        room.Right = page.Right - UnitRoom(last.Text, unit, kUnitSize * s, s);
        AddNumberLineAxis(marks, room, s);
        marks.Labels.push_back(UnitAfter(last.Text, room.Right, unit, page.AxisY + 2.2 * s, kUnitSize * s, s));
    }

    // Rows of equal height over the axis, a little room between them.
    const std::size_t rows = strip.Boxes.size();
    // Without boxes the axis over 0 to 0 still stands, and the division by `rows` is avoided.
    if (rows == 0) return marks;
    const double rowHeight = (page.AxisY - 1.5 * s - page.Top) / static_cast<double>(rows);
    // At scale 1 a row 10 high gets 2 on either side, a row 20 high the capped 2.5.
    const double pad = std::min(rowHeight * 0.2, 2.5 * s);
    for (std::size_t i = 0; i < rows; ++i) {
        const TStripBox& box = strip.Boxes[i];
        const double top = page.Top + rowHeight * static_cast<double>(i) + pad, bottom = top + rowHeight - 2 * pad;
        TBoxPoints points{DrawnPlace(box.FirstWhisker),  DrawnPlace(box.FirstQuartile), DrawnPlace(box.Median),
                          DrawnPlace(box.ThirdQuartile), DrawnPlace(box.LastWhisker),   {}};
        for (const TDecimal& outlier : box.Outliers) points.Outliers.push_back(DrawnPlace(outlier));
        TBoxMarkHighlight highlight;
        if (strip.Highlight.Box == static_cast<int>(i)) highlight = {strip.Highlight.Part, strip.Highlight.MedianLine};
        AddBoxPlot(marks, points, top, bottom, highlight, s);
        if (!box.Name.empty())
            marks.Labels.push_back({box.Name, axisLeft - 3 * s, (top + bottom - kNameSize * s) / 2, kNameSize * s,
                                    TLabelAnchor::Right, false});
    }
    return marks;
}
