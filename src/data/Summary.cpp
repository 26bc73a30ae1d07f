#include "data/Summary.h"

#include "data/QuartileMethods.h"
#include "data/RowValue.h"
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
    auto exactSummary = s.ExactSummary;
    summary[SummarySlot::FirstEnd].Value = rows[1].Value;
    summary[SummarySlot::LastEnd].Value = rows[last].Value;
    exactSummary[SummarySlot::FirstEnd] = ExactValueOf(rows[1]);
    exactSummary[SummarySlot::LastEnd] = ExactValueOf(rows[last]);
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
        TDecimal& exact = exactSummary[static_cast<std::size_t>(q)];
        const bool oneRow = step.FloorRow == step.CeilRow;
        if (method && method->Interpolates) {
            const Extended wF = ceilRank - p;
            const Extended wC = p + 1 - ceilRank;
            // Both lie in 0..1 and are exact: no rounding or check needed.
            step.FloorWeight = static_cast<double>(wF);
            step.CeilWeight = static_cast<double>(wC);
            summary[q].Value = StoreDouble(wF * xF + wC * xC);
            // The weights are quarters: (a xF + b xC) / 4 with whole a, b.
            const std::int64_t quartersF = 4 * std::int64_t{ceilRank} - static_cast<std::int64_t>(4 * summary[q].Pos);
            exact = oneRow ? ExactValueOf(rows[j])
                           : Quarter(Add(MultiplySmall(ExactValueOf(rows[step.FloorRow]), quartersF),
                                         MultiplySmall(ExactValueOf(rows[j]), 4 - quartersF)));
        } else {
            summary[q].Value = StoreDouble((xF + xC) / 2);
            exact =
                oneRow ? ExactValueOf(rows[j]) : Half(Add(ExactValueOf(rows[step.FloorRow]), ExactValueOf(rows[j])));
        }
    }

    const Extended q1 = summary[SummarySlot::Q1].Value;
    const Extended q3 = summary[SummarySlot::Q3].Value;
    const double firstFence = StoreDouble(q1 - (q3 - q1) * 1.5);
    const double lastFence = StoreDouble(q3 + (q3 - q1) * 1.5);
    steps.FirstFence = firstFence;
    steps.LastFence = lastFence;
    // An IQR beyond the double range would have made the fences raise the
    // overflow error, so it fits and needs no check of its own.
    steps.Iqr = static_cast<double>(q3 - q1);

    // The decisions are exact: a value on a fence is on it as a student
    // works it out.
    const TDecimal& exactQ1 = exactSummary[SummarySlot::Q1];
    const TDecimal& exactQ3 = exactSummary[SummarySlot::Q3];
    steps.ExactIqr = Subtract(exactQ3, exactQ1);
    const TDecimal spread = OneAndAHalf(steps.ExactIqr);
    steps.ExactFirstFence = Subtract(exactQ1, spread);
    steps.ExactLastFence = Add(exactQ3, spread);

    // In descending order the fence on row 1's side is the upper one, hence
    // the comparisons against Descending. A value exactly on a fence is
    // inside and ends the whisker, unless OutliersOnFence puts it beyond; a
    // fence that falls on its quartile (an interquartile range of 0) is the
    // box's own edge, and a value of the box is never an outlier.
    const bool onFenceBeyond = s.OutliersOnFence && !steps.ExactIqr.IsZero();
    auto beyond = [&](const TClassRow& row, const TDecimal& fence, bool farSideIsAbove) {
        const int order = Compare(ExactValueOf(row), fence);
        return order == 0 ? onFenceBeyond : (order > 0) == farSideIsAbove;
    };
    j = 1;
    while (j < last && beyond(rows[j], steps.ExactFirstFence, s.Descending)) ++j;
    summary[SummarySlot::FirstWhisker] = {static_cast<double>(j), rows[j].Value};
    exactSummary[SummarySlot::FirstWhisker] = ExactValueOf(rows[j]);
    j = last;
    while (j > 1 && beyond(rows[j], steps.ExactLastFence, !s.Descending)) --j;
    summary[SummarySlot::LastWhisker] = {static_cast<double>(j), rows[j].Value};
    exactSummary[SummarySlot::LastWhisker] = ExactValueOf(rows[j]);

    s.Summary = summary;
    s.ExactSummary = exactSummary;
    s.PlotFrom = plotFrom;
    s.PlotTo = plotTo;
    return steps.Result = TSummaryResult::Done;
}
