#pragma once
// Where a label of the marks stands as a box, its width the estimate
// (LabelWidth) taken kLabelWidthMargin wider around its anchor: the room a
// browser's or printer's wider Gothic may take.
#include "figure/BoxPlotStripMarks.h"

struct TLabelBox {
    double Left, Right, Top, Bottom;
    bool Overlaps(const TLabelBox& o) const
    {
        return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
    }
};

inline TLabelBox WideBoxOf(const TPageMarks::TLabel& l)
{
    const double w = LabelWidth(l.Text, l.Size) * kLabelWidthMargin;
    const double left = l.Anchor == TLabelAnchor::Centre  ? l.X - w / 2
                        : l.Anchor == TLabelAnchor::Right ? l.X - w
                                                          : l.X;
    return {left, left + w, l.Top, l.Top + l.Size};
}
