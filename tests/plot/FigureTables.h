#pragma once
// Small tables for the figure tests.
#include "data/TableState.h"

#include <algorithm>
#include <vector>

struct RowSpec {
    double value;
    int freq;
};

// Seven classes with outliers on both sides: whiskers end at 3 and 8, the
// rows at 1 and 11 lie beyond them. Ten observations, mean 5.5, class width 1.
inline TTableState SmallTable(bool descending)
{
    std::vector<RowSpec> rows = {{1, 1}, {3, 1}, {4, 2}, {5, 2}, {7, 2}, {8, 1}, {11, 1}};
    if (descending) std::reverse(rows.begin(), rows.end());
    TTableState s;
    s.RowCount = static_cast<std::uint8_t>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        s.Rows[i + 1].Value = rows[i].value;
        s.Rows[i + 1].Freq = rows[i].freq;
    }
    s.Total = 10;
    s.Mean = 5.5;
    s.ClassWidth = descending ? -1 : 1;
    const double values[7] = {1, 3, 4, 5, 7, 8, 11};
    for (int k = 0; k < 7; ++k) s.Summary[k].Value = descending ? values[6 - k] : values[k];
    s.Summary[1].Pos = 2;
    s.Summary[5].Pos = 6;
    s.PlotFrom = s.Rows[1].Value - s.ClassWidth;
    s.PlotTo = s.Rows[s.RowCount].Value + s.ClassWidth;
    s.FenceWhiskers = true;
    s.Descending = descending;
    return s;
}

