#include "practice/AnswerItems.h"

const char* AnswerLabel(TAnswerItem item)
{
    static const char* const kLabels[] = {"第1四分位数 Q1", "中央値",       "第3四分位数 Q3", "四分位範囲", "下の境界",
                                          "上の境界",       "下のひげの端", "上のひげの端",   "外れ値"};
    return kLabels[IndexOf(item)];
}

TWorkingStep AnswerStep(TAnswerItem item)
{
    static const TWorkingStep kSteps[] = {
        TWorkingStep::FirstQuartile, TWorkingStep::Median,      TWorkingStep::ThirdQuartile,
        TWorkingStep::Range,         TWorkingStep::LowerFence,  TWorkingStep::UpperFence,
        TWorkingStep::WhiskerEnds,   TWorkingStep::WhiskerEnds, TWorkingStep::Outliers};
    return kSteps[IndexOf(item)];
}
