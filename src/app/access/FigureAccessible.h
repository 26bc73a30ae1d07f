#pragma once
// How a screen reader meets the figure surface: a graphic named "箱ひげ図"
// whose description says what the figure shows; while the data are explored
// (動かして調べる), each dot is a child of it, named 「5番目の値 129.20」,
// and the chosen one has the focus.
#include <QAccessible>
#include <QAccessibleWidget>

#include <vector>

class TFigureAccessible : public QAccessibleWidget {
public:
    explicit TFigureAccessible(QWidget* figure);
    ~TFigureAccessible() override;
    QString text(QAccessible::Text t) const override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    // The dots' interfaces, made when first asked for and kept by the
    // program's cache of interfaces until the figure's goes.
    mutable std::vector<QAccessible::Id> dots_;
};
