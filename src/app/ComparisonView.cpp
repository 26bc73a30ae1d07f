/*
 * Shows the menu item's check as the view's only shown state and keeps the boxes of the last
 * drawing for the mouse lookup. Draw fills the boxes, SetShown(false) drops them, and ColumnAt
 * answers 0 while the view is hidden.
 */
#include "app/ComparisonView.h"

#include "data/ColumnSummary.h"
#include "figure/Canvas.h"

#include <QAction>

TComparisonView::TComparisonView(QAction* item) : item_(item) { item_->setCheckable(true); }

bool TComparisonView::Shown() const { return item_->isChecked(); }

void TComparisonView::SetShown(bool shown)
{
    item_->setChecked(shown);
    if (!shown) boxes_.clear();
}

void TComparisonView::Draw(TCanvas& image, const std::vector<std::string>& memoLines, const TTableState& table,
                           bool grouped)
{
    // Forgotten first: a failing drawing leaves no boxes to click.
    boxes_.clear();
    boxes_ = DrawComparisonOn(image, SummariseColumns(memoLines, table, grouped), table);
}

std::uint8_t TComparisonView::ColumnAt(int X, int Y) const
{
    return Shown() ? ColumnAtPixel(boxes_, X, Y) : 0;
}
