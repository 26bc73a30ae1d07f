#pragma once
// The comparison of the memo's sample columns in the figure area: whether it
// is shown (the check of its menu item), drawing it, and which column's box
// lies under the mouse.
#include "data/TableState.h"
#include "figure/Comparison.h"

#include <cstdint>
#include <string>
#include <vector>

class QAction;
class TCanvas;

class TComparisonView {
public:
    // `item` is the checkable menu item that shows the view.
    explicit TComparisonView(QAction* item);

    bool Shown() const;
    void SetShown(bool shown);

    // Reads, groups and summarises every column of `memoLines` as the table
    // is read, grouped (`grouped`: by the table's classes) and summarised,
    // and draws them side by side.
    void Draw(TCanvas& image, const std::vector<std::string>& memoLines, const TTableState& table, bool grouped);

    // The column whose box was drawn under the pixel, 0 when none.
    std::uint8_t ColumnAt(int X, int Y) const;

private:
    QAction* item_;
    TComparisonLayout boxes_;
};
