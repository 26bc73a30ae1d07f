#include "practice/MatchingReasons.h"

#include "runtime/TovariError.h"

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
    case TMatchFeature::Maximum: break;
    }
    return "最大値";
}

std::string ClassWords(const TMatchingProblem& p, int c)
{
    const std::int32_t low = p.Classes.FirstLow + c * p.Classes.Width, high = low + p.Classes.Width;
    const bool closed = high == p.Classes.ClosedTop;
    return BoundaryWords(p, low) + "以上 " + BoundaryWords(p, high) + (closed ? "以下" : "未満");
}

std::string ValueWords(const TMatchingProblem& p, std::int64_t quarters)
{
    return QuartersText(quarters, p.Kind) + " " + Unit(p);
}

TMatchingReason MatchingReasonOf(const TMatchingProblem& p, int h, int chosen)
{
    const int right = p.BoxOfHistogram(h);
    TMatchingReason reason;
    const bool wrong = chosen >= 0 && chosen != right;
    if (wrong) {
        if (!DifferingFeature(p, h, p.BoxOrder[static_cast<std::size_t>(chosen)], reason.Feature))
            throw TovariError::RangeCheck();
    } else {
        // The feature that sets this histogram apart from the most others.
        int best = -1;
        for (const TMatchFeature f : kMatchFeatures) {
            const int mine = HistogramClass(p, h, f);
            if (mine < 0) continue;
            int apart = 0;
            for (int s = 0; s < p.Sets(); ++s) {
                const int theirs = HistogramClass(p, s, f);
                apart += s != h && theirs >= 0 && theirs != mine;
            }
            if (apart > best) {
                best = apart;
                reason.Feature = f;
            }
        }
    }
    const TMatchFeature f = reason.Feature;
    const std::string word = FeatureWord(f), classWords = ClassWords(p, HistogramClass(p, h, f));
    reason.Text = HistogramName(h) + " は" + word + "を含む階級が " + classWords + "なので、" + word + "が " +
                  ValueWords(p, FeatureQuarters(p, h, f)) + "の" + BoxPlotName(right) + "です。";
    if (wrong)
        reason.Text += BoxPlotName(chosen) + "は" + word + "が " +
                       ValueWords(p, FeatureQuarters(p, p.BoxOrder[static_cast<std::size_t>(chosen)], f)) + "で、" +
                       classWords + "に入りません。";
    return reason;
}

TStripHighlight FeatureHighlight(const TMatchingProblem& p, int box, TMatchFeature feature)
{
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
