#pragma once
// The comparison of columns: each sample column of the memo read, grouped
// and summarised on its own (session/ColumnSummaries.h runs the reading
// chain for each), as the figure draws them side by side.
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

// Every sample column that the data-kind panel offers (at most
// kMaxComparedColumns of them).
struct TColumnSummaries {
    int ColumnCount = 0;  // columns the memo offers, also those not summarised
    std::vector<TColumnSummary> Columns;
};
