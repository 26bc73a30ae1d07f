#include "practice/Marking.h"

#include "data/WorkingText.h"
#include "practice/AnswerReading.h"
#include "practice/FollowThrough.h"
#include "practice/ItemWorking.h"
#include "runtime/Decimal.h"

#include <algorithm>
#include <optional>

namespace {

// The exact value, or the exact value rounded half up at two decimals (the
// value the program shows), compared exactly.
bool Matches(const TFraction& typed, const TFraction& exact)
{
    return typed == exact || typed == FractionOf(RoundHalfUp2(exact));
}

bool Matches(const TFraction& typed, const TDecimal& exact) { return Matches(typed, FractionOf(exact)); }

// Equal as sets: every typed value is one of the outliers and every outlier
// is typed, repeats counting once.
bool SameValues(const std::vector<TFraction>& typed, const std::vector<TDecimal>& outliers)
{
    auto isOutlier = [&](const TFraction& t) {
        return std::any_of(outliers.begin(), outliers.end(), [&](const TDecimal& o) { return Matches(t, o); });
    };
    auto isTyped = [&](const TDecimal& o) {
        return std::any_of(typed.begin(), typed.end(), [&](const TFraction& t) { return Matches(t, o); });
    };
    return std::all_of(typed.begin(), typed.end(), isOutlier) && std::all_of(outliers.begin(), outliers.end(), isTyped);
}

// Whether the typed text gives the answer, the right one or one worked
// from the student's own answers.
bool Gives(const std::string& text, TAnswerItem item, const TWorkedAnswer& worked)
{
    if (item == TAnswerItem::Outliers) {
        const std::optional<std::vector<TFraction>> list = ReadTypedList(text);
        return list && SameValues(*list, worked.Values);
    }
    const std::optional<TFraction> value = ReadTypedNumber(text);
    return value && Matches(*value, worked.Number);
}

// The reason when the wrong answer `item` is right from the student's own
// answers it rests on, empty when it is not: every one of them read, one
// at least not right, and the answer worked from them.
std::string RightFromOwnAnswers(const TPracticeSolution& solution, TAnswerItem item, const TTypedAnswers& typed,
                                const TMarking& marking)
{
    const TDependency* dependency = DependencyOf(item);
    if (!dependency) return {};
    std::vector<TFraction> from;
    std::string named;
    for (const TAnswerItem source : dependency->From) {
        const std::string& text = typed[IndexOf(source)];
        const std::optional<TFraction> value = ReadTypedNumber(text);
        if (!value) return {};
        from.push_back(*value);
        if (marking.Of(source).Mark == TMark::Right) continue;
        named += (named.empty() ? "" : "と ") + std::string(AnswerLabel(source)) + "（" + TypedAsRead(text) + "）";
    }
    if (named.empty()) return {};
    const std::optional<TWorkedAnswer> worked = WorkedFrom(*dependency, from, solution);
    if (!worked || !Gives(typed[IndexOf(item)], item, *worked)) return {};
    return "あなたの " + named + "からは正しい";
}

}  // namespace

TMarking MarkAnswers(const TPracticeSolution& solution, const TTypedAnswers& typed)
{
    TMarking marking;
    std::vector<TWorkingSection> sections;  // written once, when the first wrong answer needs them
    marking.Asked = static_cast<int>(AnswerItemsOf(solution.Level).size());
    for (const TAnswerItem item : AnswerItemsOf(solution.Level)) {
        const std::string& text = typed[IndexOf(item)];
        TAnswerMark& mark = marking.Marks[IndexOf(item)];
        if (IsBlankAnswer(text)) continue;
        const TWorkedAnswer right{FractionOf(item == TAnswerItem::Outliers ? TDecimal{} : solution.Number(item)),
                                  solution.Outliers};
        if (Gives(text, item, right)) {
            mark.Mark = TMark::Right;
            ++marking.RightCount;
            continue;
        }
        mark.Mark = TMark::Wrong;
    }
    // Every answer is marked right or not before any follows through, which
    // asks only whether the answers it rests on are right.
    for (const TAnswerItem item : kAnswerItems) {
        TAnswerMark& mark = marking.Marks[IndexOf(item)];
        if (mark.Mark != TMark::Wrong) continue;
        mark.Reason = RightFromOwnAnswers(solution, item, typed, marking);
        if (!mark.Reason.empty()) {
            mark.Mark = TMark::RightFromOwnAnswers;
            ++marking.RightFromOwnCount;
            continue;
        }
        if (sections.empty()) sections = WorkingSections(solution.Table);
        const std::optional<TWorkingStep> step = AnswerStep(item);
        if (!step) {
            TWorkingSection own = ItemWorking(solution, item, sections);
            mark.Working = std::move(own.Lines);
            mark.Rows = std::move(own.Rows);
            continue;
        }
        for (const TWorkingSection& section : sections) {
            if (section.Step != *step) continue;
            mark.Working = section.Lines;
            mark.Rows = section.Rows;
        }
    }
    return marking;
}

std::string ScoreText(const TMarking& marking)
{
    std::string score = std::to_string(marking.Asked) + " 問中 " + std::to_string(marking.RightCount) + " 問正解";
    if (marking.RightFromOwnCount > 0)
        score += "、" + std::to_string(marking.RightFromOwnCount) + " 問は前の答えからは正しい";
    return score;
}
