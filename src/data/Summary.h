#pragma once
#include "data/TableState.h"

enum class TSummaryResult {
    Done,        // everything computed
    FewRows,     // RowCount <= 3: only ranks, Total and Mean renewed
    NoQuartile,  // a quartile rank is held by no row: Summary, PlotFrom and PlotTo kept as they were
};

// Ranks, Total and Mean (the division raises the empty-table errors), then,
// for more than three rows, Summary[0..6], PlotFrom and PlotTo by s.Method.
TSummaryResult ComputeSummaryOf(TTableState& s);

// The drawn range that a computation sets: one class width beyond the first
// and the last row.
double DefaultPlotFrom(const TTableState& s);
double DefaultPlotTo(const TTableState& s);
