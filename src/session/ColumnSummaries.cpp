#include "session/ColumnSummaries.h"

#include "data/LoadRows.h"
#include "runtime/ReadingBytes.h"
#include "runtime/TovariError.h"
#include "session/Chain.h"

#include <algorithm>

namespace {

// Keeps what the reading reported and ends the chain before the summary of
// a column with too few classes.
class TColumnObserver : public TChainObserver {
public:
    explicit TColumnObserver(TColumnSummary& column) : column_(column) {}

    void RowsRead(const TColumnReport& report) override
    {
        column_.Count = column_.Table.RowCount;
        column_.Name = ReadingToUtf8(report.Heading);
        column_.Missing = report.SkippedCount();
    }

    bool SummaryAhead(const TTableState& table) override
    {
        if (HasFigureClasses(table)) return true;
        column_.Reason = kFewClassesMessage;
        return false;
    }

private:
    TColumnSummary& column_;
};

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
    t.OutliersOnFence = table.OutliersOnFence;
    t.Horizontal = table.Horizontal;
    // A failing column reports its error in place of its box, so that the
    // other columns still draw.
    try {
        TColumnObserver observer(result);
        const std::optional<TSummaryResult> summary = RunChain(t, lines, {TChainStep::Read, grouped, heading}, observer);
        if (summary == TSummaryResult::NoQuartile) result.Reason = kNoQuartileMessage;
    } catch (const TovariError& e) {
        result.Reason = e.Message();
    }
    return result;
}

TColumnSummaries SummariseColumns(const std::vector<std::string>& lines, const TTableState& table, bool grouped,
                                  THeadingChoice heading)
{
    TColumnSummaries result;
    result.ColumnCount = ColumnCountOf(lines, heading);
    const int shown = std::min(result.ColumnCount, kMaxComparedColumns);
    result.Columns.reserve(static_cast<std::size_t>(shown));
    for (int k = 1; k <= shown; ++k)
        result.Columns.push_back(SummariseColumn(lines, static_cast<std::uint8_t>(k), table, grouped, heading));
    return result;
}
