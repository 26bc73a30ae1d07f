/*
 * Keeps a copy of the figure last given to Show and paints it on white at each repaint, with a
 * frame while it has the focus. The widget takes the figure's own size, so the marks are painted
 * at scale 1.
 */
#include "app/practice/StripFigure.h"

#include "app/practice/MarksPainter.h"
#include "practice/PracticeTexts.h"

#include <QAccessible>
#include <QPainter>

TStripFigure::TStripFigure(QWidget* parent, const char* name, const char* text) : QWidget(parent)
{
    setObjectName(QString::fromUtf8(name));
    setAccessibleName(QString::fromStdString(PracticeText(text)));
    // Reached by Tab, so that a screen reader reads the description before the statements.
    setFocusPolicy(Qt::TabFocus);
    Show({}, {});
}

void TStripFigure::Show(const TScreenFigure& figure, const std::string& description)
{
    figure_ = figure;
    setFixedSize(figure_.Width, figure_.Height);
    const QString words = QString::fromStdString(description);
    // Show also runs when only the highlight changes; comparing first keeps a screen reader from
    // being told of the same description again.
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
    PaintMarks(painter, 1, figure_.Marks);
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 2));
        // A pen two wide reaches one pixel to either side of its line, so the inset of 1 keeps the
        // whole frame inside the widget.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}
