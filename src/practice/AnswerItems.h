#pragma once
// What a student answers for a practice problem, in the order the answer
// sheet asks for it, with the words of the working, and which of them each
// school level asks for.
#include "data/WorkingText.h"
#include "practice/PracticeLevel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

enum class TAnswerItem : std::uint8_t {
    Minimum,  // 最小値
    FirstQuartile,
    Median,
    ThirdQuartile,
    Maximum,             // 最大値
    DataRange,           // 範囲: 最大値 − 最小値
    InterquartileRange,  // 四分位範囲: Q3 − Q1
    QuartileDeviation,   // 四分位偏差: 四分位範囲 ÷ 2
    LowerFence,
    UpperFence,
    LowerWhiskerEnd,
    UpperWhiskerEnd,
    Outliers,  // a list of values, possibly empty; the only answer that is not one number, and the last
};

inline constexpr std::size_t kAnswerCount = 13;
// Every item, in the order of the 高校 sheet.
inline constexpr std::array<TAnswerItem, kAnswerCount> kAnswerItems{TAnswerItem::Minimum,
                                                                    TAnswerItem::FirstQuartile,
                                                                    TAnswerItem::Median,
                                                                    TAnswerItem::ThirdQuartile,
                                                                    TAnswerItem::Maximum,
                                                                    TAnswerItem::DataRange,
                                                                    TAnswerItem::InterquartileRange,
                                                                    TAnswerItem::QuartileDeviation,
                                                                    TAnswerItem::LowerFence,
                                                                    TAnswerItem::UpperFence,
                                                                    TAnswerItem::LowerWhiskerEnd,
                                                                    TAnswerItem::UpperWhiskerEnd,
                                                                    TAnswerItem::Outliers};

inline constexpr std::size_t IndexOf(TAnswerItem item) { return static_cast<std::size_t>(item); }

// The items a level's sheet asks for, in the sheet's order. 中学: the five
// numbers of the box plot, 範囲 and 四分位範囲 (the whiskers reach the
// minimum and the maximum, so there are no fences nor 外れ値). 高校: the
// same, then 四分位偏差, the two fences, the two whisker ends and the
// 外れ値.
std::span<const TAnswerItem> AnswerItemsOf(TPracticeLevel level);
bool LevelAsks(TPracticeLevel level, TAnswerItem item);

// The answer's name on the sheet (UTF-8): "第1四分位数 Q1", "四分位範囲", "外れ値".
const char* AnswerLabel(TAnswerItem item);

// The name of the answer's box in the window and on the page, after
// "Edit", "Mark" or "Answer": "Q1", "Iqr", "Outliers".
const char* AnswerId(TAnswerItem item);

// The step of the summary's working that gives the answer, in a table in
// ascending order (where the fence on row 1's side is the lower one); none
// for 最小値, 最大値, 範囲 and 四分位偏差, which practice works itself
// (ItemWorking).
std::optional<TWorkingStep> AnswerStep(TAnswerItem item);
