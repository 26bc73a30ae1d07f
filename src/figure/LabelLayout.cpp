#include "figure/LabelLayout.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The leader runs this many pixels off the label's side that faces its
// value, and starts this many pixels off the edge it fans out from.
constexpr int kLeaderGap = 2;
// Pixels across the axis that a fanned leader spans at least, so that it
// reads as a slanted line and not as a line along the edge.
constexpr int kFanRoom = 12;

}  // namespace

TLabelLayout::TLabelLayout(bool alongX, int valueSide, int gap) : alongX_(alongX), valueSide_(valueSide), gap_(gap) {}

void TLabelLayout::AddObstacle(const TRect& area) { obstacles_.push_back(area.normalized()); }

void TLabelLayout::KeepInside(const TRect& area) { inside_ = area; }

void TLabelLayout::FanFrom(int edge) { fanEdge_ = edge; }

int TLabelLayout::NearEdge(const TRect& r) const
{
    if (valueSide_ < 0) return alongX_ ? r.top() : r.left();
    return alongX_ ? r.bottom() : r.right();
}

int TLabelLayout::FarEdge(const TRect& r) const
{
    if (valueSide_ < 0) return alongX_ ? r.bottom() : r.right();
    return alongX_ ? r.top() : r.left();
}

bool TLabelLayout::InsideAlong(const TRect& cell) const
{
    return !inside_ || (Start(cell) >= Start(*inside_) && End(cell) <= End(*inside_));
}

TRect TLabelLayout::InsideAcross(TRect cell) const
{
    if (!inside_) return cell;
    const auto from = [&](const TRect& r) { return alongX_ ? r.top() : r.left(); };
    const auto to = [&](const TRect& r) { return alongX_ ? r.bottom() : r.right(); };
    if (to(cell) > to(*inside_)) cell = ShiftedAcross(cell, to(*inside_) - to(cell));
    if (from(cell) < from(*inside_)) cell = ShiftedAcross(cell, from(*inside_) - from(cell));
    return cell;
}

TLabelLayout::TBlocker TLabelLayout::Blocker(const TRect& cell, bool moving, const TLabels& placed,
                                             std::size_t count) const
{
    for (std::size_t j = 0; j < count; ++j) {
        const TLabel& label = placed[j];
        if (label.SameAs >= 0) continue;
        // A moved label keeps the gap on both sides; labels that stay where
        // they were asked may touch.
        const int gap = moving || label.Moved ? gap_ : 0;
        const TRect reach = alongX_ ? cell.adjusted(-gap, 0, gap, 0) : cell.adjusted(0, -gap, 0, gap);
        if (reach.intersects(label.Cell)) return {&label.Cell, gap};
    }
    for (const TRect& obstacle : obstacles_)
        if (obstacle.intersects(cell)) return {&obstacle, 0};
    return {nullptr, 0};
}

TRect TLabelLayout::Cleared(TRect cell, int direction, const TLabels& placed, std::size_t count) const
{
    // Each step passes one blocker for good, so there are at most as many
    // steps as things to clear.
    for (std::size_t step = 0; step <= count + obstacles_.size(); ++step) {
        const TBlocker blocker = Blocker(cell, true, placed, count);
        if (!blocker.Area) return cell;
        const int by = direction > 0 ? End(*blocker.Area) + 1 + blocker.Gap - Start(cell)
                                     : Start(*blocker.Area) - 1 - blocker.Gap - End(cell);
        cell = Shifted(cell, by);
    }
    return cell;
}

TLabelLayout::TLabels TLabelLayout::Layout() const
{
    TLabels labels(requests_.size());
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        const TRequest& asked = requests_[i];
        TLabel& label = labels[i];
        for (std::size_t j = 0; j < i && label.SameAs < 0; ++j)
            if (requests_[j].Text == asked.Text && requests_[j].Asked == asked.Asked) label.SameAs = int(j);
        if (label.SameAs >= 0) {
            label.Cell = labels[std::size_t(label.SameAs)].Cell;
            continue;
        }
        const TRect wanted = InsideAcross(asked.Asked);
        label.Cell = wanted;
        if (!Blocker(wanted, false, labels, i).Area && InsideAlong(wanted)) continue;

        label.Moved = true;
        // Moving forward starts inside the figure's start; moving back
        // inside its end.
        TRect from = wanted;
        if (inside_ && Start(from) < Start(*inside_)) from = Shifted(from, Start(*inside_) - Start(from));
        label.Cell = Cleared(from, +1, labels, i);
        if (asked.Move == TMove::Nearest) {
            TRect backFrom = wanted;
            if (inside_ && End(backFrom) > End(*inside_)) backFrom = Shifted(backFrom, End(*inside_) - End(backFrom));
            const TRect back = Cleared(backFrom, -1, labels, i);
            const auto distance = [&](const TRect& r) { return std::abs(Start(r) - Start(asked.Asked)); };
            const bool forwardInside = InsideAlong(label.Cell);
            const bool backInside = InsideAlong(back);
            if ((backInside && !forwardInside) ||
                (backInside == forwardInside && distance(back) < distance(label.Cell)))
                label.Cell = back;
        }
    }
    PullBackInside(labels);
    for (TLabel& label : labels)
        if (label.SameAs >= 0) label.Cell = labels[std::size_t(label.SameAs)].Cell;
    if (fanEdge_) StandOffForLeaders(labels);
    return labels;
}

void TLabelLayout::PullBackInside(TLabels& labels) const
{
    if (!inside_) return;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i].SameAs < 0) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return Start(labels[a].Cell) < Start(labels[b].Cell); });

    // From the last label back: each one past the end, or past the label
    // after it once that one has moved back, moves back as far as needed.
    int limit = End(*inside_);
    std::size_t first = order.size();
    for (std::size_t k = order.size(); k-- > 0;) {
        TLabel& label = labels[order[k]];
        if (End(label.Cell) <= limit) break;
        label.Cell = Shifted(label.Cell, limit - End(label.Cell));
        label.Moved = true;
        limit = Start(label.Cell) - 1 - gap_;
        first = k;
    }
    if (first == order.size() || Start(labels[order[first]].Cell) >= Start(*inside_)) return;

    // The run is longer than the figure: it starts at the figure's start and
    // goes on as far as it must.
    int next = Start(*inside_);
    for (std::size_t k = first; k < order.size(); ++k) {
        TLabel& label = labels[order[k]];
        label.Cell = Shifted(label.Cell, next - Start(label.Cell));
        next = End(label.Cell) + 1 + gap_;
    }
}

void TLabelLayout::StandOffForLeaders(TLabels& labels) const
{
    const int start = *fanEdge_ - valueSide_ * kLeaderGap;
    // Along the axis, the stretches the moved labels' leaders run over,
    // joined where they meet.
    struct TStretch {
        int From, To;
    };
    std::vector<TStretch> stretches;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].SameAs >= 0 || !labels[i].Moved) continue;
        const TRect& asked = requests_[i].Asked;
        stretches.push_back({std::min(Start(asked), Start(labels[i].Cell)), std::max(End(asked), End(labels[i].Cell))});
    }
    std::sort(stretches.begin(), stretches.end(), [](const TStretch& a, const TStretch& b) { return a.From < b.From; });
    std::vector<TStretch> joined;
    for (const TStretch& s : stretches) {
        if (!joined.empty() && s.From <= joined.back().To + 1)
            joined.back().To = std::max(joined.back().To, s.To);
        else
            joined.push_back(s);
    }

    // Every label in a stretch stands off by the same amount, so that the
    // labels of a run stay lined up.
    const int away = -valueSide_;
    for (const TStretch& s : joined) {
        std::vector<std::size_t> members;
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (labels[i].SameAs < 0 && End(labels[i].Cell) >= s.From && Start(labels[i].Cell) <= s.To)
                members.push_back(i);
        int shift = 0;
        for (std::size_t i : members) {
            const int lane = NearEdge(labels[i].Cell) + valueSide_ * kLeaderGap;
            shift = std::max(shift, kFanRoom - (lane - start) * away);
        }
        if (inside_) {
            const int nearSide = alongX_ ? inside_->top() : inside_->left();
            const int farSide = alongX_ ? inside_->bottom() : inside_->right();
            for (std::size_t i : members)
                shift =
                    std::min(shift, away > 0 ? farSide - FarEdge(labels[i].Cell) : FarEdge(labels[i].Cell) - nearSide);
        }
        if (shift <= 0) continue;
        for (std::size_t i : members) labels[i].Cell = ShiftedAcross(labels[i].Cell, shift * away);
    }
    for (TLabel& label : labels)
        if (label.SameAs >= 0) label.Cell = labels[std::size_t(label.SameAs)].Cell;
}

TLine TLabelLayout::Leader(std::size_t i, const TLabels& labels) const
{
    const TRect& asked = requests_[i].Asked;
    const TRect& cell = labels[i].Cell;
    // Beside the labels it passes, so it strikes through none of them.
    int across = NearEdge(cell);
    const int from = std::min(Start(asked), Start(cell));
    const int to = std::max(End(asked), End(cell));
    for (std::size_t j = 0; j < labels.size(); ++j) {
        const TLabel& label = labels[j];
        if (label.SameAs >= 0 || End(label.Cell) < from || Start(label.Cell) > to) continue;
        across = valueSide_ < 0 ? std::min(across, NearEdge(label.Cell)) : std::max(across, NearEdge(label.Cell));
    }
    across += valueSide_ * kLeaderGap;
    const int startAcross = fanEdge_ ? *fanEdge_ - valueSide_ * kLeaderGap : across;
    // A centred label's middle is its value's pixel.
    const int valueAt = Start(asked) + (End(asked) - Start(asked) + 1) / 2;
    int labelAt = Start(cell) + (End(cell) - Start(cell) + 1) / 2;
    // A label reaching over the edge the leaders fan out from (a number too
    // wide for the room beside it, moved in across) is met beside that edge
    // at its end toward its value: the leader neither crosses the edge nor
    // runs into the label.
    if (fanEdge_ && (across - startAcross) * valueSide_ > 0) {
        across = startAcross;
        labelAt = Start(cell) > Start(asked) ? Start(cell) - 1 : End(cell) + 1;
    }
    return alongX_ ? TLine(valueAt, startAcross, labelAt, across) : TLine(startAcross, valueAt, across, labelAt);
}

TLabelLayout::TPlace TLabelLayout::Place(const std::string& text, const TRect& cell, TMove move)
{
    requests_.push_back({text, cell, move});
    return Places().back();
}

std::vector<TLabelLayout::TPlace> TLabelLayout::Places() const
{
    const TLabels labels = Layout();
    std::vector<TPlace> places;
    places.reserve(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        TPlace place{labels[i].Cell, std::nullopt};
        if (labels[i].SameAs < 0 && Start(labels[i].Cell) != Start(requests_[i].Asked))
            place.Leader = Leader(i, labels);
        places.push_back(place);
    }
    return places;
}
