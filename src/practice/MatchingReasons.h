#pragma once
// The texts of ヒストグラムと箱ひげ図 in textbook words: a class
// (「60 点以上 70 点未満」), the reason a histogram goes with its box plot
// and not with the one chosen, the parts of the drawings the reason
// points at, and what a screen reader says of the drawings.
#include "data/BoxPlotStrip.h"
#include "data/HistogramRow.h"
#include "practice/MatchingProblem.h"

#include <string>
#include <vector>

// 「中央値」, 「第1四分位数」 …
std::string FeatureWord(TMatchFeature feature);
// Class `c`: 「60 点以上 70 点未満」 (the last class of marks 「90 点以上 100 点以下」).
std::string ClassWords(const TMatchingProblem& p, int c);
// A value in quarters of a unit with its unit: 「65 点」, 「162.5 cm」.
std::string ValueWords(const TMatchingProblem& p, std::int64_t quarters);

struct TMatchingReason {
    std::string Text;
    TMatchFeature Feature = TMatchFeature::Median;  // the one whose parts the drawings point at
};

// The features that set histogram `h` apart from every other set: each
// time the one that leaves the fewest sets still unmatched, in the order of
// kMatchFeatures where two do as well.
std::vector<TMatchFeature> CoveringFeatures(const TMatchingProblem& p, int h);

// Why histogram `h` goes with its box plot, by the covering features, each
// with its class and the box plot's value:
// 「A は中央値を含む階級が 60 点以上 70 点未満なので、中央値が 65 点のウです。」
// With `chosen` another box plot (its place among ア, イ, …), the first of
// those features in which it differs, with its value:
// 「イは中央値が 72 点で、60 点以上 70 点未満に入りません。」 `chosen` -1: none
// chosen. Feature: the chosen one's, or the first.
TMatchingReason MatchingReasonOf(const TMatchingProblem& p, int h, int chosen);

// The part of a box plot a feature is read from: the median's line, the
// half of the box at a quartile, the whisker to an end (or the 外れ値 that is
// the end).
TStripHighlight FeatureHighlight(const TMatchingProblem& p, int box, TMatchFeature feature);

// The drawings as a figure draws them: the histograms A, B, … over the
// problem's classes, and the box plots ア, イ, … in the shuffled order.
THistogramRow HistogramRowOf(const TMatchingProblem& p);
TBoxPlotStrip BoxStripOf(const TMatchingProblem& p);

// What the problem is about: 「どれも 30 人のテストの得点（点）」.
std::string MatchingCaption(const TMatchingProblem& p);
// What a screen reader says of the drawings: each histogram's frequencies
// by class, then each box plot's five numbers (and 外れ値 at 高校).
std::string MatchingDescription(const TMatchingProblem& p);
