#pragma once
// The working of the summary, written out for a student: how n and the
// method give the quartile positions, which observations lie there and how
// their values give the quartiles, the interquartile range, the fences, the
// whisker ends and the values beyond them. Every number comes from the last
// summary (TTableState::Steps, Summary) as the figure uses it; here they are
// only put into words. Texts are UTF-8.
#include "data/ColumnReading.h"
#include "data/TableState.h"

#include <string>
#include <vector>

// `column` is the report of the reading that filled the table: the working
// names the column by its heading and says which lines it skipped.
std::vector<std::string> WorkingLines(const TTableState& s, const TColumnReport& column = {});

// The table rows the working points at: those holding the observations on
// either side of each quartile position, and the rows of the two whisker
// ends as the figure draws them (the fenced ends, or the first and last row
// when the whiskers reach the extremes). Each list ascending, without
// repeats; both empty when there is no summary to show.
struct TWorkingRows {
    std::vector<int> Quartiles;
    std::vector<int> WhiskerEnds;
};

TWorkingRows WorkingRowsOf(const TTableState& s);
