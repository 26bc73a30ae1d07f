#pragma once
// Tints the grid rows the working points at: the rows holding the
// observations next to each quartile position, and the rows of the whisker
// ends. Remembers what it tinted, so that a new table or clearing takes
// exactly those rows back.
#include "data/WorkingText.h"

#include <vector>

class TStringGrid;

class TGridTint {
public:
    explicit TGridTint(TStringGrid* grid) : grid_(grid) {}

    void Show(const TWorkingRows& rows);
    // The rows of a counted part of the box plot (動かして調べる).
    void ShowPart(const std::vector<int>& rows);
    void Clear();

private:
    TStringGrid* grid_;
    std::vector<int> tinted_;
};
