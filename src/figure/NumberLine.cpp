#include "figure/NumberLine.h"

#include "figure/RoundTicks.h"
#include "runtime/Format.h"

#include <cmath>

namespace {

// Labelled ticks: no more than this many on a line.
constexpr int kMostTicks = 12;
constexpr double kLabelSize = 3.0;

}  // namespace

TNumberLineMarks NumberLineMarks(const TNumberLineOnPage& line)
{
    TNumberLineMarks marks;
    const double from = line.From, to = line.To > line.From ? line.To : line.From + 1;
    const TTicks ticks = RoundTicks(from, to, kMostTicks - 2);
    const double step = ticks.Step > 0 ? ticks.Step : 1;
    double a = std::floor(from / step + 1e-9) * step, b = std::ceil(to / step - 1e-9) * step;
    if (a >= from - step * 1e-6) a -= step;
    if (b <= to + step * 1e-6) b += step;
    marks.From = a;
    marks.To = b;
    marks.Step = step;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const int minor = std::lround(mantissa) == 2 ? 2 : 5;

    auto x = [&](double v) { return line.Left + (v - a) / (b - a) * (line.Right - line.Left); };
    const double axis = line.AxisY;
    marks.Lines.push_back({x(a), axis, x(b), axis, false});
    const long long first = std::llround(a / step), last = std::llround(b / step);
    for (long long k = first; k <= last; ++k) {
        const double v = static_cast<double>(k) * step;
        marks.Lines.push_back({x(v), axis - 1.6, x(v), axis + 1.6, false});
        marks.Labels.push_back({FloatToStr(v), x(v), axis + 2.2, kLabelSize});
        if (k == last) break;
        for (int m = 1; m < minor; ++m) {
            const double u = v + step * m / minor;
            marks.Lines.push_back({x(u), axis - 0.8, x(u), axis, false});
        }
    }
    if (!line.Plot) return marks;
    // The box from 第1四分位数 to 第3四分位数 with the median, the whiskers
    // to their ends with a cap each, each 外れ値 a small circle.
    const TBoxPoints& p = *line.Plot;
    const double top = line.PlotTop + 1.5, bottom = line.AxisY - 2.5, middle = (top + bottom) / 2;
    const double capTop = top + (bottom - top) / 4, capBottom = bottom - (bottom - top) / 4;
    for (const double v : {p.FirstQuartile, p.ThirdQuartile, p.Median})
        marks.Lines.push_back({x(v), top, x(v), bottom, true});
    marks.Lines.push_back({x(p.FirstQuartile), top, x(p.ThirdQuartile), top, true});
    marks.Lines.push_back({x(p.FirstQuartile), bottom, x(p.ThirdQuartile), bottom, true});
    marks.Lines.push_back({x(p.FirstWhisker), middle, x(p.FirstQuartile), middle, true});
    marks.Lines.push_back({x(p.ThirdQuartile), middle, x(p.LastWhisker), middle, true});
    for (const double end : {p.FirstWhisker, p.LastWhisker})
        marks.Lines.push_back({x(end), capTop, x(end), capBottom, true});
    for (const double outlier : p.Outliers) marks.Circles.push_back({x(outlier), middle, 0.9});
    return marks;
}
