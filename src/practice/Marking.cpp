#include "practice/Marking.h"

#include "data/WorkingText.h"
#include "practice/AnswerReading.h"
#include "practice/ItemWorking.h"
#include "runtime/Decimal.h"

#include <algorithm>
#include <optional>

namespace {

// The exact value, or the exact value rounded half up at two decimals (the
// value the program shows), compared exactly.
bool Matches(const TDecimal& typed, const TDecimal& exact) { return typed == exact || typed == RoundHalfUp(exact, 2); }

// Equal as sets: every typed value is one of the outliers and every outlier
// is typed, repeats counting once.
bool SameValues(const std::vector<TDecimal>& typed, const std::vector<TDecimal>& outliers)
{
    auto isOutlier = [&](const TDecimal& t) {
        return std::any_of(outliers.begin(), outliers.end(), [&](const TDecimal& o) { return Matches(t, o); });
    };
    auto isTyped = [&](const TDecimal& o) {
        return std::any_of(typed.begin(), typed.end(), [&](const TDecimal& t) { return Matches(t, o); });
    };
    return std::all_of(typed.begin(), typed.end(), isOutlier) && std::all_of(outliers.begin(), outliers.end(), isTyped);
}

bool IsRight(const TPracticeSolution& solution, TAnswerItem item, const std::string& text)
{
    if (item == TAnswerItem::Outliers) {
        const std::optional<std::vector<TDecimal>> list = ReadTypedList(text);
        return list && SameValues(*list, solution.Outliers);
    }
    const std::optional<TDecimal> value = ReadTypedNumber(text);
    return value && Matches(*value, solution.Number(item));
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
        if (IsRight(solution, item, text)) {
            mark.Mark = TMark::Right;
            ++marking.RightCount;
            continue;
        }
        mark.Mark = TMark::Wrong;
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
    return std::to_string(marking.Asked) + " 問中 " + std::to_string(marking.RightCount) + " 問正解";
}
