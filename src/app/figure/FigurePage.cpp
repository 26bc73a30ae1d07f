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

// The heading in lines no wider than `width`, each broken after a wide
// blank or a "、" that parts the heading's words and column names, so that
// no name and no "方式6" is broken.
QStringList HeadingLines(const QString& heading, const QFontMetricsF& metrics, double width)
{
    QStringList lines{QString()};
    qsizetype from = 0;
    while (from < heading.size()) {
        qsizetype to = from;
        while (to < heading.size() && heading[to] != u'\u3000' && heading[to] != u'、') ++to;
        const QString part = heading.mid(from, std::min(to + 1, heading.size()) - from);
        if (!lines.back().isEmpty() && metrics.horizontalAdvance(lines.back() + part) > width) lines.append(QString());
        lines.back() += part;
        from += part.size();
    }
    return lines;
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
    // A heading naming many columns goes on in the next line: every column
    // and the method are on the page.
    const QStringList lines = HeadingLines(heading, metrics, page.width());
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(QPointF(page.left(), page.top() + i * metrics.lineSpacing() + metrics.ascent()), lines[i]);

    // The figure below the heading and one blank line.
    const double top = page.top() + double(lines.size() + 1) * metrics.lineSpacing();
    const double scale = std::min(page.width() / area.width(), (page.bottom() - top) / area.height());
    const double left = page.left() + (page.width() - scale * area.width()) / 2;
    painter.translate(left, top);
    painter.scale(scale, scale);
    PaintVectorFigure(painter, figure, area);
    painter.restore();
}
