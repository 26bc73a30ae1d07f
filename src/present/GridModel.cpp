#include "present/GridModel.h"

#include "data/TableText.h"
#include "runtime/Cp932.h"
#include "session/Session.h"

std::vector<std::string> GridRowTexts(const TTableState& table, int row, TGridRows rows)
{
    if (row < 1 || row > table.RowCount) return {};
    // RowTexts' stages: 2, the rows as read; 3, sorted with their ranks.
    const TRowTexts texts =
        RowTexts(table.Rows[static_cast<std::size_t>(row)], table.Total, rows == TGridRows::AsRead ? 2 : 3);
    return {Cp932ToUtf8(texts.Value), Cp932ToUtf8(texts.Freq), Cp932ToUtf8(texts.Ranks)};
}

TGridModel::TGridModel(const TSession& session) : session_(session) {}

void TGridModel::StageReached(TStage stage)
{
    if (stage != TStage::Read && stage != TStage::Table && stage != TStage::Emptied) return;
    rows_ = stage == TStage::Read ? TGridRows::AsRead : TGridRows::Sorted;
    ++version_;
    if (follow_) follow_();
    // After the view wrote its cells: the program's own writing is no hand edit.
    edited_ = false;
}

int TGridModel::RowCount() const { return session_.Table().RowCount; }

std::vector<std::string> TGridModel::Row(int row) const { return GridRowTexts(session_.Table(), row, rows_); }

void TGridModel::CellEdited(int col, int row)
{
    if (col <= 1 && row >= 1 && row <= RowCount()) edited_ = true;
}
