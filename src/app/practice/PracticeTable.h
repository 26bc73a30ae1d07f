#pragma once
// The practice window's own table: the problem's values sorted and merged,
// with their ranks, as the main table shows its data, and the tint of the
// rows a wrong answer's working rests on.
#include "app/table/GridTint.h"

#include <vector>

class QWidget;
class TStringGrid;
struct TTableState;

class TPracticeTable {
public:
    explicit TPracticeTable(QWidget* parent);

    TStringGrid* Grid() const { return grid_; }
    void Show(const TTableState& table);
    // Empties the rows, keeping the headings.
    void Clear();
    // Tints exactly these rows; an empty list takes the tint back.
    void Tint(const std::vector<int>& rows);

private:
    TStringGrid* grid_;
    TGridTint tint_;
};
