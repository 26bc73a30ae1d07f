#include "practice/AnswerItems.h"

const char* AnswerLabel(TAnswerItem item)
{
    static const char* const kLabels[] = {"第一四分位 Q1", "中央値",       "第三四分位 Q3", "四分範囲", "下の境界",
                                          "上の境界",      "下のひげの端", "上のひげの端",  "外れ値"};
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
