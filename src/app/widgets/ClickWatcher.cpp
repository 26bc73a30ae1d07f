/*
 * Watches a widget's events from outside and emits Click() on a left-button release, while the
 * widget still gets the event itself.
 */
#include "app/widgets/ClickWatcher.h"

#include <QMouseEvent>
#include <QWidget>

TClickWatcher::TClickWatcher(QWidget* watched) : QObject(watched), watched_(watched)
{
    watched_->installEventFilter(this);
}

bool TClickWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watched_ && event->type() == QEvent::MouseButtonRelease) {
        auto* release = static_cast<QMouseEvent*>(event);
        // A widget keeps receiving the mouse while a button is held, so the release can lie
        // outside it.
        if (release->button() == Qt::LeftButton && watched_->rect().contains(release->position().toPoint()))
            emit Click();
    }
    return QObject::eventFilter(watched, event);
}
