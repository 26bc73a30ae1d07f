#include "data/Summary.h"

#include "data/QuartileMethods.h"
#include "runtime/Checked.h"
#include "runtime/Extended.h"

namespace {

constexpr std::int32_t One = 1;

// Ranks of every row, Total and Mean. Always current, whatever follows.
void ComputeRanksTotalMean(TTableState& s)
{
    auto& rows = s.Rows;
    rows[0].RankHigh = 0;  // base of the cumulative count: row 1 starts at rank 1
    s.Total = 0;
    s.Mean = 0;
    for (int r = 1; r <= s.RowCount; ++r) {
        const std::int32_t before = rows[r - 1].RankHigh;
        rows[r].RankLow = CheckedAdd(before, One);
        rows[r].RankHigh = CheckedAdd(before, rows[r].Freq);
        s.Total = CheckedAdd(s.Total, rows[r].Freq);
        s.Mean = StoreDouble(s.Mean + static_cast<Extended>(rows[r].Freq) * rows[r].Value);
    }
    s.Mean = StoreDouble(Divide(s.Mean, s.Total));
}

// Forward search for the row holding `rank`, starting at row j. j never goes
// past RowCount: the rows beyond hold leftovers, not data.
bool SeekRank(const TTableState& s, std::int32_t rank, int& j)
{
    while (rank < s.Rows[j].RankLow || rank > s.Rows[j].RankHigh) {
        if (j >= s.RowCount) return false;
        ++j;
    }
    return true;
}

}  // namespace

double DefaultPlotFrom(const TTableState& s)
{
    return StoreDouble(static_cast<Extended>(s.Rows[1].Value) - SignedClassWidth(s));
}

double DefaultPlotTo(const TTableState& s)
{
    return StoreDouble(static_cast<Extended>(s.Rows[s.RowCount].Value) + SignedClassWidth(s));
}

TSummaryResult ComputeSummaryOf(TTableState& s)
{
    TSummarySteps& steps = s.Steps;
    steps.Result = TSummaryResult::Stopped;  // until a return says otherwise
    steps.Method = s.Method;
    steps.OutliersOnFence = s.OutliersOnFence;
    ComputeRanksTotalMean(s);
    if (s.RowCount <= 3) return steps.Result = TSummaryResult::FewRows;

    const auto& rows = s.Rows;
    const int last = s.RowCount;

    // Worked on a copy so that a table without quartiles leaves the summary
    // and the drawn range of the last computation in place.
    auto summary = s.Summary;
    summary[SummarySlot::FirstEnd].Value = rows[1].Value;
    summary[SummarySlot::LastEnd].Value = rows[last].Value;
    const double plotFrom = DefaultPlotFrom(s);
    const double plotTo = DefaultPlotTo(s);

    const std::int32_t n = s.Total;
    const std::int32_t nPlusOne = CheckedAdd(n, One);
    const double m2 = StoreDouble(static_cast<Extended>(nPlusOne) / 2);
    // An unknown method keeps the position of the last computation.
    const TQuartileMethod* method = QuartileMethodOf(s.Method);
    steps.M1Term = 0;  // for an unknown method
    const double m1 = method ? method->FirstPosition(n, m2, steps.M1Term) : summary[SummarySlot::Q1].Pos;
    const double m3 = StoreDouble(static_cast<Extended>(nPlusOne) - m1);
    summary[SummarySlot::Q1].Pos = m1;
    summary[SummarySlot::Median].Pos = m2;
    summary[SummarySlot::Q3].Pos = m3;

    // j only moves forward: the three searches together walk the rows once.
    int j = 1;
    for (int q = 2; q <= 4; ++q) {
        TQuartileStep& step = steps.Quartiles[q - 2];
        const Extended p = summary[q].Pos;
        const std::int32_t floorRank = FloorInt32(p);
        const std::int32_t ceilRank = CeilInt32(p);
        step = {summary[q].Pos, floorRank, ceilRank};
        if (!SeekRank(s, floorRank, j)) return steps.Result = TSummaryResult::NoQuartile;
        step.FloorRow = static_cast<std::uint8_t>(j);
        step.FloorValue = rows[j].Value;
        const Extended xF = rows[j].Value;
        if (!SeekRank(s, ceilRank, j)) return steps.Result = TSummaryResult::NoQuartile;
        step.CeilRow = static_cast<std::uint8_t>(j);
        step.CeilValue = rows[j].Value;
        const Extended xC = rows[j].Value;
        if (method && method->Interpolates) {
            const Extended wF = ceilRank - p;
            const Extended wC = p + 1 - ceilRank;
            // Both lie in 0..1 and are exact: no rounding or check needed.
            step.FloorWeight = static_cast<double>(wF);
            step.CeilWeight = static_cast<double>(wC);
            summary[q].Value = StoreDouble(wF * xF + wC * xC);
        } else {
            summary[q].Value = StoreDouble((xF + xC) / 2);
        }
    }

    const Extended q1 = summary[SummarySlot::Q1].Value;
    const Extended q3 = summary[SummarySlot::Q3].Value;
    // In descending order the fence on row 1's side is the upper one, hence
    // the comparisons against Descending. A value exactly on a fence is
    // inside and ends the whisker, unless OutliersOnFence puts it beyond; a
    // fence that falls on its quartile (an interquartile range of 0) is the
    // box's own edge, and a value of the box is never an outlier.
    const double firstFence = StoreDouble(q1 - (q3 - q1) * 1.5);
    steps.FirstFence = firstFence;
    const bool beyondOnFirst = s.OutliersOnFence && firstFence != summary[SummarySlot::Q1].Value;
    auto beyondFirst = [&](double v) { return v == firstFence ? beyondOnFirst : (firstFence < v) == s.Descending; };
    j = 1;
    while (j < last && beyondFirst(rows[j].Value)) ++j;
    summary[SummarySlot::FirstWhisker] = {static_cast<double>(j), rows[j].Value};

    const double lastFence = StoreDouble(q3 + (q3 - q1) * 1.5);
    steps.LastFence = lastFence;
    const bool beyondOnLast = s.OutliersOnFence && lastFence != summary[SummarySlot::Q3].Value;
    auto beyondLast = [&](double v) { return v == lastFence ? beyondOnLast : (lastFence > v) == s.Descending; };
    j = last;
    while (j > 1 && beyondLast(rows[j].Value)) --j;
    summary[SummarySlot::LastWhisker] = {static_cast<double>(j), rows[j].Value};
    // For the working only. An IQR beyond the double range would have made
    // the fences raise, so it fits and needs no check of its own.
    steps.Iqr = static_cast<double>(q3 - q1);

    s.Summary = summary;
    s.PlotFrom = plotFrom;
    s.PlotTo = plotTo;
    return steps.Result = TSummaryResult::Done;
}
