#include "figure/LabelLayout.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The leader runs this many pixels off the label's side that faces its value.
constexpr int kLeaderGap = 2;

}  // namespace

TLabelLayout::TLabelLayout(bool alongX, int valueSide) : alongX_(alongX), valueSide_(valueSide) {}

void TLabelLayout::AddObstacle(const TRect& area) { obstacles_.push_back(area.normalized()); }

const TRect* TLabelLayout::Blocker(const TRect& cell) const
{
    for (const TLabel& label : labels_)
        if (label.Cell.intersects(cell)) return &label.Cell;
    for (const TRect& obstacle : obstacles_)
        if (obstacle.intersects(cell)) return &obstacle;
    return nullptr;
}

TRect TLabelLayout::Cleared(TRect cell, int direction) const
{
    // Each step passes one blocker for good, so there are at most as many
    // steps as things to clear.
    const std::size_t limit = labels_.size() + obstacles_.size() + 1;
    for (std::size_t step = 0; step < limit; ++step) {
        const TRect* blocker = Blocker(cell);
        if (!blocker) return cell;
        const int by = direction > 0 ? End(*blocker) + 1 - Start(cell) : Start(*blocker) - 1 - End(cell);
        cell = Shifted(cell, by);
    }
    return cell;
}

TLine TLabelLayout::Leader(const TRect& asked, const TRect& cell) const
{
    // Beside the labels it passes, so it strikes through none of them.
    int across = valueSide_ < 0 ? (alongX_ ? cell.top() : cell.left()) : (alongX_ ? cell.bottom() : cell.right());
    const int from = std::min(Start(asked), Start(cell));
    const int to = std::max(End(asked), End(cell));
    for (const TLabel& label : labels_) {
        if (End(label.Cell) < from || Start(label.Cell) > to) continue;
        const int edge = valueSide_ < 0 ? (alongX_ ? label.Cell.top() : label.Cell.left())
                                        : (alongX_ ? label.Cell.bottom() : label.Cell.right());
        across = valueSide_ < 0 ? std::min(across, edge) : std::max(across, edge);
    }
    across += valueSide_ * kLeaderGap;
    // A centred label's middle is its value's pixel.
    const int valueAt = Start(asked) + (End(asked) - Start(asked) + 1) / 2;
    const int labelAt = Start(cell) + (End(cell) - Start(cell) + 1) / 2;
    return alongX_ ? TLine(valueAt, across, labelAt, across) : TLine(across, valueAt, across, labelAt);
}

TLabelLayout::TPlace TLabelLayout::Place(const std::string& text, const TRect& cell, TMove move)
{
    for (const TLabel& label : labels_)
        if (label.Text == text && label.Asked == cell) return {label.Cell, std::nullopt};

    TRect placed = Cleared(cell, +1);
    if (move == TMove::Nearest) {
        const TRect back = Cleared(cell, -1);
        if (std::abs(Start(back) - Start(cell)) < std::abs(Start(placed) - Start(cell))) placed = back;
    }
    labels_.push_back({text, cell, placed});
    if (placed == cell) return {placed, std::nullopt};
    return {placed, Leader(cell, placed)};
}
