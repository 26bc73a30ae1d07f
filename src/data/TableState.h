#pragma once
// The state of the distribution table and its summary, as the main window
// holds it. Plain data: the reading, sorting, summary and regrouping code
// works on it without any widget.
#include "data/SummarySteps.h"

#include <array>
#include <cstdint>

// One row of the distribution table.
struct TClassRow {
    double Value = 0;           // class value (for samples: the observed value)
    std::int32_t Freq = 0;      // frequency; 0 and negative occur in read tables
    std::int32_t RankLow = 0;   // first rank held by the row's observations
    std::int32_t RankHigh = 0;  // last rank = cumulative frequency up to this row
};

struct TSummaryPoint {
    double Pos = 0;
    double Value = 0;
};

// Fields in the main window's order of declaration. All start at zero.
struct TTableState {
    // Rows[1..RowCount] are the table; Rows[0] is the sort's work row and the
    // base (RankHigh 0) of the cumulative count.
    std::array<TClassRow, 256> Rows{};
    std::uint8_t RowCount = 0;
    double ClassWidth = 0;  // 0: none chosen; otherwise its sign follows the order
    double ClassBase = 0;   // value on which one class is centred
    std::int32_t Total = 0;
    double Mean = 0;
    // 0: first row's value; 1: whisker end on row 1's side (row index, value);
    // 2..4: (m1, Q1), (m2, median), (m3, Q3); 5: whisker end on the last
    // row's side; 6: last row's value.
    std::array<TSummaryPoint, 7> Summary{};
    double PlotTo = 0;
    double PlotFrom = 0;
    bool Descending = false;
    std::uint8_t ColumnCount = 0;   // entries on the memo's first line
    std::uint8_t SampleColumn = 0;  // 0: the memo is a table; k: k-th entry is a sample
    bool Horizontal = false;
    bool FenceWhiskers = false;
    // Whether a value exactly on a fence is an outlier (the rule of textbooks
    // that call a value at or beyond a fence an outlier). Off, such a value is
    // inside and ends the whisker.
    bool OutliersOnFence = false;
    std::uint8_t Method = 0;  // quartile method 1..6
    // How the last summary found its numbers (for showing the working).
    TSummarySteps Steps{};
};
