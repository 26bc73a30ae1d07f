#pragma once
// The problems of ヒストグラムと箱ひげ図, each drawn from its number: three or
// four data sets of one kind and one size n, their histograms over the
// same classes (named A, B, C … in the sets' order) and their box plots in
// a shuffled order (named ア, イ, ウ …). The sets are drawn again until every
// two of them differ in a feature that both drawings show: the class that
// holds the minimum, the 第1四分位数, the median, the 第3四分位数 or the
// maximum. A histogram shows that class only when the observations a
// quartile is taken from all lie in one class, and a box plot shows it by
// its value, so each histogram has one box plot alone that fits it.
#include "practice/PracticeLevel.h"
#include "practice/PracticeSolution.h"
#include "practice/ReadingBox.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The features of a data set that a histogram and a box plot both show,
// and the order in which a reason prefers them: the median, the quartiles,
// the ends.
enum class TMatchFeature : std::uint8_t { Minimum, FirstQuartile, Median, ThirdQuartile, Maximum };
inline constexpr std::array<TMatchFeature, 5> kMatchFeatures{TMatchFeature::Median, TMatchFeature::FirstQuartile,
                                                             TMatchFeature::ThirdQuartile, TMatchFeature::Minimum,
                                                             TMatchFeature::Maximum};

// The classes of a problem: the first one's lower end and the width, in
// units of the kind's last decimal; a class holds Low 以上 Low + Width 未満.
struct TMatchClasses {
    std::int32_t FirstLow = 0, Width = 0, Count = 0;
    // The kind's greatest value when it is a class boundary (100 点): the
    // last class holds it (90 点以上 100 点以下) rather than a class of its
    // own; -1 otherwise.
    std::int32_t ClosedTop = -1;
    // The class of a value in quarters of a unit.
    int ClassOfQuarters(std::int64_t quarters) const;
    // The class of an observation.
    int ClassOf(std::int32_t units) const { return ClassOfQuarters(std::int64_t{units} * 4); }
};

struct TMatchingProblem {
    int Number = 0;
    TPracticeLevel Level = TPracticeLevel::JuniorHigh;
    TPracticeSetting Setting;
    TDataKind Kind = TDataKind::TestMarks;
    int N = 0;
    TMatchClasses Classes;
    std::vector<std::vector<std::int32_t>> Data;         // ascending, one per histogram, never shown
    std::vector<std::vector<std::int32_t>> Frequencies;  // per histogram, per class
    std::vector<TReadingBox> Boxes;                      // the box plot of each histogram's data
    // Box plot k (ア, イ, … in the order drawn) is that of histogram BoxOrder[k].
    std::vector<int> BoxOrder;

    int Sets() const { return static_cast<int>(Data.size()); }
    // The box plot (its place among ア, イ, …) of histogram `h`: the key.
    int BoxOfHistogram(int h) const;
};

inline constexpr int kLeastMatchingSize = 20;
inline constexpr int kGreatestMatchingSize = 40;

// Problem `number` (1 .. 9999; otherwise the range-check error).
TMatchingProblem MatchingProblemOf(int number, TPracticeLevel level, const TPracticeSetting& setting);

// The class histogram `h` shows `feature` in, or -1 when its drawing leaves
// that open (the observations the feature may be taken from lie in two
// classes).
int HistogramClass(const TMatchingProblem& p, int h, TMatchFeature feature);
// The class the value of `feature` of set `s`'s box plot lies in.
int BoxClass(const TMatchingProblem& p, int s, TMatchFeature feature);
// The value of `feature` in set `s`'s box plot, in quarters of a unit.
std::int64_t FeatureQuarters(const TMatchingProblem& p, int s, TMatchFeature feature);

// A feature that the histograms of sets `a` and `b` both show, in
// different classes (so their box plots' values lie in those classes too,
// by every quartile method), the median first, then the quartiles, then
// the ends; false when there is none.
bool DifferingFeature(const TMatchingProblem& p, int a, int b, TMatchFeature& feature);

// 「A」, 「B」 … and 「ア」, 「イ」 …
std::string HistogramName(int h);
std::string BoxPlotName(int k);
