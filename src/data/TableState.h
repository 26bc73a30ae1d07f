#pragma once
// The state of the distribution table and its summary, as the session holds
// it. Plain data: the reading, sorting, summary and regrouping code works on
// it without any widget.
#include "data/Reader.h"
#include "data/SummarySteps.h"

#include <array>
#include <cstddef>
#include <cstdint>

// One row of the distribution table.
struct TClassRow {
    double Value = 0;           // class value (for samples: the observed value)
    std::int32_t Freq = 0;      // frequency; 0 and negative occur in read tables
    std::int32_t RankLow = 0;   // first rank held by the row's observations
    std::int32_t RankHigh = 0;  // last rank = cumulative frequency up to this row
    // The class value as a decimal, ExactSignificand x 10^ExactExponent: what
    // was written, or base + k x width after a regrouping. Read it through
    // ExactValueOf (data/RowValue.h); kExactFromValue (data/Reader.h): none
    // kept.
    std::int32_t ExactExponent = kExactFromValue;
    std::int64_t ExactSignificand = 0;
};

// The points of TTableState::Summary, in the table's order. A whisker end's
// Pos is its row index; a quartile's Pos is its rank position m1, m2 or m3.
namespace SummarySlot {
enum : std::size_t {
    FirstEnd,      // the first row's value
    FirstWhisker,  // the whisker end on row 1's side
    Q1,            // (m1, the first quartile)
    Median,        // (m2, the median)
    Q3,            // (m3, the third quartile)
    LastWhisker,   // the whisker end on the last row's side
    LastEnd,       // the last row's value
};
}  // namespace SummarySlot

struct TSummaryPoint {
    double Pos = 0;
    double Value = 0;
};

// The table and its settings, as the session holds them. All start at zero.
struct TTableState {
    // Rows[1..RowCount] are the table; Rows[0] is the sort's work row and the
    // base (RankHigh 0) of the cumulative count.
    std::array<TClassRow, 256> Rows{};
    std::uint8_t RowCount = 0;
    // The class width, 0 while none is chosen. Its size only: the order is
    // Descending's, and SignedClassWidth gives the width with its sign.
    double ClassWidth = 0;
    double ClassBase = 0;  // value on which one class is centred
    // Whether the rows are classes the values were moved onto (MoveToClasses)
    // since they were last read; a width chosen alone regroups nothing.
    bool Regrouped = false;
    std::int32_t Total = 0;
    double Mean = 0;
    // The seven points of the summary, named by SummarySlot.
    std::array<TSummaryPoint, 7> Summary{};
    // The exact value of each point of Summary, from the rows' exact values
    // (data/RowValue.h): what every text shows and what the whisker ends are
    // decided on. Summary's doubles serve the figure's geometry.
    std::array<TDecimal, 7> ExactSummary{};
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
    std::uint8_t Method = 0;  // the quartile method, a number of QuartileMethods
    // How the last summary found its numbers (for showing the working).
    TSummarySteps Steps{};
};

// Whether the rows are values as read (a sample not regrouped: each row one
// value and how often it occurs) rather than the classes of a table.
inline bool HoldsValuesAsRead(const TTableState& s) { return s.SampleColumn > 0 && !s.Regrouped; }

// The class width with the order's sign, negative in descending order, as
// the drawn range, the bars and the range's check take it.
inline double SignedClassWidth(const TTableState& s)
{
    const double width = s.ClassWidth < 0 ? -s.ClassWidth : s.ClassWidth;
    return s.Descending && width != 0 ? -width : width;
}
