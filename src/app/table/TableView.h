#pragma once
// The distribution table on screen: the grid's rows follow the session. The
// rows as read show their values and frequencies; sorted and summarised
// rows show their ranks too. The grid shows the table's first rows; the
// texts of rows past it are kept by the grid for the table file.
#include "session/Stage.h"

class TSession;
class TStringGrid;
struct TTableState;

// The grid's data rows, below its heading row.
inline constexpr int kGridDataRows = 99;

// The heading row ("階級値", "度数", "順位 逆順") and the column widths.
void ShowGridHeadings(TStringGrid& grid);
// The rows of `table` as their texts at `stage` (2: as read, 3: ranked),
// the grid's rows below them emptied.
void ShowGridRows(TStringGrid& grid, const TTableState& table, int stage);

class TTableView : public TSessionListener {
public:
    TTableView(const TSession& session, TStringGrid& grid);

    void ShowHeadings();

    void StageReached(TStage stage) override;

private:
    const TSession& session_;
    TStringGrid& grid_;
};
