#pragma once
// Turns a left-button click (press and release inside) on a widget that has
// no click signal of its own, such as a memo's viewport, into Click().
#include <QObject>

class QWidget;

class TClickWatcher : public QObject {
    Q_OBJECT
public:
    explicit TClickWatcher(QWidget* watched);

signals:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* watched_;
};
