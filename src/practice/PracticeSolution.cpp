#include "practice/PracticeSolution.h"

#include "data/QuartileMethods.h"
#include "data/RowValue.h"
#include "data/SortTable.h"
#include "data/Summary.h"
#include "runtime/TovariError.h"

namespace {

const char* const kFewClasses = "階級が３個以下しかありません";

// The practice table is filled as the sample reader fills the main one: a
// row of frequency 1 per value, in the order given, a sample of values as
// read (the working names no rows nor classes). Its exact values are the
// decimals of the texts the student reads.
TTableState TableOf(const TPracticeProblem& problem, const TPracticeSetting& setting)
{
    if (!QuartileMethodOf(setting.Method)) throw TovariError::RangeCheck();
    TTableState t;
    if (problem.Values.size() > t.Rows.size() - 1) throw TovariError::RangeCheck();
    for (std::size_t i = 0; i < problem.Values.size(); ++i) {
        t.Rows[i + 1] = {problem.Values[i].Value, 1, 0, 0};
        SetExactValue(t.Rows[i + 1], ReadingAtFront(problem.Values[i].Text).Exact());
    }
    t.RowCount = static_cast<std::uint8_t>(problem.Values.size());
    t.SampleColumn = 1;
    t.Method = setting.Method;
    t.FenceWhiskers = setting.Level == TPracticeLevel::HighSchool;
    t.OutliersOnFence = setting.OutliersOnFence;
    return t;
}

}  // namespace

TPracticeSolution SolveProblem(const TPracticeProblem& problem, const TPracticeSetting& setting)
{
    TPracticeSolution solution;
    TTableState& t = solution.Table;
    solution.Level = setting.Level;
    t = TableOf(problem, setting);
    SortRows(t);
    if (ComputeSummaryOf(t) != TSummaryResult::Done) throw TovariError(kFewClasses);

    const auto& sum = t.Summary;
    const auto& exact = t.ExactSummary;
    auto set = [&](TAnswerItem item, const TDecimal& value) { solution.Numbers[IndexOf(item)] = value; };
    set(TAnswerItem::Minimum, exact[SummarySlot::FirstEnd]);
    set(TAnswerItem::FirstQuartile, exact[SummarySlot::Q1]);
    set(TAnswerItem::Median, exact[SummarySlot::Median]);
    set(TAnswerItem::ThirdQuartile, exact[SummarySlot::Q3]);
    set(TAnswerItem::Maximum, exact[SummarySlot::LastEnd]);
    set(TAnswerItem::DataRange, Subtract(exact[SummarySlot::LastEnd], exact[SummarySlot::FirstEnd]));
    set(TAnswerItem::InterquartileRange, t.Steps.ExactIqr);
    set(TAnswerItem::QuartileDeviation, Half(t.Steps.ExactIqr));
    set(TAnswerItem::LowerFence, t.Steps.ExactFirstFence);
    set(TAnswerItem::UpperFence, t.Steps.ExactLastFence);
    if (!t.FenceWhiskers) {
        set(TAnswerItem::LowerWhiskerEnd, exact[SummarySlot::FirstEnd]);
        set(TAnswerItem::UpperWhiskerEnd, exact[SummarySlot::LastEnd]);
        return solution;
    }
    set(TAnswerItem::LowerWhiskerEnd, exact[SummarySlot::FirstWhisker]);
    set(TAnswerItem::UpperWhiskerEnd, exact[SummarySlot::LastWhisker]);
    // The rows beyond the whisker ends, as the figure marks them; the sort
    // has merged equal values, so each comes once.
    for (int r = 1; r <= t.RowCount; ++r)
        if (r < sum[SummarySlot::FirstWhisker].Pos || r > sum[SummarySlot::LastWhisker].Pos)
            solution.Outliers.push_back(ExactValueOf(t.Rows[r]));
    return solution;
}

namespace {

std::string AnswerText(const TDecimal& value)
{
    const std::string shown = FixedText2(value, 0);
    return HasMoreDecimals(value, 2) ? ExactText(value) + "（" + shown + "）" : shown;
}

}  // namespace

std::string RightAnswerText(const TPracticeSolution& solution, TAnswerItem item)
{
    if (item != TAnswerItem::Outliers) return AnswerText(solution.Number(item));
    std::string list;
    for (const TDecimal& value : solution.Outliers) list += (list.empty() ? "" : "，") + AnswerText(value);
    return list.empty() ? "なし" : list;
}

std::array<std::string, kAnswerCount> RightAnswerTexts(const TPracticeSolution& solution)
{
    std::array<std::string, kAnswerCount> texts;
    for (const TAnswerItem item : kAnswerItems) texts[IndexOf(item)] = RightAnswerText(solution, item);
    return texts;
}
