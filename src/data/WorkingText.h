#pragma once
// The working of the summary, written out for a student: how n and the
// method give the quartile positions, which observations lie there and how
// their values give the quartiles, the interquartile range, the fences, the
// whisker ends and the values beyond them. Every number comes from the last
// summary (TTableState::Steps, Summary) as the figure uses it; here they are
// only put into words. Texts are UTF-8.
#include "data/ColumnReading.h"
#include "data/TableState.h"
#include "runtime/Decimal.h"

#include <string>
#include <vector>

// The quartile method as the working names it: "方式６".
std::string MethodName(std::uint8_t method);

// `column` is the report of the reading that filled the table: the working
// names the column by its heading and says which lines it skipped.
std::vector<std::string> WorkingLines(const TTableState& s, const TColumnReport& column = {});

// The steps of the working in the order it shows them. The lines of a
// step's sections, one section after the other, are WorkingLines.
enum class TWorkingStep : std::uint8_t {
    Column,         // the column's heading and the lines skipped as missing
    Unavailable,    // why nothing can be worked out (too few classes, no quartile)
    Count,          // n and the method's name
    Method,         // the method's rule in words
    Order,          // the order the ranks are counted in (and, descending, which position
                    // gives which quartile)
    Gap,            // the empty line between groups of steps
    Median,         // m2 and the median
    FirstQuartile,  // the lower quartile and its position (m1 ascending, m3 descending)
    ThirdQuartile,  // the upper quartile and its position (m3 ascending, m1 descending)
    Range,          // the interquartile range
    LowerFence,     // the lower fence (on row 1's side when ascending)
    UpperFence,     // the upper fence
    WhiskerEnds,    // the rule for the whisker ends and the two ends
    Outliers,       // the values beyond the whisker ends, on both sides
};

// One step: its lines and the table rows it rests on (ascending, without
// repeats): the rows of the observations a quartile is taken from; for the
// range and the fences those of Q1 and Q3; the rows of the whisker ends;
// for the outliers the rows of the whisker ends and of the values beyond.
struct TWorkingSection {
    TWorkingStep Step = TWorkingStep::Gap;
    std::vector<std::string> Lines;
    std::vector<int> Rows;
};

// How the working writes the data's values and what it works out from them.
enum class TWorkingNumbers : std::uint8_t {
    AsGrid,     // as the grid shows them: rounded half up at two decimals ("163.60")
    AsWritten,  // the exact decimals ("163.6", "41"), the rounded value beside
                // one of more decimals ("122.345（122.35）"): for data on paper
};

// A value as the working writes it.
std::string WorkingNumberText(const TDecimal& value, TWorkingNumbers numbers);

std::vector<TWorkingSection> WorkingSections(const TTableState& s, const TColumnReport& column = {},
                                             TWorkingNumbers numbers = TWorkingNumbers::AsGrid);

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
