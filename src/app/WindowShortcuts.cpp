/*
 * Watches the application's events and stops a ShortcutOverride in one window when its key belongs
 * to an enabled action there.
 */
#include "app/WindowShortcuts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

TWindowShortcuts::TWindowShortcuts(QWidget* window) : QObject(window), window_(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool TWindowShortcuts::IsWindowShortcut(const QKeySequence& key) const
{
    // Searched anew for each key, so actions added, disabled or given another shortcut later are
    // respected.
    const auto actions = window_->findChildren<QAction*>();
    for (const QAction* action : actions)
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == key)
            return true;
    return false;
}

bool TWindowShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    // Comparing window() leaves dialogs and other top-level windows alone, even when they are
    // children of this one.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == window_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsWindowShortcut(QKeySequence(key->keyCombination()))) {
            // Not delivered and not accepted: the shortcut map takes the key.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
