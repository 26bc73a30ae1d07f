#include "app/practice/WorksheetPainter.h"

#include "figure/RoundTicks.h"
#include "runtime/Format.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

// Major ticks with labels: no more than this many on a line.
constexpr int kMostTicks = 12;

// The proportional Gothic of the window's texts, `height` device units high.
QFont PageFont(double height, bool bold)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height))));
    font.setBold(bold);
    return font;
}

// The line's reach: whole steps around the data, with a step to spare when
// a value lies on the end, so that no mark sits on the line's end.
struct TReach {
    double From, To, Step;
    int MinorPerStep;
};

TReach ReachOf(const TSheetNumberLine& line)
{
    const double from = line.From, to = line.To > line.From ? line.To : line.From + 1;
    const TTicks ticks = RoundTicks(from, to, kMostTicks - 2);
    const double step = ticks.Step > 0 ? ticks.Step : 1;
    double a = std::floor(from / step + 1e-9) * step, b = std::ceil(to / step - 1e-9) * step;
    if (a >= from - step * 1e-6) a -= step;
    if (b <= to + step * 1e-6) b += step;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    return {a, b, step, std::lround(mantissa) == 2 ? 2 : 5};
}

void DrawNumberLine(QPainter& painter, double scale, const TSheetNumberLine& line)
{
    const TReach reach = ReachOf(line);
    auto x = [&](double v) { return (line.Left + (v - reach.From) / (reach.To - reach.From) * (line.Right - line.Left)) * scale; };
    const double axis = line.AxisY * scale;
    painter.drawLine(QPointF(x(reach.From), axis), QPointF(x(reach.To), axis));
    const QFont font = PageFont(3.0 * scale, false);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const long long first = std::llround(reach.From / reach.Step), last = std::llround(reach.To / reach.Step);
    for (long long k = first; k <= last; ++k) {
        const double v = static_cast<double>(k) * reach.Step;
        painter.drawLine(QPointF(x(v), axis - 1.6 * scale), QPointF(x(v), axis + 1.6 * scale));
        const QString label = QString::fromStdString(FloatToStr(v));
        painter.drawText(QPointF(x(v) - metrics.horizontalAdvance(label) / 2, axis + 2.2 * scale + metrics.ascent()), label);
        if (k == last) break;
        for (int m = 1; m < reach.MinorPerStep; ++m) {
            const double u = v + reach.Step * m / reach.MinorPerStep;
            painter.drawLine(QPointF(x(u), axis - 0.8 * scale), QPointF(x(u), axis));
        }
    }
    if (!line.Plot) return;
    // The key's box plot: whiskers to their ends, the box from 第1四分位数
    // to 第3四分位数 with the median, each 外れ値 a small circle.
    const TKeyPlot& plot = *line.Plot;
    const double top = (line.PlotTop + 1.5) * scale, bottom = (line.AxisY - 2.5) * scale, middle = (top + bottom) / 2;
    painter.save();
    painter.setPen(QPen(Qt::black, 0.35 * scale));
    painter.drawRect(QRectF(QPointF(x(plot.FirstQuartile), top), QPointF(x(plot.ThirdQuartile), bottom)));
    painter.drawLine(QPointF(x(plot.Median), top), QPointF(x(plot.Median), bottom));
    painter.drawLine(QPointF(x(plot.FirstWhisker), middle), QPointF(x(plot.FirstQuartile), middle));
    painter.drawLine(QPointF(x(plot.ThirdQuartile), middle), QPointF(x(plot.LastWhisker), middle));
    for (const double end : {plot.FirstWhisker, plot.LastWhisker})
        painter.drawLine(QPointF(x(end), top + (bottom - top) / 4), QPointF(x(end), bottom - (bottom - top) / 4));
    for (const double outlier : plot.Outliers) painter.drawEllipse(QPointF(x(outlier), middle), 0.9 * scale, 0.9 * scale);
    painter.restore();
}

}  // namespace

void PaintSheetPage(QPainter& painter, const QRectF& area, const TSheetPage& page)
{
    painter.save();
    painter.translate(area.topLeft());
    const double scale = std::min(area.width() / kSheetWidthMm, area.height() / kSheetHeightMm);
    painter.setPen(QPen(Qt::black, 0.25 * scale));
    for (const TSheetStroke& s : page.Strokes) painter.drawLine(QPointF(s.X1, s.Y1) * scale, QPointF(s.X2, s.Y2) * scale);
    for (const TSheetRect& r : page.Boxes) painter.drawRect(QRectF(r.Left * scale, r.Top * scale, r.Width * scale, r.Height * scale));
    for (const TSheetText& t : page.Texts) {
        const QFont font = PageFont(t.Size * scale, t.Bold);
        painter.setFont(font);
        painter.drawText(QPointF(t.Left * scale, t.Top * scale + QFontMetricsF(font, painter.device()).ascent()),
                         QString::fromStdString(t.Text));
    }
    for (const TSheetNumberLine& line : page.NumberLines) DrawNumberLine(painter, scale, line);
    painter.restore();
}
