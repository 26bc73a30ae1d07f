// The comparison of columns: the memo's text to the drawn canvas.
#include "data/LoadRows.h"
#include "figure/Comparison.h"
#include "plot/MyImage.h"
#include "session/ColumnSummaries.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

namespace {

// 255 lines of 10 sample columns, each column its own spread of values with
// one decimal, entries separated by a blank.
std::string TenColumnMemo()
{
    std::mt19937 random(13);
    std::string memo;
    for (int line = 0; line < 255; ++line) {
        for (int column = 0; column < 10; ++column) {
            std::normal_distribution<double> spread(100.0 + 10 * column, 5.0 + column);
            char entry[32];
            std::snprintf(entry, sizeof entry, "%s%.1f", column ? " " : "", spread(random));
            memo += entry;
        }
        memo += "\r\n";
    }
    return memo;
}

void BM_Comparison10x255(benchmark::State& state)
{
    const std::string memo = TenColumnMemo();
    TTableState table;
    table.Method = 6;
    table.FenceWhiskers = true;
    table.SampleColumn = 1;
    // The figure area of the window at start.
    TMyImage image(nullptr, QRect(0, 0, 595, 615));
    for (auto _ : state) {
        const TColumnSummaries columns = SummariseColumns(MemoLines(memo), table, false);
        const TComparisonLayout boxes = DrawComparisonOn(image, columns, table);
        if (boxes.size() != 10) state.SkipWithError("not every column was drawn");
        benchmark::DoNotOptimize(image.Canvas().constBits());
    }
}
BENCHMARK(BM_Comparison10x255)->Unit(benchmark::kMillisecond);

}  // namespace
