#pragma once
// One sample column of the memo read, grouped and summarised on its own,
// through the very steps that fill the table: the sample reader, the class
// regrouping, the sort and the summary.
#include "data/MemoHeading.h"
#include "data/TableState.h"

#include <cstdint>
#include <string>
#include <vector>

// The most columns that are compared side by side.
inline constexpr int kMaxComparedColumns = 20;

struct TColumnSummary {
    std::uint8_t Column = 0;  // 1-based column of the memo
    std::int32_t Count = -1;  // observations read; -1 when the reading failed
    std::string Name;         // the column's name on the heading line (UTF-8), else empty
    std::size_t Missing = 0;  // lines skipped as missing values
    // The column's own table, summary and default drawn range; the summary
    // is valid only when Reason is empty.
    TTableState Table;
    std::string Reason;  // why the column has no box (UTF-8); empty when summarised

    bool Summarised() const { return Reason.empty(); }
};

// Reads column `column` of `lines` as the sample reader does, regroups it by
// the table's class width and class value when `grouped`, sorts it in the
// table's order and summarises it by the table's quartile method. A column
// that cannot be summarised (three classes or fewer, no quartile, a reading
// error) gets the reason in place of an error. `heading` decides the
// heading line as for ReadRows.
TColumnSummary SummariseColumn(const std::vector<std::string>& lines, std::uint8_t column, const TTableState& table,
                               bool grouped, THeadingChoice heading = THeadingChoice::Detect);

// Every sample column that the data-kind panel offers for `lines` (at most
// kMaxComparedColumns of them), each summarised as above. Raises only the
// errors of counting the columns.
struct TColumnSummaries {
    int ColumnCount = 0;  // columns the memo offers, also those not summarised
    std::vector<TColumnSummary> Columns;
};
TColumnSummaries SummariseColumns(const std::vector<std::string>& lines, const TTableState& table, bool grouped,
                                  THeadingChoice heading = THeadingChoice::Detect);
