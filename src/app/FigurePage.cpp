/*
 * Composes the printed page: a heading line made from the table state, then the vector figure
 * scaled to fit the rest. FigureHeading builds the text that PaintFigurePage is given.
 */
#include "app/FigurePage.h"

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

QString FigureHeading(const QString& fileTitle, const TTableState& s)
{
    const QString title = fileTitle.isEmpty() ? QStringLiteral("データ") : fileTitle;
    const QString data = s.SampleColumn == 0 ? QStringLiteral("分布表")
                                             : QStringLiteral("%1列目の標本").arg(int(s.SampleColumn));
    // The four texts go in by one arg call, so a "%2" inside a file title stays as it is.
    return QStringLiteral("%1　%2　方式%3　n = %4").arg(title, data, QString::number(s.Method), QString::number(s.Total));
}

void PaintFigurePage(QPainter& painter, const QRectF& page, const QString& heading, const TVectorFigure& figure,
                     QRect area)
{
    painter.save();
    const QFont font = HeadingFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, painter.device());
    // drawText takes the baseline, so the ascent is added to keep the text below the page's top
    // edge.
    painter.drawText(QPointF(page.left(), page.top() + metrics.ascent()), heading);

    // The figure below the heading and one blank line.
    const double top = page.top() + 2 * metrics.lineSpacing();
    // The smaller ratio keeps the proportions. With 1200 x 900 left for a 600 x 600 area it is
    // min(2, 1.5) = 1.5, and the left margin is (1200 - 900) / 2 = 150.
    const double scale = std::min(page.width() / area.width(), (page.bottom() - top) / area.height());
    const double left = page.left() + (page.width() - scale * area.width()) / 2;
    painter.translate(left, top);
    painter.scale(scale, scale);
    PaintVectorFigure(painter, figure, area);
    painter.restore();
}
