/*
 * Turns key events of the figure widget into commands of the figure area. A claimed key passes the
 * filter twice, first as a ShortcutOverride, which is only accepted, then as the KeyPress, which
 * is carried out. The area is asked each time whether it takes the key.
 */
#include "app/figure/FigureKeys.h"

#include "present/FigureArea.h"

#include <QKeyEvent>
#include <QWidget>

#include <optional>

namespace {

std::optional<TFigureKey> FigureKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Up: return TFigureKey::Next;
    case Qt::Key_Left:
    case Qt::Key_Down: return TFigureKey::Previous;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return TFigureKey::Write;
    case Qt::Key_Escape: return TFigureKey::TakeBack;
    default: return std::nullopt;
    }
}

}  // namespace

TFigureKeys::TFigureKeys(QWidget& figure, TFigureArea& area)
    : QObject(&figure), figure_(figure), area_(area), usual_(figure.focusPolicy())
{
    figure.installEventFilter(this);
}

void TFigureKeys::Offer(bool on) { figure_.setFocusPolicy(on ? Qt::StrongFocus : usual_); }

bool TFigureKeys::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    // Escape, Enter and the arrows are the figure's before any shortcut of the window's.
    if (watched != &figure_ || (!press && event->type() != QEvent::ShortcutOverride))
        return QObject::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const std::optional<TFigureKey> key = FigureKeyOf(keyEvent->key());
    // An unclaimed key goes on to the widget and to the window's shortcuts.
    if (!key || !area_.TakesKey(*key)) return false;
    if (!press) {
        // Accepting makes Qt deliver the key as a KeyPress instead of firing a shortcut.
        event->accept();
        return true;
    }
    return area_.Key(*key, keyEvent->modifiers().testFlag(Qt::ShiftModifier));
}
