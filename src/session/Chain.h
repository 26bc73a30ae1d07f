#pragma once
// The reading chain: the one way from the memo's lines to a summarised
// table. Read a column into rows, regroup them into classes, sort and merge
// them, summarise them. A change enters the chain at the step it needs: the
// table's commands through the session, which tells its views between the
// steps, and the comparison for each of its columns (ColumnSummaries.h).
#include "data/ColumnReading.h"
#include "data/MemoHeading.h"
#include "data/TableState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The chain's two expected conditions, said in a one-line message box.
inline constexpr const char* kFewClassesMessage = "階級が３個以下しかありません";
inline constexpr const char* kNoQuartileMessage = "四分位数を求められません";

enum class TChainStep : std::uint8_t {
    Read,     // the table's column (SampleColumn) of the memo's lines into the rows
    Regroup,  // every row onto its class (only with a class width other than 0)
    Sort,     // the rows ordered and merged
    Summary,  // ranks, total, mean, quartiles and whisker ends by the method
};

// Told as the chain passes its steps. An error raised in a step ends the
// chain there; the table stays as far as it got (a failed reading leaves
// it as it was).
class TChainObserver {
public:
    virtual ~TChainObserver() = default;
    // The rows are read, in memo order; `report` says what was skipped.
    virtual void RowsRead(const TColumnReport& report) { (void)report; }
    // The summary is about to be computed from the sorted rows; false ends
    // the chain before it.
    virtual bool SummaryAhead(const TTableState& table)
    {
        (void)table;
        return true;
    }
};

struct TChainRun {
    TChainStep From = TChainStep::Read;
    // Regroup after reading (a run from Read only; a run from Regroup always regroups).
    bool Regroup = false;
    // Whether the memo's first line is a heading (the Read step).
    THeadingChoice Heading = THeadingChoice::Detect;
};

// Runs the chain on `table` from `run.From` to the summary and returns the
// summary's result, nothing when the observer ended the chain before it.
// `lines`: the memo's lines (read only by the Read step).
std::optional<TSummaryResult> RunChain(TTableState& table, const std::vector<std::string>& lines, TChainRun run,
                                       TChainObserver& observer);

// Whether the table has enough classes for a figure and quartiles.
inline bool HasFigureClasses(const TTableState& table) { return table.RowCount > 3; }
