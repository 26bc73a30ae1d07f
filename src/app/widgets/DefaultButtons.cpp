/*
 * Lets Enter in a watched field click a button: eventFilter takes the first button that is both
 * shown and enabled, and leaves the key to the field when there is none.
 */
#include "app/widgets/DefaultButtons.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

TDefaultButtons::TDefaultButtons(QWidget* window) : QObject(window), window_(window) {}

void TDefaultButtons::AddButton(QAbstractButton* button)
{
    buttons_.push_back(button);
    // Outside a dialog this gives only the look; the click comes from eventFilter.
    if (auto* push = qobject_cast<QPushButton*>(button)) push->setDefault(true);
}

void TDefaultButtons::AddField(QWidget* field) { field->installEventFilter(this); }

bool TDefaultButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the numeric pad carries KeypadModifier, so it is masked out; Shift+Enter still
        // passes through.
        const auto mods = key->modifiers() & ~Qt::KeypadModifier;
        if (enter && mods == Qt::NoModifier) {
            for (QAbstractButton* button : buttons_) {
                if (button->isVisibleTo(window_) && button->isEnabled()) {
                    button->click();
                    return true;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
