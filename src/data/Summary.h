#pragma once
#include "data/TableState.h"

// Ranks, Total and Mean (the division raises the empty-table errors), then,
// for more than three rows, the Summary points, PlotFrom and PlotTo by s.Method.
// s.Steps records the way there, also of a computation that stopped.
TSummaryResult ComputeSummaryOf(TTableState& s);

// The drawn range that a computation sets: one class width beyond the first
// and the last row.
double DefaultPlotFrom(const TTableState& s);
double DefaultPlotTo(const TTableState& s);
