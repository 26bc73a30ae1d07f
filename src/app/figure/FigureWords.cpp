#include "app/figure/FigureWords.h"

#include "session/FigureWords.h"

#include <QAccessible>
#include <QWidget>

TFigureWords::TFigureWords(QWidget* figure) : QObject(figure), figure_(figure) {}

void TFigureWords::Drawn(const TTableState& s)
{
    drawn_ = s;
    Announce();
}

void TFigureWords::Cleared()
{
    drawn_.reset();
    Announce();
}

QString TFigureWords::Description() const
{
    return drawn_ ? QString::fromStdString(FigureDescription(*drawn_)) : QString::fromStdString(NoFigureDescription());
}

void TFigureWords::Announce()
{
    // Only a running screen reader is told; otherwise this costs one test.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(figure_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
