/*
 * Words the explanation of a matching problem and builds the drawings it refers to.
 * CoveringFeatures picks a short list of features that tell one histogram's set from the others,
 * MatchingReasonOf turns that list into sentences, and FeatureHighlight maps the feature it
 * reports to a part of a box plot. A set is addressed in two ways: by its own index, which is also
 * its histogram's, and by its place in BoxOrder, which names its box plot. Mixing the two up would
 * explain the wrong drawing. The functions only read the problem and keep no state.
 */
#include "practice/MatchingReasons.h"

#include "runtime/TovariError.h"

#include <algorithm>

namespace {

std::string Unit(const TMatchingProblem& p) { return DataKindInfo(p.Kind).Unit; }

std::string BoundaryWords(const TMatchingProblem& p, std::int32_t units)
{
    return UnitsText(units, p.Kind) + " " + Unit(p);
}

}  // namespace

std::string FeatureWord(TMatchFeature feature)
{
    switch (feature) {
    case TMatchFeature::Minimum: return "最小値";
    case TMatchFeature::FirstQuartile: return "第1四分位数";
    case TMatchFeature::Median: return "中央値";
    case TMatchFeature::ThirdQuartile: return "第3四分位数";
    // Leaves the switch for the return at the end, so that every path returns a word.
    case TMatchFeature::Maximum: break;
    }
    return "最大値";
}

std::string ClassWords(const TMatchingProblem& p, int c)
{
    // With FirstLow 40, Width 10 and ClosedTop 100, class 2 runs from 60 to under 70 (未満), while
    // class 5 runs from 90 to 100 and takes in its upper end (以下), because its high equals
    // ClosedTop.
    const std::int32_t low = p.Classes.FirstLow + c * p.Classes.Width, high = low + p.Classes.Width;
    const bool closed = high == p.Classes.ClosedTop;
    return BoundaryWords(p, low) + "以上 " + BoundaryWords(p, high) + (closed ? "以下" : "未満");
}

std::string ValueWords(const TMatchingProblem& p, std::int64_t quarters)
{
    return QuartersText(quarters, p.Kind) + " " + Unit(p);
}

// A greedy cover: `others` holds the sets not yet told apart from `h`, and each turn removes at
// least one of them, so the loop ends. If one set differs from `h` in the median and the maximum,
// and another in the maximum only, the maximum removes both and stands alone in the result.
std::vector<TMatchFeature> CoveringFeatures(const TMatchingProblem& p, int h)
{
    std::vector<int> others;
    for (int s = 0; s < p.Sets(); ++s)
        if (s != h) others.push_back(s);
    auto apartFrom = [&](TMatchFeature f, int s) {
        const int mine = HistogramClass(p, h, f), theirs = HistogramClass(p, s, f);
        // A negative class on either side proves no difference, so such a feature does not count
        // for that pair.
        return mine >= 0 && theirs >= 0 && mine != theirs;
    };
    // Each time the feature that sets it apart from the most sets still left.
    std::vector<TMatchFeature> features;
    while (!others.empty()) {
        std::size_t best = 0;
        TMatchFeature chosen{};
        for (const TMatchFeature f : kMatchFeatures) {
            const auto apart = static_cast<std::size_t>(
                std::count_if(others.begin(), others.end(), [&](int s) { return apartFrom(f, s); }));
            // Strictly greater, so on a tie the feature that comes earlier in kMatchFeatures
            // stays.
            if (apart > best) {
                best = apart;
                chosen = f;
            }
        }
        if (best == 0) throw TovariError::RangeCheck();  // drawn apart, so never
        features.push_back(chosen);
        std::erase_if(others, [&](int s) { return apartFrom(chosen, s); });
    }
    return features;
}

TMatchingReason MatchingReasonOf(const TMatchingProblem& p, int h, int chosen)
{
    // A place among the box plots, comparable with `chosen`, and not a set index.
    const int right = p.BoxOfHistogram(h);
    const std::vector<TMatchFeature> features = CoveringFeatures(p, h);
    std::string classes, values;
    // Both lists are built in one pass, so the classes and the values name the features in the
    // same order.
    for (std::size_t i = 0; i < features.size(); ++i) {
        const std::string word = FeatureWord(features[i]), separator = i == 0 ? "" : "、";
        classes += separator + word + "を含む階級が " + ClassWords(p, HistogramClass(p, h, features[i]));
        values += separator + word + "が " + ValueWords(p, FeatureQuarters(p, h, features[i]));
    }
    TMatchingReason reason;
    // front() needs a feature, which CoveringFeatures gives whenever there is a second set.
    reason.Feature = features.front();
    reason.Text = HistogramName(h) + " は" + classes + "なので、" + values + "の" + BoxPlotName(right) + "です。";
    if (chosen < 0 || chosen == right) return reason;
    // The chosen box plot: the first of those features that it fails.
    const int other = p.BoxOrder[static_cast<std::size_t>(chosen)];
    for (const TMatchFeature f : features) {
        const int mine = HistogramClass(p, h, f), theirs = HistogramClass(p, other, f);
        // Only `theirs` needs the test for a negative class: a covering feature has already set
        // `h` apart from some set, so `mine` is not negative. Each other set was removed by one of
        // these features, so the loop finds one for the chosen box plot.
        if (theirs < 0 || theirs == mine) continue;
        reason.Feature = f;
        reason.Text += BoxPlotName(chosen) + "は" + FeatureWord(f) + "が " +
                       ValueWords(p, FeatureQuarters(p, other, f)) + "で、" + ClassWords(p, mine) + "に入りません。";
        break;
    }
    return reason;
}

TStripHighlight FeatureHighlight(const TMatchingProblem& p, int box, TMatchFeature feature)
{
    // `box` is a place in the drawing; BoxOrder gives the set whose outliers decide between
    // whisker and outlier.
    const TReadingBox& b = p.Boxes[static_cast<std::size_t>(p.BoxOrder[static_cast<std::size_t>(box)])];
    switch (feature) {
    case TMatchFeature::Median: return {box, TBoxPart::None, true};
    case TMatchFeature::FirstQuartile: return {box, TBoxPart::FirstHalf, false};
    case TMatchFeature::ThirdQuartile: return {box, TBoxPart::LastHalf, false};
    case TMatchFeature::Minimum:
        return {box, b.LowOutliers.empty() ? TBoxPart::FirstWhisker : TBoxPart::Outlier, false};
    case TMatchFeature::Maximum: break;
    }
    return {box, b.HighOutliers.empty() ? TBoxPart::LastWhisker : TBoxPart::Outlier, false};
}

THistogramRow HistogramRowOf(const TMatchingProblem& p)
{
    THistogramRow row;
    const int decimals = DataKindInfo(p.Kind).Decimals;
    row.FirstClassLow = DecimalOf(p.Classes.FirstLow, -decimals);
    row.ClassWidth = DecimalOf(p.Classes.Width, -decimals);
    for (int h = 0; h < p.Sets(); ++h)
        row.Histograms.push_back({HistogramName(h), p.Frequencies[static_cast<std::size_t>(h)]});
    row.Unit = Unit(p);
    row.CountUnit = "人";
    return row;
}

TBoxPlotStrip BoxStripOf(const TMatchingProblem& p)
{
    TBoxPlotStrip strip;
    strip.Unit = Unit(p);
    // Boxes are named by place k but filled from set BoxOrder[k], the same mapping that
    // MatchingReasonOf uses, so the letters in the reasons fit the drawing.
    for (std::size_t k = 0; k < p.BoxOrder.size(); ++k)
        strip.Boxes.push_back(
            StripBoxOf(p.Boxes[static_cast<std::size_t>(p.BoxOrder[k])], BoxPlotName(static_cast<int>(k))));
    return strip;
}

std::string MatchingCaption(const TMatchingProblem& p)
{
    const TDataKindInfo& info = DataKindInfo(p.Kind);
    return "どれも " + std::to_string(p.N) + " 人の" + info.Name + "（" + info.Unit + "）";
}

// Histograms are read out in set order and box plots in shuffled order, under the same names as in
// the drawings, so a listener can answer with the same letters.
std::string MatchingDescription(const TMatchingProblem& p)
{
    std::string text = "ヒストグラムと箱ひげ図：" + MatchingCaption(p) + "。";
    for (int h = 0; h < p.Sets(); ++h) {
        text += "ヒストグラム " + HistogramName(h) + "：";
        const auto& counts = p.Frequencies[static_cast<std::size_t>(h)];
        for (std::size_t c = 0; c < counts.size(); ++c)
            text += (c == 0 ? "" : "、") + ClassWords(p, static_cast<int>(c)) + " " + std::to_string(counts[c]) + " 人";
        text += "。";
    }
    for (std::size_t k = 0; k < p.BoxOrder.size(); ++k)
        text += "箱ひげ図 " + BoxPlotName(static_cast<int>(k)) + "：" +
                BoxWords(p.Boxes[static_cast<std::size_t>(p.BoxOrder[k])], p.Level) + "。";
    return text;
}
