/*
 * Presents a button to assistive technology as a radio button, with its checked state and a press
 * action.
 */
#include "app/RadioItemAccessible.h"

#include <QAbstractButton>

TRadioItemAccessible::TRadioItemAccessible(QAbstractButton* item)
    : QAccessibleWidget(item, QAccessible::RadioButton)
{
    addControllingSignal(QStringLiteral("toggled(bool)"));
}

QAbstractButton* TRadioItemAccessible::item() const
{
    // The cast holds because the constructor accepts nothing but a QAbstractButton.
    return static_cast<QAbstractButton*>(widget());
}

QString TRadioItemAccessible::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    // The caption is only a fallback for an empty name; "A(&B)" is then read as "A(B)".
    if (t == QAccessible::Name && text.isEmpty())
        text = item()->text().remove(u'&');
    return text;
}

QAccessible::State TRadioItemAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = item()->isChecked();
    return state;
}

QStringList TRadioItemAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void TRadioItemAccessible::doAction(const QString& actionName)
{
    // A disabled item is not clicked; its press goes to the base class like other actions.
    if (actionName == pressAction() && item()->isEnabled())
        item()->click();
    else
        QAccessibleWidget::doAction(actionName);
}
