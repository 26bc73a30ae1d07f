#include "app/practice/StripFigure.h"

#include "app/practice/MarksPainter.h"
#include "figure/BoxPlotStripMarks.h"
#include "practice/PracticeTexts.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace {

// The drawing's size in pixels: its width, the room above the first box
// plot, each box plot's row, and the axis's labels with the unit below.
constexpr int kStripWidth = 600;
constexpr int kStripTop = 8;
constexpr int kStripRow = 48;
constexpr int kStripBelow = 40;
// Pixels to a millimetre of the marks' sizes (labels, strokes).
constexpr double kStripScale = 3.6;

int AxisY(const TBoxPlotStrip& strip)
{
    return kStripTop + kStripRow * std::max<int>(1, static_cast<int>(strip.Boxes.size())) + 6;
}

}  // namespace

TStripFigure::TStripFigure(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageReading"));
    setAccessibleName(QString::fromStdString(PracticeText("NameImageReading")));
    // Reached by Tab, so that a screen reader reads the description before the statements.
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(kStripWidth, AxisY(strip_) + kStripBelow);
}

void TStripFigure::Show(const TBoxPlotStrip& strip, const std::string& description)
{
    strip_ = strip;
    setFixedSize(kStripWidth, AxisY(strip_) + kStripBelow);
    const QString words = QString::fromStdString(description);
    if (accessibleDescription() != words) {
        setAccessibleDescription(words);
        if (QAccessible::isActive()) {
            QAccessibleEvent event(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
    update();
}

void TStripFigure::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!strip_.Boxes.empty())
        PaintMarks(painter, 1,
                   BoxPlotStripMarks(strip_, {12, kStripTop, kStripWidth - 12.0, double(AxisY(strip_)), kStripScale}));
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}
