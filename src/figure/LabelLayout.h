#pragma once
// Places the labels of one row of the figure so that none overprints
// another or a drawn obstacle. A label whose cell clears everything placed
// so far stays exactly where it was asked to go; one that would overlap moves
// along the value axis just far enough to clear, and gets a thin leader back
// to its value. A label with the same text at the same place as an earlier
// one is that label again and goes where it went.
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
    TLabelLayout(bool alongX, int valueSide);

    // Something drawn that labels must clear (a histogram bar).
    void AddObstacle(const TRect& area);

    struct TPlace {
        TRect Cell;                   // where the label goes
        std::optional<TLine> Leader;  // from its value to the moved label
    };
    TPlace Place(const std::string& text, const TRect& cell, TMove move);

private:
    struct TLabel {
        std::string Text;
        TRect Asked;  // the cell it was asked for
        TRect Cell;   // the cell it got
    };

    int Start(const TRect& r) const { return alongX_ ? r.left() : r.top(); }
    int End(const TRect& r) const { return alongX_ ? r.right() : r.bottom(); }
    TRect Shifted(const TRect& r, int by) const { return alongX_ ? r.translated(by, 0) : r.translated(0, by); }
    // The first cell placed or obstacle that `cell` overlaps.
    const TRect* Blocker(const TRect& cell) const;
    // `cell` moved one way until it clears everything.
    TRect Cleared(TRect cell, int direction) const;
    TLine Leader(const TRect& asked, const TRect& cell) const;

    bool alongX_;
    int valueSide_;
    std::vector<TLabel> labels_;
    std::vector<TRect> obstacles_;
};
