// The truth engine of the reading questions on the largest case a problem
// has: 40 heights, 701 values on the grid. One count's extremes, a data set
// of a given sum, and a whole problem of each type set (its candidates
// judged, its count asked).
#include "practice/ProblemGenerator.h"
#include "practice/ReadingProblems.h"
#include "practice/ReadingTruth.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_ExtremesOfFortyHeights(benchmark::State& state)
{
    TPracticeRandom random(40, 1);
    const std::vector<std::int32_t> heights = DrawUnits(random, TDataKind::Heights, 40);
    const TReadingBox box = BoxOfUnits(heights, TDataKind::Heights, TPracticeLevel::HighSchool, {});
    for (auto _ : state) benchmark::DoNotOptimize(ExtremesOf(box, TQuantity::AtLeast, 1600));
}
BENCHMARK(BM_ExtremesOfFortyHeights)->Unit(benchmark::kMicrosecond);

// 「平均値は 165cmである」: a data set with that sum, by the sets of sums.
void BM_DataWithSumOfFortyHeights(benchmark::State& state)
{
    TPracticeRandom random(40, 1);
    const std::vector<std::int32_t> heights = DrawUnits(random, TDataKind::Heights, 40);
    const TReadingBox box = BoxOfUnits(heights, TDataKind::Heights, TPracticeLevel::HighSchool, {});
    for (auto _ : state) benchmark::DoNotOptimize(DataWithSum(box, 40 * 1650));
}
BENCHMARK(BM_DataWithSumOfFortyHeights)->Unit(benchmark::kMicrosecond);

void BM_ReadingProblem(benchmark::State& state)
{
    const auto type = static_cast<TReadingType>(state.range(0));
    int number = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadingProblemOf(type, number++ % 9999 + 1, TPracticeLevel::HighSchool, {}));
}
BENCHMARK(BM_ReadingProblem)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
