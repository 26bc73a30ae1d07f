#pragma once
// The keys of the figure surface while the data are explored by moving them:
// the figure is one Tab stop; Right and Up choose the next dot along the
// value axis, Left and Down the previous one, and with Shift held they move
// the chosen dot one step; Enter or Space writes the moved value, Escape
// takes it back. The figure area (present/FigureArea) says what each does.
#include <QObject>

class QWidget;
class TFigureArea;

class TFigureKeys : public QObject {
public:
    TFigureKeys(QWidget& figure, TFigureArea& area);

    // Whether the figure takes the focus and the keys: the mode on.
    void Offer(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& figure_;
    TFigureArea& area_;
    Qt::FocusPolicy usual_;
};
