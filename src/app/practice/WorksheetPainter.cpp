#include "app/practice/WorksheetPainter.h"

#include "figure/NumberLine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

// The proportional Gothic of the window's texts, `height` device units high.
QFont PageFont(double height, bool bold)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height))));
    font.setBold(bold);
    return font;
}

void DrawNumberLine(QPainter& painter, double scale, const TSheetNumberLine& line)
{
    const TNumberLineMarks marks =
        NumberLineMarks({line.Left, line.Right, line.AxisY, line.PlotTop, line.From, line.To, line.Plot});
    painter.save();
    const QPen thin(Qt::black, 0.25 * scale), bold(Qt::black, 0.35 * scale);
    for (const TLineMark& m : marks.Lines) {
        painter.setPen(m.Bold ? bold : thin);
        painter.drawLine(QPointF(m.X1, m.Y1) * scale, QPointF(m.X2, m.Y2) * scale);
    }
    painter.setPen(bold);
    for (const auto& c : marks.Circles)
        painter.drawEllipse(QPointF(c.X, c.Y) * scale, c.Radius * scale, c.Radius * scale);
    for (const auto& label : marks.Labels) {
        const QFont font = PageFont(label.Size * scale, false);
        painter.setFont(font);
        const QFontMetricsF metrics(font, painter.device());
        const QString text = QString::fromStdString(label.Text);
        painter.drawText(
            QPointF(label.CentreX * scale - metrics.horizontalAdvance(text) / 2, label.Top * scale + metrics.ascent()),
            text);
    }
    painter.restore();
}

}  // namespace

void PaintSheetPage(QPainter& painter, const QRectF& area, const TSheetPage& page)
{
    painter.save();
    painter.translate(area.topLeft());
    const double scale = std::min(area.width() / kSheetWidthMm, area.height() / kSheetHeightMm);
    painter.setPen(QPen(Qt::black, 0.25 * scale));
    for (const TSheetStroke& s : page.Strokes)
        painter.drawLine(QPointF(s.X1, s.Y1) * scale, QPointF(s.X2, s.Y2) * scale);
    for (const TSheetRect& r : page.Boxes)
        painter.drawRect(QRectF(r.Left * scale, r.Top * scale, r.Width * scale, r.Height * scale));
    for (const TSheetText& t : page.Texts) {
        const QFont font = PageFont(t.Size * scale, t.Bold);
        painter.setFont(font);
        painter.drawText(QPointF(t.Left * scale, t.Top * scale + QFontMetricsF(font, painter.device()).ascent()),
                         QString::fromStdString(t.Text));
    }
    for (const TSheetNumberLine& line : page.NumberLines) DrawNumberLine(painter, scale, line);
    painter.restore();
}
