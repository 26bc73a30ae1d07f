/*
 * Turns a value range and an optional box plot into lines, circles and labels in a TPageMarks. The
 * axis step comes first: it stores From, To, Left and Right, which TPageMarks::X then reads to
 * place each mark. AddBoxPlot only appends and sets no range, so it must follow an axis in the
 * same marks. Tick, label and circle sizes are multiplied by the scale, while positions are taken
 * as page units.
 */
#include "figure/NumberLine.h"

#include "figure/RoundTicks.h"
#include "runtime/Format.h"

#include <cmath>

namespace {

// Labelled ticks: no more than this many on a line.
constexpr int kMostTicks = 12;
constexpr double kLabelSize = 3.0;

}  // namespace

namespace {

// The axis another drawing laid down: labelled at the multiples of its
// step, a small tick at each of its minor steps between.
void AddFixedAxis(TPageMarks& marks, const TNumberLineOnPage& line, double scale)
{
    const TFixedAxis& fixed = line.Fixed;
    marks.From = fixed.From;
    marks.To = fixed.To;
    marks.Step = fixed.Step;
    marks.Left = line.Left;
    marks.Right = line.Right;
    const double axis = line.AxisY;
    marks.Lines.push_back({marks.X(fixed.From), axis, marks.X(fixed.To), axis, false});
    // Without a Minor each place is a whole Step, which also keeps the division below off zero.
    const double minor = fixed.Minor > 0 ? fixed.Minor : fixed.Step;
    const long long places = std::llround((fixed.To - fixed.From) / minor);
    for (long long j = 0; j <= places; ++j) {
        const double v = fixed.From + static_cast<double>(j) * minor;
        const double k = v / fixed.Step;
        // Tolerant, since v / Step may miss a whole number by a rounding error. With From 0, Step
        // 10 and Minor 5, v = 5 gives 0.5 and a small tick, v = 10 gives 1 and a label.
        if (std::abs(k - std::round(k)) < 1e-6) {
            marks.Lines.push_back({marks.X(v), axis - 1.6 * scale, marks.X(v), axis + 1.6 * scale, false});
            marks.Labels.push_back({FloatToStr(v), marks.X(v), axis + 2.2 * scale, kLabelSize * scale});
        } else {
            marks.Lines.push_back({marks.X(v), axis - 0.8 * scale, marks.X(v), axis, false});
        }
    }
}

}  // namespace

void AddNumberLineAxis(TPageMarks& marks, const TNumberLineOnPage& line, double scale)
{
    // A zero Step, the default, falls through to round steps; From and To of the data are ignored
    // otherwise.
    if (line.Fixed.Step > 0 && line.Fixed.To > line.Fixed.From) return AddFixedAxis(marks, line, scale);
    // Equal values still need a width: 7 .. 7 becomes 7 .. 8.
    const double from = line.From, to = line.To > line.From ? line.To : line.From + 1;
    // Two fewer than the limit, as the widening below can add a step at each end.
    const TTicks ticks = RoundTicks(from, to, kMostTicks - 2);
    const double step = ticks.Step > 0 ? ticks.Step : 1;
    // The 1e-9 absorbs division error: 0.3 / 0.1 comes out just under 3 and would otherwise floor
    // to 2.
    double a = std::floor(from / step + 1e-9) * step, b = std::ceil(to / step - 1e-9) * step;
    // For data 12 .. 40 and step 5, a stays 10, but b falls on 40 and moves to 45.
    if (a >= from - step * 1e-6) a -= step;
    if (b <= to + step * 1e-6) b += step;
    marks.From = a;
    marks.To = b;
    marks.Step = step;
    marks.Left = line.Left;
    marks.Right = line.Right;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    // Step 20 has mantissa 2 and is halved into tens; step 5 or 10 is cut into fifths.
    const int minor = std::lround(mantissa) == 2 ? 2 : 5;

    const double axis = line.AxisY;
    marks.Lines.push_back({marks.X(a), axis, marks.X(b), axis, false});
    // Counting in whole steps keeps rounding errors from adding up along the axis.
    const long long first = std::llround(a / step), last = std::llround(b / step);
    for (long long k = first; k <= last; ++k) {
        const double v = static_cast<double>(k) * step;
        marks.Lines.push_back({marks.X(v), axis - 1.6 * scale, marks.X(v), axis + 1.6 * scale, false});
        marks.Labels.push_back({FloatToStr(v), marks.X(v), axis + 2.2 * scale, kLabelSize * scale});
        if (k == last) break;
        for (int m = 1; m < minor; ++m) {
            const double u = v + step * m / minor;
            marks.Lines.push_back({marks.X(u), axis - 0.8 * scale, marks.X(u), axis, false});
        }
    }
}

void AddBoxPlot(TPageMarks& marks, const TBoxPoints& p, double top, double bottom, TBoxMarkHighlight highlight,
                double scale)
{
    const double middle = (top + bottom) / 2;
    // The caps span the middle half of the height.
    const double capTop = top + (bottom - top) / 4, capBottom = bottom - (bottom - top) / 4;
    auto lit = [&](TBoxPart part) { return highlight.Part == part; };
    auto upright = [&](double v, double y1, double y2, bool on) {
        marks.Lines.push_back({marks.X(v), y1, marks.X(v), y2, true, on});
    };
    auto across = [&](double v1, double v2, double y, bool on) {
        marks.Lines.push_back({marks.X(v1), y, marks.X(v2), y, true, on});
    };
    upright(p.FirstQuartile, top, bottom, lit(TBoxPart::FirstHalf));
    upright(p.ThirdQuartile, top, bottom, lit(TBoxPart::LastHalf));
    // Lit by its own flag, not with either half.
    upright(p.Median, top, bottom, highlight.MedianLine);
    // Each half of the box on its own, so that one half can be pointed at.
    for (const double y : {top, bottom}) {
        across(p.FirstQuartile, p.Median, y, lit(TBoxPart::FirstHalf));
        across(p.Median, p.ThirdQuartile, y, lit(TBoxPart::LastHalf));
    }
    across(p.FirstWhisker, p.FirstQuartile, middle, lit(TBoxPart::FirstWhisker));
    across(p.ThirdQuartile, p.LastWhisker, middle, lit(TBoxPart::LastWhisker));
    upright(p.FirstWhisker, capTop, capBottom, lit(TBoxPart::FirstWhisker));
    upright(p.LastWhisker, capTop, capBottom, lit(TBoxPart::LastWhisker));
    for (const double outlier : p.Outliers)
        marks.Circles.push_back({marks.X(outlier), middle, 0.9 * scale, lit(TBoxPart::Outlier)});
}

TNumberLineMarks NumberLineMarks(const TNumberLineOnPage& line)
{
    TNumberLineMarks marks;
    AddNumberLineAxis(marks, line, 1);
    // Ending 2.5 above the axis clears the ticks, which rise 1.6.
    if (line.Plot) AddBoxPlot(marks, *line.Plot, line.PlotTop + 1.5, line.AxisY - 2.5, {}, 1);
    return marks;
}
