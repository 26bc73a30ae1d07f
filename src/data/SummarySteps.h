#pragma once
// What the summary found on its way: for each quartile the rank it sought,
// the rows and values of the two neighbouring observations and the weights
// it gave them; the interquartile range and the two fences. The summary
// writes these as it goes, so that the working can be shown with exactly
// the numbers behind the figure. Plain numbers only: the summary runs on
// every change of the table and must stay cheap.
#include "runtime/Decimal.h"

#include <array>
#include <cstdint>

enum class TSummaryResult : std::uint8_t {
    Done,        // everything computed
    FewRows,     // RowCount <= 3: only ranks, Total and Mean renewed
    NoQuartile,  // a quartile rank is held by no row: Summary, PlotFrom and PlotTo kept as they were
    Stopped,     // an error ended the computation (an empty table, an overflow)
};

// One quartile (m1, m2 or m3) as it was found.
struct TQuartileStep {
    double Pos = 0;              // the rank position, possibly fractional
    std::int32_t FloorRank = 0;  // the observations on either side of Pos
    std::int32_t CeilRank = 0;   // (equal when Pos is whole)
    std::uint8_t FloorRow = 0;   // the table rows holding them; 0 when not found
    std::uint8_t CeilRow = 0;
    double FloorValue = 0;
    double CeilValue = 0;
    // Method 1 only: the interpolation weights of the two values.
    double FloorWeight = 0;
    double CeilWeight = 0;
};

struct TSummarySteps {
    TSummaryResult Result = TSummaryResult::Stopped;
    std::uint8_t Method = 0;
    bool OutliersOnFence = false;  // the fence rule the whisker ends were found with
    // The whole number inside the method's formula for m1: Ceil(n/4) for
    // method 3 when n is no multiple of 4, Floor(m2) for method 5,
    // Floor(m2 - 0.5) for method 6; 0 for the others.
    std::int32_t M1Term = 0;
    // m1, m2, m3. With NoQuartile the one not found has FloorRow or CeilRow 0.
    std::array<TQuartileStep, 3> Quartiles{};
    double Iqr = 0;         // Q3 - Q1 (negative in descending order)
    double FirstFence = 0;  // Q1 - 1.5 x IQR: the fence on row 1's side
    double LastFence = 0;   // Q3 + 1.5 x IQR: the fence on the last row's side
    // The same numbers exactly, from the rows' exact values (the quartiles'
    // are TTableState::ExactSummary's): what decides the whisker ends and
    // what every text shows. The doubles above are the double arithmetic's,
    // which raises the overflow error of a range beyond the double's.
    TDecimal ExactIqr;
    TDecimal ExactFirstFence;
    TDecimal ExactLastFence;
};
