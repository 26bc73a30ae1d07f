#pragma once
// The comparison's columns, each through the whole reading chain on a table
// of its own that takes the main table's settings.
#include "data/ColumnSummary.h"
#include "data/MemoHeading.h"

#include <cstdint>
#include <string>
#include <vector>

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
TColumnSummaries SummariseColumns(const std::vector<std::string>& lines, const TTableState& table, bool grouped,
                                  THeadingChoice heading = THeadingChoice::Detect);
