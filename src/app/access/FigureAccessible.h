#pragma once
// How a screen reader meets the figure surface: a graphic named "箱ひげ図"
// whose description says what the figure shows.
#include <QAccessibleWidget>

class TFigureAccessible : public QAccessibleWidget {
public:
    explicit TFigureAccessible(QWidget* figure);
    QString text(QAccessible::Text t) const override;
};
