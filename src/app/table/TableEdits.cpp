#include "app/table/TableEdits.h"

#include "app/widgets/StringGrid.h"
#include "session/Session.h"

TTableEdits::TTableEdits(const TSession& session, TStringGrid& grid) : session_(session)
{
    cellEdits_ = QObject::connect(&grid, &TStringGrid::CellEdited, &grid, [this](int col, int row) {
        // The rank column and the rows past the table are not written.
        if (col <= 1 && row <= session_.Table().RowCount)
            edited_ = true;
    });
}

TTableEdits::~TTableEdits() { QObject::disconnect(cellEdits_); }

void TTableEdits::StageReached(TStage stage)
{
    // The table view writes the rows at these stages (TTableView).
    if (stage == TStage::Read || stage == TStage::Table || stage == TStage::Emptied)
        edited_ = false;
}
