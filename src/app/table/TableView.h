#pragma once
// The distribution table on screen: the grid shows the rows of the core's
// grid model (present/GridModel) whenever it writes them anew, and tells
// it of the user's hand edits. The grid shows the table's first rows; the
// texts of rows past it are kept by the grid for the table file.
#include "app/table/GridTint.h"
#include "present/GridModel.h"
#include "session/Stage.h"

#include <QMetaObject>

class TSession;
class TStringGrid;
struct TTableState;

// The grid's data rows, below its heading row.
inline constexpr int kGridDataRows = 99;

// The heading row ("階級値", "度数", "順位 逆順") and the column widths.
void ShowGridHeadings(TStringGrid& grid);
// The rows of `table` as the grid shows them, the grid's rows below them emptied.
void ShowGridRows(TStringGrid& grid, const TTableState& table, TGridRows rows);

class TTableView : public TSessionListener {
public:
    TTableView(const TSession& session, TStringGrid& grid);
    ~TTableView() override;
    TTableView(const TTableView&) = delete;
    TTableView& operator=(const TTableView&) = delete;

    void ShowHeadings();

    void StageReached(TStage stage) override;

    // The rows shown, and whether the user has edited them by hand.
    TGridModel& Model() { return model_; }

private:
    TGridModel model_;
    const TSession& session_;
    TStringGrid& grid_;
    // The rows of the part of the box plot counted on the figure.
    TGridTint partTint_;
    QMetaObject::Connection cellEdits_;
};
