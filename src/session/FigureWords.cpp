#include "session/FigureWords.h"

#include "runtime/Format.h"

namespace {

std::string Number(double value) { return FormatFixed2(value, 0); }

// The values of the rows beyond the whisker ends, the rows the figure marks
// with "◯", in the table's order, joined by "、".
std::string OutlierValues(const TTableState& s)
{
    std::string values;
    for (int i = 1; i <= s.RowCount; ++i) {
        const bool beyond = i < s.Summary[SummarySlot::FirstWhisker].Pos || i > s.Summary[SummarySlot::LastWhisker].Pos;
        if (!beyond || s.Rows[i].Freq <= 0) continue;
        if (!values.empty()) values += "、";
        values += Number(s.Rows[i].Value);
    }
    return values;
}

}  // namespace

std::string FigureName() { return "箱ひげ図"; }

std::string NoFigureDescription() { return "図はありません"; }

std::string FigureDescription(const TTableState& s)
{
    const auto& sum = s.Summary;
    std::string text = "データの個数 " + std::to_string(s.Total) + "、計算方式" + std::to_string(s.Method) +
                       "。第1四分位数 " + Number(sum[SummarySlot::Q1].Value) + "、中央値 " + Number(sum[SummarySlot::Median].Value) + "、第3四分位数 " +
                       Number(sum[SummarySlot::Q3].Value) + "。";
    if (!s.FenceWhiskers) return text + "ひげの端は両端の値 " + Number(sum[SummarySlot::FirstEnd].Value) + " と " + Number(sum[SummarySlot::LastEnd].Value) + "。";
    text += "ひげの端 " + Number(sum[SummarySlot::FirstWhisker].Value) + " と " + Number(sum[SummarySlot::LastWhisker].Value) + "。";
    const std::string outliers = OutlierValues(s);
    if (outliers.empty()) return text + "外れ値なし。";
    return text + "外れ値 " + outliers + "。";
}

std::string FigureHeading(const std::string& fileTitle, const TTableState& s)
{
    const std::string title = fileTitle.empty() ? "データ" : fileTitle;
    const std::string data = s.SampleColumn == 0 ? "分布表" : std::to_string(int(s.SampleColumn)) + "列目の標本";
    return title + "　" + data + "　方式" + std::to_string(s.Method) + "　n = " + std::to_string(s.Total);
}
