/*
 * Builds the practice's read-only grid and fills it from a table state in sorted order, keeping
 * the tint in step with the rows.
 */
#include "app/practice/PracticeTable.h"

#include "app/table/TableView.h"
#include "app/widgets/Fonts.h"
#include "app/widgets/StringGrid.h"
#include "data/TableState.h"
#include "practice/PracticeTexts.h"

#include <QHeaderView>

namespace {

TStringGrid* MadeGrid(QWidget* parent)
{
    auto* grid = new TStringGrid(parent, 3, kGridDataRows + 1);
    grid->setObjectName(QStringLiteral("StringGridPractice"));
    grid->setAccessibleName(QString::fromStdString(PracticeText("NameStringGridPractice")));
    grid->setFont(GridFont());
    grid->horizontalHeader()->setFont(GridFont());
    // The student reads the table; the practice marks what is typed in the boxes.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShowGridHeadings(*grid);
    return grid;
}

}  // namespace

// grid_ is declared before tint_, so the grid exists when the tint takes it.
TPracticeTable::TPracticeTable(QWidget* parent) : grid_(MadeGrid(parent)), tint_(grid_) {}

void TPracticeTable::Show(const TTableState& table)
{
    // The old tint belongs to the rows being replaced; callers tint again afterwards.
    tint_.Clear();
    ShowGridRows(*grid_, table, TGridRows::Sorted);
}

void TPracticeTable::Clear() { Show(TTableState{}); }

void TPracticeTable::Tint(const std::vector<int>& rows) { tint_.Show({rows, {}}); }
