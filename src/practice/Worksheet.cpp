#include "practice/Worksheet.h"

#include "data/WorkingText.h"
#include "practice/ProblemGenerator.h"
#include "runtime/TovariError.h"

namespace {

std::vector<std::string> InstructionsOf(const TWorksheetSetting& setting)
{
    return {
        "次のデータについて，下の欄の値を求めましょう。計算方式は" + MethodName(setting.Practice.Method) + "です。",
        FenceRuleSentence(setting.Practice.OutliersOnFence),
        setting.Sorted ? "データは小さい順に並べてあります。" : "データを小さい順に並べてから求めましょう。",
        "外れ値がないときは「なし」と書きましょう。",
    };
}

}  // namespace

std::string FenceRuleSentence(bool outliersOnFence)
{
    return outliersOnFence ? "境界ちょうどの値は外れ値とします。" : "境界ちょうどの値は外れ値とせず，ひげの内側とします。";
}

TWorksheet MakeWorksheet(const std::vector<int>& numbers, const TWorksheetSetting& setting)
{
    if (numbers.empty() || numbers.size() > static_cast<std::size_t>(kMostWorksheetProblems)) throw TovariError::RangeCheck();
    TWorksheet sheet;
    sheet.Heading = "箱ひげ図の練習";
    sheet.NameLine = "　　年　　組　　番　名前";
    sheet.Instructions = InstructionsOf(setting);
    for (const TAnswerItem item : kAnswerItems) sheet.AnswerLabels[IndexOf(item)] = AnswerLabel(item);
    sheet.KeyHeading = "箱ひげ図の練習　解答";
    for (const int number : numbers) {
        const TPracticeProblem problem = ProblemOf(number);
        sheet.Problems.push_back({number, ProblemTitle(problem), ProblemCaption(problem), ValueTexts(problem, setting.Sorted)});
        const TPracticeSolution solution = SolveProblem(problem, setting.Practice);
        sheet.Key.push_back({ProblemTitle(problem), ProblemCaption(problem), ValueTexts(problem, true),
                             RightAnswerTexts(solution), WorkingLines(solution.Table)});
    }
    return sheet;
}
