#include "app/window/WindowShortcuts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

TWindowShortcuts::TWindowShortcuts(QWidget* window) : QObject(window), window_(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool TWindowShortcuts::IsWindowShortcut(const QKeySequence& key) const
{
    const auto actions = window_->findChildren<QAction*>();
    for (const QAction* action : actions)
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == key) return true;
    return false;
}

void TWindowShortcuts::DropWindowShortcutHints(QMenu* menu) const
{
    // The standard menus put the key after a tab in the item's text, in the
    // words of the translation in use; the item itself has no shortcut.
    const auto items = menu->actions();
    for (QAction* item : items) {
        const QString text = item->text();
        const qsizetype tab = text.indexOf(u'\t');
        if (tab >= 0 && IsWindowShortcut(QKeySequence::fromString(text.mid(tab + 1), QKeySequence::NativeText)))
            item->setText(text.left(tab));
    }
}

bool TWindowShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu && menu->parentWidget() && menu->parentWidget()->window() == window_) DropWindowShortcutHints(menu);
    }
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsWindowShortcut(QKeySequence(key->keyCombination()))) {
            // Not delivered and not accepted: the shortcut map takes the key.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
