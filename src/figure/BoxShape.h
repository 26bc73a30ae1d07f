#pragma once
// The box-and-whisker shape of one table, shared by the figure and the
// comparison of columns. Drawn in the box frame: x runs across the plot
// (-1..1 for the box), y is the value; the caller sets up the transform.
#include "data/TableState.h"

class TCanvas;

// The reflection that lays a box plot down: (x, y) to (-y, -x).
inline constexpr double kLayDownAngle = 2.356194490192345;  // 3*pi/4

// The value scale that every box plot shares: world y = F * (value - M),
// which puts `from` 0.8 * y0 above the middle of the value axis and `to` as
// far below (y0: world y of the surface's top edge).
struct TValueScale {
    double M;
    double F;
};
TValueScale ValueScaleFor(double y0, double from, double to);

struct TWhiskerEnds {
    double Low;   // on row 1's side
    double High;  // on the last row's side
};

// The fence-limited ends, or the first and last values when whiskers reach them.
TWhiskerEnds WhiskerEndsOf(const TTableState& s);

// Box from Q1 to Q3, the median, the whisker caps and whiskers, a "◯" for
// every row beyond a fence-limited whisker end, and "＋" at the mean, with
// the box's outline and the whiskers whole across the mark's cell (the
// median keeps its gap). Leaves the canvas font at the mean mark's size.
void DrawBoxShape(TCanvas& image, const TTableState& s);
