#include "session/ColumnSummaries.h"

#include "data/LoadRows.h"
#include "data/MemoHeading.h"
#include "runtime/ColumnTitle.h"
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
        // A column that gave no number at all says so, as the table's
        // reading says it of a named column.
        column_.Reason = table.RowCount == 0 ? TovariError::NoNumberInColumn(column_.Name, column_.Column).Message()
                                             : kFewClassesMessage;
        return false;
    }

private:
    TColumnSummary& column_;
};

// Why a column's reading failed. The message of an error that arose on a
// line, and does not name it itself (an overflow), gains the column and the
// line: "国語列の 256行目で整数のオーバーフロー", "2列目の 3行目で …".
std::string ReadingReason(const TovariError& error, const std::string& name, int column)
{
    if (error.Line() == 0 || error.MessageNamesLine()) return error.Message();
    return ColumnSubject(name, column) + "の " + std::to_string(error.Line()) + "行目で" + error.Message();
}

// The column's name on the heading line (UTF-8), for a column whose
// reading failed before it reported one.
std::string HeadingName(const std::vector<std::string>& lines, std::uint8_t column, THeadingChoice heading)
{
    const std::vector<std::string> names = ColumnNames(lines, heading);
    return column >= 1 && column <= names.size() ? ReadingToUtf8(names[column - 1u]) : std::string();
}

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
        const std::optional<TSummaryResult> summary =
            RunChain(t, lines, {TChainStep::Read, grouped, heading}, observer);
        if (summary == TSummaryResult::NoQuartile) result.Reason = kNoQuartileMessage;
    } catch (const TovariError& e) {
        if (result.Name.empty()) result.Name = HeadingName(lines, column, heading);
        result.Reason = ReadingReason(e, result.Name, column);
    }
    return result;
}

TColumnSummaries SummariseColumns(const std::vector<std::string>& lines, const TTableState& table, bool grouped,
                                  THeadingChoice heading)
{
    TColumnSummaries result;
    result.ColumnCount = ColumnCountOf(lines, heading);
    // ColumnCount keeps the full number even when the cap shortens the list, so the two can
    // differ.
    const int shown = std::min(result.ColumnCount, kMaxComparedColumns);
    result.Columns.reserve(static_cast<std::size_t>(shown));
    // Starts at 1, since SampleColumn 0 stands for a distribution table.
    for (int k = 1; k <= shown; ++k)
        result.Columns.push_back(SummariseColumn(lines, static_cast<std::uint8_t>(k), table, grouped, heading));
    return result;
}
