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
    if (watched != &figure_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    const std::optional<TFigureKey> key = FigureKeyOf(press->key());
    return key && area_.Key(*key, press->modifiers().testFlag(Qt::ShiftModifier));
}
