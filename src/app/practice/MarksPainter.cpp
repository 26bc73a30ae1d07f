/*
 * Draws a page's marks in layers: bar fills, then lines, circles and labels, so that outlines and
 * text lie over the fills. Positions and sizes are multiplied by `scale` on the way, and the
 * painter gets its state back at the end.
 */
#include "app/practice/MarksPainter.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

QColor ColourOf(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

}  // namespace

// The proportional Gothic of the window's texts, `height` device units high.
QFont MarkFont(double height, bool bold)
{
    QFont font(QStringLiteral("IPAPGothic"));
    // A pixel size must be above zero: a height of 0.3 rounds to 0 and becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height))));
    font.setBold(bold);
    return font;
}

void PaintMarks(QPainter& painter, double scale, const TPageMarks& marks)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen thin(ColourOf(kInkColour), kThinStrokeMm * scale), bold(ColourOf(kInkColour), kBoldStrokeMm * scale);
    // The flat cap ends a highlighted line at its end points; a square cap would run past them by
    // half the stroke.
    const QPen lit(ColourOf(kHighlightColour), kHighlightStrokeMm * scale, Qt::SolidLine, Qt::FlatCap);
    // The bars' fills; their outlines are lines of the marks.
    painter.setPen(Qt::NoPen);
    for (const TPageMarks::TBar& b : marks.Bars) {
        painter.setBrush(ColourOf(b.Highlighted ? kHighlightFillColour : kBarFillColour));
        painter.drawRect(QRectF(b.Left * scale, b.Top * scale, b.Width * scale, b.Height * scale));
    }
    // Otherwise the circles would be filled with the last bar's colour.
    painter.setBrush(Qt::NoBrush);
    for (const TLineMark& m : marks.Lines) {
        painter.setPen(m.Highlighted ? lit : m.Bold ? bold : thin);
        painter.drawLine(QPointF(m.X1, m.Y1) * scale, QPointF(m.X2, m.Y2) * scale);
    }
    for (const auto& c : marks.Circles) {
        painter.setPen(c.Highlighted ? lit : bold);
        painter.drawEllipse(QPointF(c.X, c.Y) * scale, c.Radius * scale, c.Radius * scale);
    }
    painter.setPen(ColourOf(kInkColour));
    for (const auto& label : marks.Labels) {
        const QFont font = MarkFont(label.Size * scale, label.Bold);
        painter.setFont(font);
        // Measured for the painter's own device, since a printer's metrics may differ from the
        // screen's.
        const QFontMetricsF metrics(font, painter.device());
        const QString text = QString::fromStdString(label.Text);
        const double width = metrics.horizontalAdvance(text);
        // For a text 30 wide at 100, a centred label starts at 85 and a right-aligned one at 70.
        const double x = label.X * scale - (label.Anchor == TLabelAnchor::Centre  ? width / 2
                                            : label.Anchor == TLabelAnchor::Right ? width
                                                                                  : 0);
        // drawText takes the baseline, so the ascent is added to the label's top.
        painter.drawText(QPointF(x, label.Top * scale + metrics.ascent()), text);
    }
    painter.restore();
}
