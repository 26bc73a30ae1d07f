#include "app/practice/WorksheetPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace {

// The answer boxes stand five to a row; the outliers' box, the last, is
// two boxes wide, for a list.
constexpr int kBoxesPerRow = 5;

// The proportional Gothic of the window's texts, `height` device units high.
QFont PageFont(double height, bool bold = false)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(std::max(1, static_cast<int>(height)));
    font.setBold(bold);
    return font;
}

// Draws one line of text with its top at `top`, in a smaller size where it
// would run past the page's right edge (30 heights on two lines); gives the
// top of the next line.
double DrawLine(QPainter& painter, const QFont& font, double left, double top, const QString& text, double right)
{
    const QFontMetricsF metrics(font, painter.device());
    const double width = metrics.horizontalAdvance(text);
    QFont fitted = font;
    if (left + width > right) fitted.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * (right - left) / width)));
    painter.setFont(fitted);
    painter.drawText(QPointF(left, top + metrics.ascent()), text);
    return top + metrics.lineSpacing();
}

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// The answer boxes of one problem under `top`; gives their bottom.
double DrawAnswerBoxes(QPainter& painter, const QRectF& page, double top, double unit, const TWorksheet& sheet)
{
    const double width = page.width() / kBoxesPerRow;
    const QFont label = PageFont(unit * 0.7);
    const double labelHeight = QFontMetricsF(label, painter.device()).lineSpacing();
    const double boxHeight = unit * 1.4;
    for (std::size_t i = 0; i < kAnswerCount; ++i) {
        const double x = page.left() + static_cast<double>(i % kBoxesPerRow) * width;
        const double y = top + static_cast<double>(i / kBoxesPerRow) * (labelHeight + boxHeight + unit * 0.2);
        const double w = i + 1 == kAnswerCount ? width * 2 : width;
        DrawLine(painter, label, x + unit * 0.2, y, Q(sheet.AnswerLabels[i]), x + w);
        painter.drawRect(QRectF(x + unit * 0.2, y + labelHeight, w - unit * 0.6, boxHeight));
    }
    const std::size_t rows = (kAnswerCount + kBoxesPerRow - 1) / kBoxesPerRow;
    return top + static_cast<double>(rows) * (labelHeight + boxHeight + unit * 0.2);
}

}  // namespace

void PaintProblemPage(QPainter& painter, const QRectF& page, const TWorksheet& sheet)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    // One unit: the height of the body text, a sixty-sixth of the page, so
    // that six problems of 30 values with their boxes fit under the heading.
    const double unit = page.height() / 66;
    const QFont body = PageFont(unit);
    double top = DrawLine(painter, PageFont(unit * 1.6, true), page.left(), page.top(), Q(sheet.Heading), page.right());
    top = DrawLine(painter, body, page.left() + page.width() * 0.45, top, Q(sheet.NameLine), page.right());
    top += unit * 0.5;
    for (const std::string& line : sheet.Instructions) top = DrawLine(painter, body, page.left(), top, Q(line), page.right());
    top += unit * 0.5;

    // Each problem in an equal share of the rest: the room below its boxes
    // is for the student's working.
    const double share = (page.bottom() - top) / static_cast<double>(sheet.Problems.size());
    for (const TWorksheetProblem& problem : sheet.Problems) {
        painter.drawLine(QPointF(page.left(), top), QPointF(page.right(), top));
        double y = DrawLine(painter, PageFont(unit * 1.1, true), page.left(), top + unit * 0.4,
                            Q(ProblemHeading(problem)), page.right());
        for (const std::string& line : ValueLines(problem.Values))
            y = DrawLine(painter, body, page.left() + unit, y, Q(line), page.right());
        DrawAnswerBoxes(painter, page, y + unit * 0.3, unit, sheet);
        top += share;
    }
    painter.restore();
}

void PaintKeyPage(QPainter& painter, const QRectF& page, const std::vector<TKeyLine>& lines)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    const double lineHeight = page.height() / kKeyLinesPerPage;
    const QFont body = PageFont(lineHeight * 0.75);
    const QFont title = PageFont(lineHeight * 0.8, true);
    double top = page.top();
    for (const TKeyLine& line : lines) {
        DrawLine(painter, line.Title ? title : body, page.left(), top, Q(line.Text), page.right());
        top += lineHeight;
    }
    painter.restore();
}
