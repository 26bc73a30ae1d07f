/*
 * Keeps a drop-down of names and a spin edit on the same column, and makes room for the row in the
 * kind panel. A picked name sets the spin edit, and a changed spin value selects the name. New
 * names and the spin panel's show and hide events both lead to ShowIfNamed, which settles
 * visibility, panel height and layout together.
 */
#include "app/memo/ColumnNameRow.h"

#include "app/widgets/AlignLayout.h"
#include "app/widgets/SpinEdit.h"
#include "present/ColumnNames.h"
#include "session/WindowTexts.h"

#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>

TColumnNameRow::TColumnNameRow(QWidget* kindPanel, QWidget* spinPanel, TSpinEdit* spin, TAlignLayout& outer)
    : QWidget(kindPanel),
      combo_(new QComboBox(this)),
      kindPanel_(kindPanel),
      spinPanel_(spinPanel),
      spin_(spin),
      outer_(outer)
{
    setObjectName(QStringLiteral("ColumnNameRow"));
    combo_->setObjectName(QStringLiteral("ComboColumnName"));
    combo_->setAccessibleName(QString::fromStdString(WindowText("NameComboColumnName")));
    combo_->setGeometry(7, 3, 204, 26);
    resize(kindPanel->width() - 2, kHeight);
    hide();
    spinPanel_->installEventFilter(this);
    // Entries count from 0 and columns from 1, so index 2 sets column 3.
    connect(combo_, &QComboBox::activated, this, [this](int index) { spin_->SetValue(index + 1); });
    connect(spin_, &QSpinBox::valueChanged, this, [this](int value) { PickFromSpin(value); });
}

void TColumnNameRow::SetNames(const TColumnOffer& offer)
{
    const QSignalBlocker quiet(combo_);
    combo_->clear();
    for (const std::string& choice : ColumnChoices(offer)) combo_->addItem(QString::fromStdString(choice));
    // Clearing and refilling moved the combo's selection, so it is taken again from the spin edit.
    PickFromSpin(spin_->Value());
    ShowIfNamed(spinPanel_->isVisibleTo(kindPanel_));
}

bool TColumnNameRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == spinPanel_ && event->type() == QEvent::ShowToParent)
        ShowIfNamed(true);
    else if (watched == spinPanel_ && event->type() == QEvent::HideToParent)
        ShowIfNamed(false);
    return QWidget::eventFilter(watched, event);
}

void TColumnNameRow::ShowIfNamed(bool spinPanelShown)
{
    const bool shown = spinPanelShown && combo_->count() > 0;
    // Without this return a second show would store the height already enlarged, and the panel
    // would grow by another row.
    if (shown == isVisibleTo(kindPanel_)) return;
    // The kind panel grows upwards by the row; the memo gives the room. Its
    // height without the row, and the row's own, are taken as laid out at
    // the window's scale.
    if (shown) kindPanelHeight_ = kindPanel_->height();
    kindPanel_->resize(kindPanel_->width(), kindPanelHeight_ + (shown ? height() : 0));
    setVisible(shown);
    outer_.Arrange();
}

void TColumnNameRow::PickFromSpin(int value)
{
    const QSignalBlocker quiet(combo_);
    // With 5 names, value 3 selects index 2; value 6, or an empty list, gives -1, no selection.
    combo_->setCurrentIndex(value >= 1 && value <= combo_->count() ? value - 1 : -1);
}
