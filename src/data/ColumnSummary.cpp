/*
 * Turns memo columns into box summaries, each in a table of its own, so the caller's table lends
 * its settings and is not changed. A column passes through reading, optional regrouping, sorting
 * and summarising in that order, and an error there becomes its Reason. The several-column form
 * repeats this for columns 1 upwards.
 */
#include "data/ColumnSummary.h"

#include "data/Classes.h"
#include "data/LoadRows.h"
#include "data/SortTable.h"
#include "data/Summary.h"
#include "runtime/Cp932.h"
#include "runtime/TovariError.h"

#include <algorithm>

namespace {

const char* const kFewClasses = "階級が３個以下しかありません";
const char* const kNoQuartile = "四分位点を求められません";

}  // namespace

TColumnSummary SummariseColumn(const std::vector<std::string>& lines, std::uint8_t column, const TTableState& table,
                               bool grouped, THeadingChoice heading)
{
    TColumnSummary result;
    result.Column = column;
    TTableState& t = result.Table;
    t.SampleColumn = column;
    t.ClassWidth = table.ClassWidth;
    t.ClassBase = table.ClassBase;
    t.Descending = table.Descending;
    t.Method = table.Method;
    t.FenceWhiskers = table.FenceWhiskers;
    t.Horizontal = table.Horizontal;
    // A failing column reports its error in place of its box, so that the
    // other columns still draw.
    try {
        const TColumnReport report = ReadRows(lines, t, heading);
        // Taken before regrouping, which can change RowCount from observations to classes. If
        // ReadRows throws, Count stays -1.
        result.Count = t.RowCount;
        result.Name = Cp932ToUtf8(report.Heading);
        result.Missing = report.SkippedCount();
        if (grouped && t.ClassWidth != 0) MoveToClasses(t);
        SortRows(t);
        // Tested after regrouping: 40 observations that fall into 3 classes are refused, yet Count
        // still says 40.
        if (t.RowCount <= 3) {
            result.Reason = kFewClasses;
            return result;
        }
        if (ComputeSummaryOf(t) == TSummaryResult::NoQuartile) result.Reason = kNoQuartile;
    } catch (const TovariError& e) {
        result.Reason = e.Message();
    }
    return result;
}

TColumnSummaries SummariseColumns(const std::vector<std::string>& lines, const TTableState& table, bool grouped,
                                  THeadingChoice heading)
{
    TColumnSummaries result;
    // Outside any try, so an error in counting reaches the caller. With 25 columns, ColumnCount is
    // 25 and Columns holds 20.
    result.ColumnCount = ColumnCountOf(lines, heading);
    const int shown = std::min(result.ColumnCount, kMaxComparedColumns);
    result.Columns.reserve(static_cast<std::size_t>(shown));
    for (int k = 1; k <= shown; ++k)
        result.Columns.push_back(SummariseColumn(lines, static_cast<std::uint8_t>(k), table, grouped, heading));
    return result;
}
