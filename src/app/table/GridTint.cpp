#include "app/table/GridTint.h"

#include "app/widgets/StringGrid.h"

#include <QBrush>
#include <QColor>

namespace {
const QColor kQuartileTint(255, 236, 160);  // pale amber
const QColor kWhiskerTint(200, 228, 255);   // pale blue
const QColor kPartTint(255, 214, 170);      // pale orange, as the figure's tinted dots
}  // namespace

void TGridTint::Show(const TWorkingRows& rows)
{
    Clear();
    // A row that is both keeps the quartile's tint.
    for (int row : rows.WhiskerEnds) {
        grid_->SetRowBackground(row, kWhiskerTint);
        tinted_.push_back(row);
    }
    for (int row : rows.Quartiles) {
        grid_->SetRowBackground(row, kQuartileTint);
        tinted_.push_back(row);
    }
}

void TGridTint::ShowPart(const std::vector<int>& rows)
{
    Clear();
    for (int row : rows) {
        grid_->SetRowBackground(row, kPartTint);
        tinted_.push_back(row);
    }
}

void TGridTint::Clear()
{
    for (int row : tinted_) grid_->SetRowBackground(row, QBrush());
    tinted_.clear();
}
