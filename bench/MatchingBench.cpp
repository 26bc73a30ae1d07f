// ヒストグラムと箱ひげ図: a problem drawn again until every two sets stand
// apart, over the numbers in turn; and the worksheet of six questions of
// each type laid out on its pages.
#include "practice/MatchingProblem.h"
#include "practice/Worksheet.h"
#include "practice/WorksheetLayout.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MatchingProblem(benchmark::State& state)
{
    int number = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MatchingProblemOf(number++ % 9999 + 1, TPracticeLevel::HighSchool, {}));
}
BENCHMARK(BM_MatchingProblem)->Unit(benchmark::kMicrosecond);

void BM_QuestionSheetPages(benchmark::State& state)
{
    const std::vector<TSheetQuestion> types(std::begin(kSheetQuestions), std::end(kSheetQuestions));
    for (auto _ : state) {
        const TWorksheet sheet = MakeWorksheet({}, SheetQuestionPicks(types, 1, 6), TPracticeLevel::HighSchool, {});
        benchmark::DoNotOptimize(WorksheetPrintPages(sheet, TWorksheetParts::ProblemsAndKey));
    }
}
BENCHMARK(BM_QuestionSheetPages)->Unit(benchmark::kMillisecond);

}  // namespace
