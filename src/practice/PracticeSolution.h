#pragma once
// A practice problem worked out: its own table and summary, and the right
// answers taken from them.
#include "data/QuartileMethods.h"
#include "data/TableState.h"
#include "practice/AnswerItems.h"
#include "practice/PracticeLevel.h"
#include "practice/PracticeProblem.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// How the practice works a problem out: the quartile method chosen in the
// method menu, the fence rule, and the school level, which says whether the
// whiskers end at the fences (高校) or at the minimum and the maximum (中学)
// and which answers the sheet asks for.
struct TPracticeSetting {
    std::uint8_t Method = kStartMethod;
    bool OutliersOnFence = false;
    TPracticeLevel Level = TPracticeLevel::HighSchool;
    bool operator==(const TPracticeSetting&) const = default;
};

struct TPracticeSolution {
    // The practice's own table: the values as read, sorted ascending and
    // merged, summarised by the setting's method, the whiskers at the fences
    // (高校) or at the data's ends (中学). Its rows are the ones the marking
    // points at.
    TTableState Table;
    TPracticeLevel Level = TPracticeLevel::HighSchool;
    // The right answers, exactly: one number for each item but the outliers
    // (indexed by IndexOf), and the outliers' values, ascending, each once.
    // At 中学 the whisker ends are the minimum and the maximum and nothing
    // is an outlier; the fences are worked out all the same, but not asked.
    std::array<TDecimal, kAnswerCount - 1> Numbers{};
    std::vector<TDecimal> Outliers;

    const TDecimal& Number(TAnswerItem item) const { return Numbers[IndexOf(item)]; }
};

// Works the problem out through the program's own chain (sort, summary).
// Raises the range-check error for a method that QuartileMethods lacks or
// for more than 255 values, "階級が３個以下しかありません" for fewer than four different
// values, and the summary's own errors.
TPracticeSolution SolveProblem(const TPracticeProblem& problem, const TPracticeSetting& setting);

// A right answer as the program shows it: the number with two decimals,
// the outliers the same way one after the other ("25.00，30.00"), or "なし".
// A number with more decimals shows its exact value before them, so that
// one sees both answers the marking accepts: "150.525（150.53）".
std::string RightAnswerText(const TPracticeSolution& solution, TAnswerItem item);

// Every right answer, by IndexOf: what the student sees on asking for them
// (those the level does not ask for included).
std::array<std::string, kAnswerCount> RightAnswerTexts(const TPracticeSolution& solution);
