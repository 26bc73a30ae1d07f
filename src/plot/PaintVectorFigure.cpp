/*
 * Replays a kept drawing item by item in stored order, so a later item covers an earlier one, and
 * gives the caller its painter state back at the end.
 */
#include "plot/PaintVectorFigure.h"

#include "plot/CanvasFont.h"
#include "plot/QtGeometry.h"

#include <QPainter>
#include <QPaintDevice>

void PaintVectorFigure(QPainter& painter, const TVectorFigure& figure, QRect area)
{
    painter.save();
    const QRectF bounds(0, 0, area.width(), area.height());
    painter.setClipRect(bounds, Qt::IntersectClip);
    painter.fillRect(bounds, ToQt(figure.Background));
    // Lets the items keep their bitmap coordinates: with area.left() at 100, x 130 lands on 30. It
    // comes after the clip and the fill, whose bounds already start at 0, 0.
    painter.translate(-area.left(), -area.top());
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
    const QPaintDevice* device = painter.device();
    const double dpi = device ? device->logicalDpiY() : 96.0;
    TCanvasFont canvasFont;
    for (const TVectorItem& item : figure.Items) {
        if (item.Kind == TVectorItem::TKind::Line) {
            // A one-pixel line runs through the centres of its pixels.
            painter.drawLine(QPointF(ToQt(item.From)) + QPointF(0.5, 0.5), QPointF(ToQt(item.To)) + QPointF(0.5, 0.5));
            continue;
        }
        if (item.Kind == TVectorItem::TKind::Rect) {
            painter.fillRect(ToQt(item.Pixels), ToQt(item.Colour));
            continue;
        }
        painter.fillRect(QRect(ToQt(item.TopLeft), ToQt(item.Extent)), Qt::white);
        // The size the label has on the bitmap, in this painter's units.
        QFont font = canvasFont.Font(item.Points);
        // Cancels the device's resolution: 12 points at 600 dpi become 1.92, which is 16 units,
        // the same as at 96 dpi.
        font.setPointSizeF(item.Points * 96.0 / dpi);
        font.setStyleStrategy(QFont::PreferNoShaping);
        painter.setFont(font);
        // drawText takes the baseline, hence the ascent.
        painter.drawText(QPointF(item.TopLeft.x(), item.TopLeft.y() + item.Ascent), QString::fromUtf8(item.Text));
    }
    painter.restore();
}
