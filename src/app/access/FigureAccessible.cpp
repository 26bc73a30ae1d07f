#include "app/access/FigureAccessible.h"

#include "app/figure/FigureWords.h"
#include "session/FigureWords.h"

#include <QWidget>

TFigureAccessible::TFigureAccessible(QWidget* figure) : QAccessibleWidget(figure, QAccessible::Graphic) {}

QString TFigureAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) return QString::fromStdString(FigureName());
    if (t == QAccessible::Description) {
        const auto* words = widget()->findChild<TFigureWords*>(QString(), Qt::FindDirectChildrenOnly);
        return words ? words->Description() : QString();
    }
    return QAccessibleWidget::text(t);
}
