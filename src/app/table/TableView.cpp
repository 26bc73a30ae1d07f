#include "app/table/TableView.h"

#include "app/memo/Cp932Text.h"
#include "app/widgets/StringGrid.h"
#include "data/TableText.h"
#include "session/Session.h"
#include "session/WindowTexts.h"

TTableView::TTableView(const TSession& session, TStringGrid& grid) : session_(session), grid_(grid) {}

void TTableView::ShowHeadings()
{
    for (int c = 0; c < 3; ++c)
        grid_.SetCells(c, 0, QString::fromStdString(WindowText("GridHeading" + std::to_string(c))));
    grid_.SetColWidth(0, 80);
    grid_.SetColWidth(1, 50);
    grid_.SetColWidth(2, 100);
}

void TTableView::StageReached(TStage stage)
{
    switch (stage) {
    case TStage::Read: ShowRows(2); break;
    case TStage::Table:
    case TStage::Emptied: ShowRows(3); break;
    default: break;
    }
}

void TTableView::ShowRows(int stage)
{
    const TTableState& s = session_.Table();
    const TStringGrid::TBatch batch(grid_);
    for (int r = 1; r <= s.RowCount; ++r) {
        const TRowTexts texts = RowTexts(s.Rows[r], s.Total, stage);
        grid_.SetCells(0, r, FromCp932(texts.Value));
        grid_.SetCells(1, r, FromCp932(texts.Freq));
        grid_.SetCells(2, r, FromCp932(texts.Ranks));
    }
    for (int r = s.RowCount + 1; r <= kGridDataRows; ++r)
        for (int c = 0; c < 3; ++c)
            grid_.SetCells(c, r, QString());
}
