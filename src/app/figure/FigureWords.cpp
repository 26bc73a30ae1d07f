#include "app/figure/FigureWords.h"

#include "present/FigureArea.h"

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
}
