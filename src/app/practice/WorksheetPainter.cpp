/*
 * Draws one laid-out page in order: lines, boxes, texts, then the number-line marks, all with a
 * single scale from millimetres to device units.
 */
#include "app/practice/WorksheetPainter.h"

#include "app/practice/MarksPainter.h"
#include "present/SheetMarks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

void PaintSheetPage(QPainter& painter, const QRectF& area, const TSheetPage& page)
{
    painter.save();
    painter.translate(area.topLeft());
    // The smaller ratio keeps the proportions and fits the whole page: ratios of 8 across and 7.5
    // down give 7.5.
    const double scale = std::min(area.width() / kSheetWidthMm, area.height() / kSheetHeightMm);
    painter.setPen(QPen(Qt::black, kThinStrokeMm * scale));
    for (const TSheetStroke& s : page.Strokes)
        painter.drawLine(QPointF(s.X1, s.Y1) * scale, QPointF(s.X2, s.Y2) * scale);
    for (const TSheetRect& r : page.Boxes)
        painter.drawRect(QRectF(r.Left * scale, r.Top * scale, r.Width * scale, r.Height * scale));
    for (const TSheetText& t : page.Texts) {
        const QFont font = MarkFont(t.Size * scale, t.Bold);
        painter.setFont(font);
        // drawText takes the baseline, while Top is the text's upper edge, so the ascent is added,
        // measured for the device painted on.
        painter.drawText(QPointF(t.Left * scale, t.Top * scale + QFontMetricsF(font, painter.device()).ascent()),
                         QString::fromStdString(t.Text));
    }
    for (const TPageMarks& marks : SheetPageMarks(page)) PaintMarks(painter, scale, marks);
    painter.restore();
}
