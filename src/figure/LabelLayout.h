#pragma once
// Places the labels of one row of the figure so that none overprints
// another or a drawn obstacle, and all stay inside the figure. A label whose
// cell clears everything placed before it, inside the figure, stays exactly
// where it was asked to go; one that would overlap moves along the value
// axis just far enough to clear, keeping a gap to the labels beside it so
// that two numbers never read as one, and gets a thin leader back to its
// value. A run of labels pushed past the end of the figure moves back from
// that end as a whole. Across the axis a label that would reach past the
// figure moves in until it is whole; one wider than the figure starts at
// its start, so that the number's first characters show. A label with the
// same text at the same place as an earlier one is that label again and
// goes where it went.
#include "figure/PixelGeometry.h"

#include <optional>
#include <string>
#include <vector>

class TLabelLayout {
public:
    // Which way a label may move along the value axis: only toward greater
    // pixel coordinates (the labels of a row come in that order), or to
    // whichever side needs the shorter move.
    enum class TMove { Forward, Nearest };

    // `alongX`: the value axis runs across the screen (otherwise down it).
    // `valueSide`: the side of a label (across the axis) that faces what it
    // labels: -1 toward smaller, +1 toward greater pixel coordinates.
    // `gap`: the free pixels along the axis between a moved label and the
    // labels beside it.
    TLabelLayout(bool alongX, int valueSide, int gap);

    // Something drawn that labels must clear (a histogram bar). Labels may
    // touch it.
    void AddObstacle(const TRect& area);
    // The area every label stays inside (the figure square). Along the axis
    // labels move back into it, keeping apart from each other (a row with
    // obstacles holds one label); across it a label reaching past its side
    // is moved in first, and labels stand off for their leaders only as far
    // as it lets them. A cell that ends on the area's last pixel is inside.
    void KeepInside(const TRect& area);
    // The pixel coordinate across the axis of what the labels stand beside
    // (a box's edge, the base line). The leaders of moved labels then fan
    // out from a pixel's gap beside it, slanting to their labels, which
    // stand off from it far enough for the slant to show: leaders never run
    // along that edge.
    void FanFrom(int edge);

    struct TPlace {
        TRect Cell;                   // where the label goes
        std::optional<TLine> Leader;  // from its value to the moved label
    };
    // Asks for a place; the answer is the label's place among the labels
    // asked so far (a later label may move it back from the figure's end).
    TPlace Place(const std::string& text, const TRect& cell, TMove move);
    // The places of all labels asked so far, in the order they were asked.
    std::vector<TPlace> Places() const;

private:
    struct TRequest {
        std::string Text;
        TRect Asked;
        TMove Move;
    };
    struct TLabel {
        TRect Cell;
        bool Moved = false;  // along the axis
        int SameAs = -1;     // the earlier label it repeats, -1 for none
    };
    using TLabels = std::vector<TLabel>;

    int Start(const TRect& r) const { return alongX_ ? r.left() : r.top(); }
    int End(const TRect& r) const { return alongX_ ? r.right() : r.bottom(); }
    int NearEdge(const TRect& r) const;  // across, facing the value
    int FarEdge(const TRect& r) const;
    TRect Shifted(const TRect& r, int by) const { return alongX_ ? r.translated(by, 0) : r.translated(0, by); }
    TRect ShiftedAcross(const TRect& r, int by) const { return alongX_ ? r.translated(0, by) : r.translated(by, 0); }

    TLabels Layout() const;
    // What `cell` must clear, placed before label `count`: the first label
    // it overlaps (or comes closer to than the gap, when either has moved),
    // else the first obstacle it overlaps; the gap to keep past it.
    struct TBlocker {
        const TRect* Area;
        int Gap;
    };
    TBlocker Blocker(const TRect& cell, bool moving, const TLabels& placed, std::size_t count) const;
    // `cell` moved one way until it clears everything placed before label `count`.
    TRect Cleared(TRect cell, int direction, const TLabels& placed, std::size_t count) const;
    bool InsideAlong(const TRect& cell) const;
    // `cell` moved across the axis into the area, as far as it must.
    TRect InsideAcross(TRect cell) const;
    void PullBackInside(TLabels& labels) const;
    void StandOffForLeaders(TLabels& labels) const;
    TLine Leader(std::size_t i, const TLabels& labels) const;

    bool alongX_;
    int valueSide_;
    int gap_;
    std::vector<TRequest> requests_;
    std::vector<TRect> obstacles_;
    std::optional<TRect> inside_;
    std::optional<int> fanEdge_;
};
