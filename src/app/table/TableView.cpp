#include "app/table/TableView.h"

#include "app/memo/Cp932Text.h"
#include "app/widgets/StringGrid.h"
#include "data/TableText.h"
#include "session/Session.h"
#include "session/WindowTexts.h"

void ShowGridHeadings(TStringGrid& grid)
{
    for (int c = 0; c < 3; ++c)
        grid.SetCells(c, 0, QString::fromStdString(WindowText("GridHeading" + std::to_string(c))));
    grid.SetColWidth(0, 80);
    grid.SetColWidth(1, 50);
    grid.SetColWidth(2, 100);
}

void ShowGridRows(TStringGrid& grid, const TTableState& s, int stage)
{
    const TStringGrid::TBatch batch(grid);
    for (int r = 1; r <= s.RowCount; ++r) {
        const TRowTexts texts = RowTexts(s.Rows[r], s.Total, stage);
        grid.SetCells(0, r, FromCp932(texts.Value));
        grid.SetCells(1, r, FromCp932(texts.Freq));
        grid.SetCells(2, r, FromCp932(texts.Ranks));
    }
    for (int r = s.RowCount + 1; r <= kGridDataRows; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetCells(c, r, QString());
}

TTableView::TTableView(const TSession& session, TStringGrid& grid) : session_(session), grid_(grid) {}

void TTableView::ShowHeadings()
{
    ShowGridHeadings(grid_);
}

void TTableView::StageReached(TStage stage)
{
    switch (stage) {
    case TStage::Read: ShowGridRows(grid_, session_.Table(), 2); break;
    case TStage::Table:
    case TStage::Emptied: ShowGridRows(grid_, session_.Table(), 3); break;
    default: break;
    }
}
