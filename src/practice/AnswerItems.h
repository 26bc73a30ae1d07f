#pragma once
// What a student answers for a practice problem, in the order the answer
// sheet asks for it, with the words of the working.
#include "data/WorkingText.h"

#include <array>
#include <cstddef>
#include <cstdint>

enum class TAnswerItem : std::uint8_t {
    FirstQuartile,
    Median,
    ThirdQuartile,
    Range,  // the interquartile range
    LowerFence,
    UpperFence,
    LowerWhiskerEnd,
    UpperWhiskerEnd,
    Outliers,  // a list of values, possibly empty; the only answer that is not one number
};

inline constexpr std::size_t kAnswerCount = 9;
inline constexpr std::array<TAnswerItem, kAnswerCount> kAnswerItems{
    TAnswerItem::FirstQuartile,   TAnswerItem::Median,          TAnswerItem::ThirdQuartile,
    TAnswerItem::Range,           TAnswerItem::LowerFence,      TAnswerItem::UpperFence,
    TAnswerItem::LowerWhiskerEnd, TAnswerItem::UpperWhiskerEnd, TAnswerItem::Outliers};

inline constexpr std::size_t IndexOf(TAnswerItem item) { return static_cast<std::size_t>(item); }

// The answer's name on the sheet (UTF-8): "第1四分位数 Q1", "四分位範囲", "外れ値".
const char* AnswerLabel(TAnswerItem item);

// The step of the working that gives the answer, in a table in ascending
// order (where the fence on row 1's side is the lower one).
TWorkingStep AnswerStep(TAnswerItem item);
