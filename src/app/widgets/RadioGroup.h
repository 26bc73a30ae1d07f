#pragma once
// A captioned group of radio items that can stand with no item selected:
// the items are not auto-exclusive, so the group can return to "nothing
// selected" and a click on the item chosen last is a new choice.
#include <QGroupBox>

#include <vector>

class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(QWidget* parent, const QString& caption, const QStringList& items, int columns);

    int ItemIndex() const;  // -1: none selected
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return items_.at(index); }

signals:
    void Click();

private:
    std::vector<QRadioButton*> items_;
};
