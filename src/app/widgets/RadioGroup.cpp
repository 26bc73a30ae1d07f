/*
 * Builds a grid of radio buttons whose exclusivity is kept by SetItemIndex instead of Qt.
 */
#include "app/widgets/RadioGroup.h"

#include "app/widgets/RadioItem.h"

#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget* parent, const QString& caption, const QStringList& items, int columns)
    : QGroupBox(caption, parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 0, 8, 0);
    grid->setSpacing(0);
    // Rounded up, and filled column by column: 5 items in 2 columns give 3 rows, so item 3 starts
    // the second column.
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new TRadioItem(items.at(i), this);
        item->setAutoExclusive(false);
        grid->addWidget(item, i % rows, i / rows);
        items_.push_back(item);
        connect(item, &QRadioButton::clicked, this, [this, i] {
            // Without auto-exclusion a click on the checked item unchecks it; this checks it again
            // before Click is emitted.
            SetItemIndex(i);
            emit Click();
        });
    }
}

int TRadioGroup::ItemIndex() const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->isChecked()) return int(i);
    return -1;
}

void TRadioGroup::SetItemIndex(int index)
{
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->setChecked(int(i) == index);
}
