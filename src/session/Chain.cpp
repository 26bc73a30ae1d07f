/*
 * Enters the switch at run.From and falls through the later steps; the observer is told after the
 * reading and asked before the summary.
 */
#include "session/Chain.h"

#include "data/Classes.h"
#include "data/LoadRows.h"
#include "data/SortTable.h"
#include "data/Summary.h"

std::optional<TSummaryResult> RunChain(TTableState& table, const std::vector<std::string>& lines, TChainRun run,
                                       TChainObserver& observer)
{
    switch (run.From) {
    case TChainStep::Read:
        observer.RowsRead(ReadRows(lines, table, run.Heading));
        // Only a run from Read tests the width; one that starts at Regroup reaches MoveToClasses
        // whatever ClassWidth is.
        if (!run.Regroup || table.ClassWidth == 0) {
            SortRows(table);
            break;
        }
        [[fallthrough]];
    case TChainStep::Regroup: MoveToClasses(table); [[fallthrough]];
    case TChainStep::Sort: SortRows(table); break;
    case TChainStep::Summary: break;
    }
    if (!observer.SummaryAhead(table)) return std::nullopt;
    return ComputeSummaryOf(table);
}
