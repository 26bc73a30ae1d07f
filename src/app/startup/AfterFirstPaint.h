#pragma once
// Runs a step once, after the first time a widget is painted: the step's
// effects come after what that paint put on the screen. Later paints, and
// hiding and showing the widget again, do not run it again.
#include <QObject>

#include <functional>

class QWidget;

class TAfterFirstPaint : public QObject {
public:
    TAfterFirstPaint(QWidget* watched, std::function<void()> step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> step_;
};
