/*
 * Builds the content of a worksheet and its key as texts and plain numbers, with no places on the
 * paper. A request of problem numbers, question picks or both has its counts checked first; then
 * each number becomes a problem, is solved once and is written twice, as data for the student and
 * as answers, working and box plot for the key. The questions come last and bring their own key.
 * Problems and Key grow in the same loop, so one index means the same problem in both.
 */
#include "practice/Worksheet.h"

#include "data/BoxParts.h"
#include "data/WorkingText.h"
#include "practice/ItemWorking.h"
#include "practice/KeyWorking.h"
#include "practice/MethodWords.h"
#include "practice/ProblemGenerator.h"
#include "runtime/TovariError.h"

#include <algorithm>
#include <utility>

namespace {

// The 中学 branch returns early with all the range formulas and no fences; otherwise the first range
// formula stands alone and the fence formulas carry on from it.
std::vector<std::string> InstructionsOf(const TWorksheetSetting& setting)
{
    std::vector<std::string> lines{
        "次のデータについて，下の欄の値を求め，数直線の上に箱ひげ図をかきましょう。",
        setting.Sorted ? "データは小さい順に並べてあります。" : "データを小さい順に並べてから求めましょう。",
        "求め方（" + MethodName(setting.Practice.Method) + "）",
    };
    for (const std::string& line : MethodRuleWords(setting.Practice.Method)) lines.push_back("・" + line);
    const std::vector<std::string> ranges = RangeFormulaWords();
    if (setting.Practice.Level == TPracticeLevel::JuniorHigh) {
        // No fences: the whiskers reach the data's ends, and nothing is an 外れ値.
        for (const std::string& line : ranges) lines.push_back("・" + line);
        lines.push_back("・" + WhiskerRuleWords(TPracticeLevel::JuniorHigh));
        lines.push_back("・" + RoundingWords());
        return lines;
    }
    lines.push_back("・" + ranges.front());
    // The insertion below goes in at begin() + 1, so FenceFormulaWords has to give at least one
    // line, and the 四分位範囲 has to be its first.
    std::vector<std::string> fences = FenceFormulaWords(setting.Practice.OutliersOnFence);
    // 四分位偏差 right after the 四分位範囲 it halves.
    fences.insert(fences.begin() + 1, QuartileDeviationWords());
    for (const std::string& line : fences) lines.push_back("・" + line);
    lines.push_back("・" + RoundingWords() + "外れ値がないときは「なし」と書きましょう。");
    return lines;
}

// The key's working: the summary's, as KeyWorkingLines writes it, with the
// steps it has not: 範囲 once the data are in order, 四分位偏差 after the
// 四分位範囲 (高校).
std::vector<std::string> KeyWorkingOf(const TPracticeSolution& solution)
{
    // Worked out once and shared by both ItemWorking calls; the callback holds the sections and
    // the solution by reference.
    const std::vector<TWorkingSection> sections = WorkingSections(solution.Table);
    return KeyWorkingLines(solution.Table, [&](TWorkingStep step) -> std::vector<std::string> {
        // The data in ascending order head the key, so 範囲 says the 最小値
        // and the 最大値.
        if (step == TWorkingStep::Order) return ItemWorking(solution, TAnswerItem::DataRange, sections).Lines;
        // Where the level does not ask for 四分位偏差, this step ends in the empty list like the other
        // steps.
        if (step == TWorkingStep::Range && LevelAsks(solution.Level, TAnswerItem::QuartileDeviation))
            return ItemWorking(solution, TAnswerItem::QuartileDeviation, sections).Lines;
        return {};
    });
}

// The box plot's places on the number line: the figure's doubles of the
// summary (the marks need no more than a printer's precision).
TKeyPlot PlotOf(const TPracticeSolution& solution)
{
    const TTableState& t = solution.Table;
    const auto& sum = t.Summary;
    TKeyPlot plot;
    // 中学's whiskers reach the data's ends, as the table's whisker mode says.
    plot.FirstWhisker = sum[t.FenceWhiskers ? SummarySlot::FirstWhisker : SummarySlot::FirstEnd].Value;
    plot.FirstQuartile = sum[SummarySlot::Q1].Value;
    plot.Median = sum[SummarySlot::Median].Value;
    plot.ThirdQuartile = sum[SummarySlot::Q3].Value;
    plot.LastWhisker = sum[t.FenceWhiskers ? SummarySlot::LastWhisker : SummarySlot::LastEnd].Value;
    // Rows count from 1, so the loop includes RowCount and leaves out Rows[0].
    for (int r = 1; r <= t.RowCount; ++r)
        if (IsOutlierRow(t, r)) plot.Outliers.push_back(t.Rows[r].Value);
    return plot;
}

}  // namespace

std::vector<TNameBlank> NameBlanks()
{
    return {{"年", 12, true}, {"組", 12, true}, {"番", 12, true}, {"名前", 62, false}};
}

std::string FenceRuleSentence(bool outliersOnFence)
{
    return outliersOnFence ? "境界ちょうどの値は外れ値とします。"
                           : "境界ちょうどの値は外れ値とせず，ひげの内側とします。";
}

TWorksheet MakeWorksheet(const std::vector<int>& numbers, const TWorksheetSetting& setting)
{
    if (numbers.empty()) throw TovariError::RangeCheck();
    // With no picks the level argument has no effect: it is read for the questions alone, and the
    // problems take theirs from the setting.
    return MakeWorksheet(numbers, {}, setting.Practice.Level, setting);
}

std::vector<TSheetQuestionPick> SheetQuestionPicks(const std::vector<TSheetQuestion>& types, int first, int count)
{
    std::vector<TSheetQuestionPick> picks;
    // Each type gets the same run of numbers. With numbers 1 to 9999, first = 9998 and count = 3
    // give 9998, 9999 and 1. `first` must not lie below kFirstProblemNumber, as a negative
    // remainder would give a number under the range.
    for (const TSheetQuestion type : types)
        for (int k = 0; k < count; ++k)
            picks.push_back({type, (first - kFirstProblemNumber + k) % kLastProblemNumber + kFirstProblemNumber});
    return picks;
}

TWorksheet MakeWorksheet(const std::vector<int>& numbers, const std::vector<TSheetQuestionPick>& questions,
                         TPracticeLevel level, const TWorksheetSetting& setting)
{
    // Tested before anything is built. Either list may be empty but not both; exactly six problems
    // or 18 questions still pass.
    if ((numbers.empty() && questions.empty()) || numbers.size() > static_cast<std::size_t>(kMostWorksheetProblems) ||
        questions.size() > static_cast<std::size_t>(kMostSheetQuestions))
        throw TovariError::RangeCheck();
    TWorksheet sheet;
    sheet.Heading = "箱ひげ図の練習";
    sheet.NameLine = "　　年　　組　　番　名前";
    sheet.NameBlanks = NameBlanks();
    if (!numbers.empty()) sheet.Instructions = InstructionsOf(setting);
    // Filled for all of kAnswerItems whatever the level asks, because a label is looked up by
    // IndexOf(item) and not by its place in Items.
    for (const TAnswerItem item : kAnswerItems) sheet.AnswerLabels[IndexOf(item)] = AnswerLabel(item);
    const std::span<const TAnswerItem> asked = AnswerItemsOf(setting.Practice.Level);
    sheet.Items.assign(asked.begin(), asked.end());
    sheet.KeyHeading = "箱ひげ図の練習　解答";
    for (const int number : numbers) {
        const TPracticeProblem problem = ProblemOf(number);
        const TPracticeSolution solution = SolveProblem(problem, setting.Practice);
        const TTableState& t = solution.Table;
        // Read from the first and last rows, so the table must be in ascending order and have a
        // row. Problem and key get the same pair, which gives their number lines the same reach.
        const double least = t.Rows[1].Value, greatest = t.Rows[t.RowCount].Value;
        sheet.Problems.push_back({number, ProblemTitle(problem), ProblemCaption(problem),
                                  ValueTexts(problem, setting.Sorted), least, greatest});
        // ValueTexts gets true here whatever setting.Sorted says, since the key's working counts
        // along the ascending data.
        sheet.Key.push_back({ProblemTitle(problem), ProblemCaption(problem), ValueTexts(problem, true),
                             RightAnswerTexts(solution), KeyWorkingOf(solution), PlotOf(solution), least, greatest});
    }
    for (const TSheetQuestionPick& pick : questions)
        sheet.Questions.push_back(QuestionSheetProblemOf(pick.Type, pick.Number, level, setting.Practice));
    return sheet;
}
