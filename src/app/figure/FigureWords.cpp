/*
 * Passes the area's words to screen readers, asking the area afresh each time.
 */
#include "app/figure/FigureWords.h"

#include <QAccessible>
#include <QWidget>

TFigureWords::TFigureWords(QWidget* figure, const TFigureArea& area) : QObject(figure), figure_(figure), area_(area) {}

QString TFigureWords::Description() const { return QString::fromStdString(area_.Description()); }

void TFigureWords::Changed()
{
    // Only a running screen reader is told; otherwise this costs one test.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(figure_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    // Without the widget's own focus, a focus event would announce a dot while the user works
    // elsewhere.
    if (!figure_->hasFocus()) return;
    const std::vector<TNamedDot> dots = Dots();
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (!dots[i].Chosen) continue;
        QAccessibleEvent focus(figure_, QAccessible::Focus);
        // The child number is the dot's place in Dots(), so the accessible children must keep that
        // order.
        focus.setChild(static_cast<int>(i));
        QAccessible::updateAccessibility(&focus);
    }
}
