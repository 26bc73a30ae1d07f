#include "app/figure/FigurePage.h"

#include "plot/PaintVectorFigure.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// The heading's face and size: the proportional Gothic of the window's texts.
QFont HeadingFont()
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSize(12);
    return font;
}

}  // namespace

void PaintFigurePage(QPainter& painter, const QRectF& page, const QString& heading, const TVectorFigure& figure,
                     QRect area)
{
    painter.save();
    const QFont font = HeadingFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, painter.device());
    // A heading naming many columns ends in "…" at the page's edge.
    painter.drawText(QPointF(page.left(), page.top() + metrics.ascent()),
                     metrics.elidedText(heading, Qt::ElideRight, page.width()));

    // The figure below the heading and one blank line.
    const double top = page.top() + 2 * metrics.lineSpacing();
    const double scale = std::min(page.width() / area.width(), (page.bottom() - top) / area.height());
    const double left = page.left() + (page.width() - scale * area.width()) / 2;
    painter.translate(left, top);
    painter.scale(scale, scale);
    PaintVectorFigure(painter, figure, area);
    painter.restore();
}
