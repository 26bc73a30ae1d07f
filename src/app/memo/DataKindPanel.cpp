/*
 * Moves the panel through its steps: Ask brings it up without the column controls, AskColumn fills
 * and adds them, and Close or Hide takes it away.
 */
#include "app/memo/DataKindPanel.h"

#include "app/memo/ColumnNameRow.h"
#include "app/widgets/SpinEdit.h"

TDataKindPanel::TDataKindPanel(QWidget& panel, QWidget& columnPanel, TSpinEdit& spin, TColumnNameRow& names)
    : panel_(panel), columnPanel_(columnPanel), spin_(spin), names_(names)
{
}

void TDataKindPanel::Ask()
{
    panel_.show();
    columnPanel_.hide();
}

void TDataKindPanel::AskColumn(const TColumnOffer& offer)
{
    spin_.setMaximum(offer.Count);
    spin_.SetValue(1);
    names_.SetNames(offer.Names);
    columnPanel_.show();
}

void TDataKindPanel::Close()
{
    columnPanel_.hide();
    panel_.hide();
}

// The column controls keep their own state here; the next Ask hides them.
void TDataKindPanel::Hide() { panel_.hide(); }
