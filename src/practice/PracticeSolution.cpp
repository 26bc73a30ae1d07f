#include "practice/PracticeSolution.h"

#include "data/QuartileMethods.h"
#include "data/SortTable.h"
#include "data/Summary.h"
#include "runtime/Format.h"
#include "runtime/TovariError.h"

namespace {

const char* const kFewClasses = "階級が３個以下しかありません";

// The practice table is filled as the sample reader fills the main one: a
// row of frequency 1 per value, in the order given.
TTableState TableOf(const TPracticeProblem& problem, const TPracticeSetting& setting)
{
    if (!QuartileMethodOf(setting.Method)) throw TovariError::RangeCheck();
    TTableState t;
    if (problem.Values.size() > t.Rows.size() - 1) throw TovariError::RangeCheck();
    for (std::size_t i = 0; i < problem.Values.size(); ++i) t.Rows[i + 1] = {problem.Values[i].Value, 1, 0, 0};
    t.RowCount = static_cast<std::uint8_t>(problem.Values.size());
    t.Method = setting.Method;
    t.FenceWhiskers = true;
    t.OutliersOnFence = setting.OutliersOnFence;
    return t;
}

}  // namespace

TPracticeSolution SolveProblem(const TPracticeProblem& problem, const TPracticeSetting& setting)
{
    TPracticeSolution solution;
    TTableState& t = solution.Table;
    t = TableOf(problem, setting);
    SortRows(t);
    if (ComputeSummaryOf(t) != TSummaryResult::Done) throw TovariError(kFewClasses);

    const auto& sum = t.Summary;
    auto set = [&](TAnswerItem item, double value) { solution.Numbers[IndexOf(item)] = value; };
    set(TAnswerItem::FirstQuartile, sum[SummarySlot::Q1].Value);
    set(TAnswerItem::Median, sum[SummarySlot::Median].Value);
    set(TAnswerItem::ThirdQuartile, sum[SummarySlot::Q3].Value);
    set(TAnswerItem::Range, t.Steps.Iqr);
    set(TAnswerItem::LowerFence, t.Steps.FirstFence);
    set(TAnswerItem::UpperFence, t.Steps.LastFence);
    set(TAnswerItem::LowerWhiskerEnd, sum[SummarySlot::FirstWhisker].Value);
    set(TAnswerItem::UpperWhiskerEnd, sum[SummarySlot::LastWhisker].Value);
    // The rows beyond the whisker ends, as the figure marks them; the sort
    // has merged equal values, so each comes once.
    for (int r = 1; r <= t.RowCount; ++r)
        if (r < sum[SummarySlot::FirstWhisker].Pos || r > sum[SummarySlot::LastWhisker].Pos) solution.Outliers.push_back(t.Rows[r].Value);
    return solution;
}

std::string RightAnswerText(const TPracticeSolution& solution, TAnswerItem item)
{
    if (item != TAnswerItem::Outliers) return FormatFixed2(solution.Number(item), 0);
    std::string list;
    for (const double value : solution.Outliers) list += (list.empty() ? "" : "，") + FormatFixed2(value, 0);
    return list.empty() ? "なし" : list;
}

std::array<std::string, kAnswerCount> RightAnswerTexts(const TPracticeSolution& solution)
{
    std::array<std::string, kAnswerCount> texts;
    for (const TAnswerItem item : kAnswerItems) texts[IndexOf(item)] = RightAnswerText(solution, item);
    return texts;
}
