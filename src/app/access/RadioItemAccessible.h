#pragma once
// How a screen reader meets an item of a radio group. The items' automatic
// exclusivity is off (so that the group can return to "nothing chosen"),
// which makes Qt call them check boxes; they are radio buttons to the user.
#include <QAccessibleWidget>

class QAbstractButton;

class TRadioItemAccessible : public QAccessibleWidget {
public:
    explicit TRadioItemAccessible(QAbstractButton* item);
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QAbstractButton* item() const;
};
