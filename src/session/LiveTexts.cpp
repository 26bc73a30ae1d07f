/*
 * Words a dot's name, the result of a move and a part's count from values already computed in the
 * table and the count. Nothing is recalculated here, so the caller must bring the table up to date
 * first.
 */
#include "session/LiveTexts.h"

#include "runtime/Format.h"

namespace {

std::string Fmt(double v) { return FormatFixed2(v, 4); }

// Rows run from 1 to RowCount, and rows with no frequency are skipped. A row with ranks 4 to 6
// answers for 4, 5 and 6 alike.
double ValueOfRank(const TTableState& s, std::int32_t rank)
{
    for (int i = 1; i <= s.RowCount; ++i)
        if (s.Rows[i].Freq > 0 && s.Rows[i].RankLow <= rank && rank <= s.Rows[i].RankHigh) return s.Rows[i].Value;
    // A rank that no row covers is not reported: DotName then shows the value as 0.
    return 0;
}

}  // namespace

std::string DotName(const TTableState& s, std::int32_t rank)
{
    return std::to_string(rank) + "番目の値 " + Fmt(ValueOfRank(s, rank));
}

std::string MovedText(const TTableState& s, const std::string& valueText)
{
    const auto& sum = s.Summary;
    // In descending order the summary's Q1 is the upper quartile.
    const double lower = sum[s.Descending ? SummarySlot::Q3 : SummarySlot::Q1].Value;
    const double upper = sum[s.Descending ? SummarySlot::Q1 : SummarySlot::Q3].Value;
    return valueText + " にしました。第1四分位数 " + Fmt(lower) + "、中央値 " + Fmt(sum[SummarySlot::Median].Value) +
           "、第3四分位数 " + Fmt(upper);
}

std::string PartCountText(const TPartCount& count)
{
    std::string text =
        "この部分に " + std::to_string(count.Count) + " 個（全体の " + std::to_string(count.Percent) + "%）";
    // OnBoundary values are already within Count, so the counts of neighbouring parts can add up
    // to more than the whole.
    if (count.OnBoundary > 0)
        text += "。うち " + std::to_string(count.OnBoundary) + " 個は境界上の値で、隣の部分にも数えています";
    return text;
}
