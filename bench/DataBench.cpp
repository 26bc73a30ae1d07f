// The plain data code: reading the memo, sorting, the summary, grid texts.
#include "BenchData.h"

#include "data/LoadRows.h"
#include "data/SortTable.h"
#include "data/Summary.h"
#include "data/TableText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using MemoSource = std::string (*)();

// MemoLines + ReadRows: what LoadData does before anything is shown.
void BM_ReadMemo(benchmark::State& state, MemoSource source)
{
    const std::string memo = source();
    TTableState s = ReadAsSamples(memo);
    for (auto _ : state) {
        ReadRows(MemoLines(memo), s);
        benchmark::DoNotOptimize(s);
    }
    state.counters["rows"] = s.RowCount;
}
BENCHMARK_CAPTURE(BM_ReadMemo, worst255, &WorstOrderMemo);
BENCHMARK_CAPTURE(BM_ReadMemo, builtin47, &BuiltInMemo);

// SortRows + ComputeSummaryOf on the table as read. Each round starts from a
// copy of the unsorted table (about 6 KB, a few hundred nanoseconds at most).
void BM_SortAndSummary(benchmark::State& state, MemoSource source)
{
    const TTableState unsorted = ReadAsSamples(source());
    TTableState s = unsorted;
    for (auto _ : state) {
        s = unsorted;
        SortRows(s);
        if (ComputeSummaryOf(s) != TSummaryResult::Done) {
            state.SkipWithError("summary not computed");
            break;
        }
        benchmark::DoNotOptimize(s);
    }
    state.counters["rows"] = s.RowCount;
}
BENCHMARK_CAPTURE(BM_SortAndSummary, worst255, &WorstOrderMemo);
BENCHMARK_CAPTURE(BM_SortAndSummary, builtin47, &BuiltInMemo);

// The two halves of the above on their own, 255 rows in the worst order.
void BM_SortRowsOnly(benchmark::State& state)
{
    const TTableState unsorted = ReadAsSamples(WorstOrderMemo());
    TTableState s = unsorted;
    for (auto _ : state) {
        s = unsorted;
        SortRows(s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_SortRowsOnly);

void BM_SummaryOnly(benchmark::State& state)
{
    TTableState s = ReadAsSamples(WorstOrderMemo());
    SortRows(s);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeSummaryOf(s));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SummaryOnly);

// The computation behind one LoadData, without widgets and texts: memo
// lines, rows, sort and summary.
void BM_ComputationalChain(benchmark::State& state, MemoSource source)
{
    const std::string memo = source();
    TTableState s = ReadAsSamples(memo);
    for (auto _ : state) {
        ReadRows(MemoLines(memo), s);
        SortRows(s);
        if (ComputeSummaryOf(s) != TSummaryResult::Done) {
            state.SkipWithError("summary not computed");
            break;
        }
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK_CAPTURE(BM_ComputationalChain, worst255, &WorstOrderMemo);
BENCHMARK_CAPTURE(BM_ComputationalChain, builtin47, &BuiltInMemo);

// The grid texts of one LoadData: every row at stage 2 (as read) and at
// stage 3 (sorted, with ranks); 255 pairwise different rows.
void BM_RowTexts255(benchmark::State& state)
{
    TTableState s = ReadAsSamples(WorstOrderMemo());
    TTableState sorted = s;
    SortRows(sorted);
    ComputeSummaryOf(sorted);
    for (auto _ : state) {
        for (int r = 1; r <= s.RowCount; ++r) benchmark::DoNotOptimize(RowTexts(s.Rows[r], 0, 2));
        for (int r = 1; r <= sorted.RowCount; ++r) benchmark::DoNotOptimize(RowTexts(sorted.Rows[r], sorted.Total, 3));
    }
}
BENCHMARK(BM_RowTexts255)->Unit(benchmark::kMicrosecond);

}  // namespace
