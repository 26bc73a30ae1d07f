// The main window's part in the comparison of columns: turning it on and
// off, and the click that reads a column into the table.
#include "app/FormMain.h"

#include "app/ComparisonView.h"
#include "app/Panel.h"
#include "plot/MyImage.h"

namespace {

// The table's own figure, or an empty surface when the table has none.
void ShowTableFigure(TFormMain& form)
{
    form.MyImage->Clear();
    if (form.RowCount > 3)
        form.DrawFigure();
    form.MyImage->update();
}

}  // namespace

void TFormMain::MenuCompareClick()
{
    if (Comparison->Shown()) {
        DrawFigure();
        return;
    }
    Comparison->SetShown(false);
    ShowTableFigure(*this);
}

void TFormMain::LeaveComparison()
{
    if (!Comparison->Shown())
        return;
    Comparison->SetShown(false);
    ShowTableFigure(*this);
}

bool TFormMain::ReadColumnOfBox(int X, int Y)
{
    const std::uint8_t column = Comparison->ColumnAt(X, Y);
    if (column == 0)
        return false;
    // As if "標本" had been chosen with that column.
    Comparison->SetShown(false);
    SampleColumn = column;
    PanelRetsu->hide();
    PanelColumn->hide();
    LoadData();
    return true;
}
