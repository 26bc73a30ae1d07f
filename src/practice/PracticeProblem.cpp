/*
 * Turns a problem into the texts shown for it. Title and caption both branch on FromMemo, since
 * Kind has a meaning only for a drawn problem.
 */
#include "practice/PracticeProblem.h"

#include <algorithm>

std::string ProblemTitle(const TPracticeProblem& problem)
{
    return problem.FromMemo() ? "メモのデータ" : "問題 " + std::to_string(problem.Number);
}

std::string ProblemCaption(const TPracticeProblem& problem)
{
    const std::string n = std::to_string(problem.Size());
    if (problem.FromMemo()) return n + " 個の値";
    const TDataKindInfo& kind = DataKindInfo(problem.Kind);
    return n + " 人の" + kind.Name + "（" + kind.Unit + "）";
}

std::vector<std::string> ValueTexts(const TPracticeProblem& problem, bool ascending)
{
    // A copy, so that sorting and moving the texts out leave the problem itself unchanged.
    std::vector<TPracticeValue> values = problem.Values;
    // Compares the numbers, since as texts "10.2" would come before "9.8".
    if (ascending)
        std::stable_sort(values.begin(), values.end(),
                         [](const TPracticeValue& a, const TPracticeValue& b) { return a.Value < b.Value; });
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (TPracticeValue& value : values) texts.push_back(std::move(value.Text));
    return texts;
}
