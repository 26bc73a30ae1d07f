/*
 * Answers questions about the sheet's items from fixed tables and one switch. The level picks a
 * list of items; label and identifier are looked up by the item's enumerator value, so both tables
 * must follow the order of TAnswerItem.
 */
#include "practice/AnswerItems.h"

#include <algorithm>

namespace {

// Has static storage, so the span AnswerItemsOf hands out stays valid after the call.
constexpr std::array<TAnswerItem, 7> kJuniorHighItems{
    TAnswerItem::Minimum,           TAnswerItem::FirstQuartile, TAnswerItem::Median,
    TAnswerItem::ThirdQuartile,     TAnswerItem::Maximum,       TAnswerItem::DataRange,
    TAnswerItem::InterquartileRange};

}  // namespace

std::span<const TAnswerItem> AnswerItemsOf(TPracticeLevel level)
{
    if (level == TPracticeLevel::JuniorHigh) return kJuniorHighItems;
    // A level other than JuniorHigh gets the full list.
    return kAnswerItems;
}

bool LevelAsks(TPracticeLevel level, TAnswerItem item)
{
    const std::span<const TAnswerItem> items = AnswerItemsOf(level);
    return std::find(items.begin(), items.end(), item) != items.end();
}

const char* AnswerLabel(TAnswerItem item)
{
    static const char* const kLabels[] = {"最小値",       "第1四分位数 Q1", "中央値",     "第3四分位数 Q3", "最大値",
                                          "範囲",         "四分位範囲",     "四分位偏差", "下の境界",       "上の境界",
                                          "下のひげの端", "上のひげの端",   "外れ値"};
    // Checks the count only: two swapped labels would still compile and show under the wrong
    // items.
    static_assert(std::size(kLabels) == kAnswerCount);
    return kLabels[IndexOf(item)];
}

const char* AnswerId(TAnswerItem item)
{
    static const char* const kIds[] = {
        "Minimum",           "Q1",       "Median",    "Q3",     "Maximum", "DataRange", "Iqr",
        "QuartileDeviation", "LowFence", "HighFence", "LowEnd", "HighEnd", "Outliers"};
    static_assert(std::size(kIds) == kAnswerCount);
    return kIds[IndexOf(item)];
}

std::optional<TWorkingStep> AnswerStep(TAnswerItem item)
{
    switch (item) {
    case TAnswerItem::FirstQuartile: return TWorkingStep::FirstQuartile;
    case TAnswerItem::Median: return TWorkingStep::Median;
    case TAnswerItem::ThirdQuartile: return TWorkingStep::ThirdQuartile;
    // TWorkingStep::Range goes with the interquartile range; DataRange has no step and leaves
    // through the break below.
    case TAnswerItem::InterquartileRange: return TWorkingStep::Range;
    case TAnswerItem::LowerFence: return TWorkingStep::LowerFence;
    case TAnswerItem::UpperFence: return TWorkingStep::UpperFence;
    // One step covers both whisker ends, so a step cannot be mapped back to a single item.
    case TAnswerItem::LowerWhiskerEnd:
    case TAnswerItem::UpperWhiskerEnd: return TWorkingStep::WhiskerEnds;
    case TAnswerItem::Outliers: return TWorkingStep::Outliers;
    case TAnswerItem::Minimum:
    case TAnswerItem::Maximum:
    case TAnswerItem::DataRange:
    case TAnswerItem::QuartileDeviation: break;
    }
    return std::nullopt;
}
