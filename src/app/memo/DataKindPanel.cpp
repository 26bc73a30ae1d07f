/*
 * Steps the panel through its questions: the kind first, then the column, with the heading box
 * refreshed from the session each time.
 */
#include "app/memo/DataKindPanel.h"

#include "app/memo/ColumnNameRow.h"
#include "app/memo/HeadingRow.h"
#include "app/widgets/SpinEdit.h"

TDataKindPanel::TDataKindPanel(TSession& session, QWidget& panel, THeadingRow& heading, QWidget& columnPanel,
                               TSpinEdit& spin, TColumnNameRow& names)
    : session_(session), panel_(panel), heading_(heading), columnPanel_(columnPanel), spin_(spin), names_(names)
{
}

void TDataKindPanel::Ask()
{
    heading_.Refresh();
    panel_.show();
    columnPanel_.hide();
}

void TDataKindPanel::AskColumn(const TColumnOffer& offer)
{
    heading_.Refresh();
    spin_.setMaximum(offer.Count);
    spin_.SetValue(1);
    // Comes after the spin edit is set, because SetNames selects the name from its value.
    names_.SetNames(offer);
    columnPanel_.show();
}

void TDataKindPanel::ChangeHeading(bool heading)
{
    session_.SetHeadingLine(heading);
    if (!columnPanel_.isVisibleTo(&panel_)) return;
    // AskColumn goes back to column 1, so the choice is saved first: column 4 returns when 5 are
    // offered, but not when 3 are.
    const int chosen = spin_.Value();
    AskColumn(session_.OfferColumns());
    if (chosen <= spin_.maximum()) spin_.SetValue(chosen);
}

void TDataKindPanel::Close()
{
    columnPanel_.hide();
    panel_.hide();
}

void TDataKindPanel::Hide() { panel_.hide(); }
