/*
 * Writes the distribution table into the string grid and tints the rows of the counted part.
 * Session stages go to the model first; its follower then writes the rows through ShowGridRows.
 * Hand edits travel the other way, from the grid's CellEdited into the model.
 */
#include "app/table/TableView.h"

#include "app/widgets/StringGrid.h"
#include "session/Session.h"
#include "session/WindowTexts.h"

#include <algorithm>

namespace {

// The texts of one row, the rows past the table empty.
void ShowRow(TStringGrid& grid, int row, const std::vector<std::string>& texts)
{
    for (int c = 0; c < kGridColumns; ++c)
        grid.SetCells(c, row, texts.empty() ? QString() : QString::fromStdString(texts[std::size_t(c)]));
}

}  // namespace

void ShowGridHeadings(TStringGrid& grid)
{
    for (int c = 0; c < kGridColumns; ++c)
        grid.SetCells(c, 0, QString::fromStdString(WindowText("GridHeading" + std::to_string(c))));
    // Widths are given in unscaled pixels; SetColWidth applies the layout scale.
    grid.SetColWidth(0, 80);
    grid.SetColWidth(1, 50);
    grid.SetColWidth(2, 100);
}

void ShowGridRows(TStringGrid& grid, const TTableState& s, TGridRows rows)
{
    // Joins the cell changes into one dataChanged. A table of 40 rows still writes rows 1 to 99,
    // which blanks 41 to 99; one of 120 writes 1 to 120.
    const TStringGrid::TBatch batch(grid);
    // The rows of a table longer than the grid are kept for the table file.
    for (int r = 1; r <= std::max(int(s.RowCount), kGridDataRows); ++r) ShowRow(grid, r, GridRowTexts(s, r, rows));
}

TTableView::TTableView(const TSession& session, TStringGrid& grid)
    : model_(session), session_(session), grid_(grid), partTint_(&grid)
{
    model_.SetFollower([this, &session] { ShowGridRows(grid_, session.Table(), model_.Rows()); });
    cellEdits_ = QObject::connect(&grid, &TStringGrid::CellEdited, &grid,
                                  [this](int col, int row) { model_.CellEdited(col, row); });
}

// The connection belongs to the grid, so it must be cut here, or a later edit would call into a
// destroyed view.
TTableView::~TTableView() { QObject::disconnect(cellEdits_); }

void TTableView::StageReached(TStage stage)
{
    model_.StageReached(stage);
    // At other stages the tint stays as it is.
    if (stage != TStage::Figure && stage != TStage::FigureCleared && stage != TStage::Emptied) return;
    const std::optional<TPartCount> part = session_.CountedPart();
    if (part)
        partTint_.ShowPart(RowsInPart(session_.Table(), *part));
    else
        partTint_.Clear();
}

void TTableView::ShowHeadings() { ShowGridHeadings(grid_); }
