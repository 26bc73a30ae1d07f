/*
 * Presents a button to screen readers as a radio button, taking what the base class reports and
 * correcting its name, state and actions. Each answer is read from the live button at the time of
 * asking, so there is no copy to keep in step.
 */
#include "app/access/RadioItemAccessible.h"

#include <QAbstractButton>

TRadioItemAccessible::TRadioItemAccessible(QAbstractButton* item) : QAccessibleWidget(item, QAccessible::RadioButton)
{
    addControllingSignal(QStringLiteral("toggled(bool)"));
}

QAbstractButton* TRadioItemAccessible::item() const { return static_cast<QAbstractButton*>(widget()); }

QString TRadioItemAccessible::text(QAccessible::Text t) const
{
    // Its own caption, not the group's title that Qt would take for a
    // control inside a group box.
    if (t == QAccessible::Name && item()->accessibleName().isEmpty()) return item()->text().remove(u'&');
    return QAccessibleWidget::text(t);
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
    // click() rather than setChecked(), so that the clicked signal is emitted as for a mouse.
    if (actionName == pressAction() && item()->isEnabled())
        item()->click();
    else
        QAccessibleWidget::doAction(actionName);
}
