#include "app/startup/AfterFirstPaint.h"

#include <QEvent>
#include <QWidget>

TAfterFirstPaint::TAfterFirstPaint(QWidget* watched, std::function<void()> step)
    : QObject(watched), step_(std::move(step))
{
    watched->installEventFilter(this);
}

bool TAfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && step_) {
        watched->removeEventFilter(this);
        // The paint runs when this filter returns; the step is queued behind
        // it, so it reaches the event loop only after the paint is on screen.
        std::function<void()> step = std::move(step_);
        step_ = nullptr;
        QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
