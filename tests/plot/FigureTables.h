#pragma once
// Small tables for the figure tests.
#include "data/TableState.h"
#include "runtime/Decimal.h"

#include <algorithm>
#include <vector>

struct RowSpec {
    double value;
    int freq;
};

// Rows 1.. of `s` hold `rows`, and RowCount their number.
inline void FillRows(TTableState& s, const std::vector<RowSpec>& rows)
{
    s.RowCount = static_cast<std::uint8_t>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        s.Rows[i + 1].Value = rows[i].value;
        s.Rows[i + 1].Freq = rows[i].freq;
    }
}

// The seven points' values of a summary given outright, their exact values
// with them as a computed summary holds both.
inline void SetSummaryValues(TTableState& s, const double (&values)[7])
{
    for (std::size_t k = 0; k < 7; ++k) {
        s.Summary[k].Value = values[k];
        s.ExactSummary[k] = DecimalOfDouble(values[k]);
    }
}

// Seven classes with outliers on both sides: whiskers end at 3 and 8, the
// rows at 1 and 11 lie beyond them. Ten observations, mean 5.5, class width 1.
inline TTableState SmallTable(bool descending)
{
    std::vector<RowSpec> rows = {{1, 1}, {3, 1}, {4, 2}, {5, 2}, {7, 2}, {8, 1}, {11, 1}};
    if (descending) std::reverse(rows.begin(), rows.end());
    TTableState s;
    FillRows(s, rows);
    s.Total = 10;
    s.Mean = 5.5;
    s.ClassWidth = descending ? -1 : 1;
    const double values[7] = {1, 3, 4, 5, 7, 8, 11};
    const double reversed[7] = {11, 8, 7, 5, 4, 3, 1};
    SetSummaryValues(s, descending ? reversed : values);
    s.Summary[1].Pos = 2;
    s.Summary[5].Pos = 6;
    s.PlotFrom = s.Rows[1].Value - s.ClassWidth;
    s.PlotTo = s.Rows[s.RowCount].Value + s.ClassWidth;
    s.FenceWhiskers = true;
    s.Descending = descending;
    return s;
}
