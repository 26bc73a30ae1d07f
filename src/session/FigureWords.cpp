#include "session/FigureWords.h"

#include "data/ExactSummary.h"
#include "data/RowValue.h"
#include "runtime/ColumnTitle.h"

namespace {

// A point of the summary as every text shows it.
std::string Number(const TTableState& s, std::size_t slot) { return SummaryText(s, slot, 0); }

const std::string kComparison = "標本を並べる";
const std::string kFullWidthBlank = "　";

std::string TitleOf(const std::string& fileTitle) { return fileTitle.empty() ? "データ" : fileTitle; }

// What the table holds: "分布表" or "1列目の標本".
std::string TableKind(const TTableState& s)
{
    return s.SampleColumn == 0 ? "分布表" : ColumnTitle({}, s.SampleColumn) + "の標本";
}

std::string Method(const TTableState& s) { return "方式" + std::to_string(s.Method); }

// The values of the rows beyond the whisker ends, the rows the figure marks
// with "◯", in the table's order, joined by "、".
std::string OutlierValues(const TTableState& s)
{
    std::string values;
    for (int i = 1; i <= s.RowCount; ++i) {
        const bool beyond = i < s.Summary[SummarySlot::FirstWhisker].Pos || i > s.Summary[SummarySlot::LastWhisker].Pos;
        if (!beyond || s.Rows[i].Freq <= 0) continue;
        if (!values.empty()) values += "、";
        values += FixedText2(ExactValueOf(s.Rows[i]), 0);
    }
    return values;
}

}  // namespace

std::string FigureName() { return "箱ひげ図"; }

std::string NoFigureDescription() { return "図はありません"; }

std::string FigureDescription(const TTableState& s)
{
    // The summary counts ranks from row 1: in descending order its Q1 is the
    // upper quartile. A student's 第1四分位数 is the lower one in either order.
    const std::size_t lower = s.Descending ? SummarySlot::Q3 : SummarySlot::Q1;
    const std::size_t upper = s.Descending ? SummarySlot::Q1 : SummarySlot::Q3;
    std::string text = "データの大きさ " + std::to_string(s.Total) + "、計算方式" + std::to_string(s.Method) +
                       "。第1四分位数 " + Number(s, lower) + "、中央値 " + Number(s, SummarySlot::Median) +
                       "、第3四分位数 " + Number(s, upper) + "。";
    if (!s.FenceWhiskers)
        return text + "ひげの端は両端の値 " + Number(s, SummarySlot::FirstEnd) + " と " +
               Number(s, SummarySlot::LastEnd) + "。";
    text += "ひげの端 " + Number(s, SummarySlot::FirstWhisker) + " と " + Number(s, SummarySlot::LastWhisker) + "。";
    const std::string outliers = OutlierValues(s);
    if (outliers.empty()) return text + "外れ値なし。";
    return text + "外れ値 " + outliers + "。";
}

std::string ComparisonDescription(const TColumnSummaries& columns)
{
    std::string text = kComparison + "。";
    for (const TColumnSummary& column : columns.Columns) {
        text += ColumnTitle(column.Name, column.Column) + "：";
        if (column.Summarised())
            text += FigureDescription(column.Table);
        else
            text += column.Reason.ends_with("。") ? column.Reason : column.Reason + "。";
    }
    return text;
}

std::string FigureHeading(const std::string& fileTitle, const TTableState& s)
{
    return TitleOf(fileTitle) + "　" + TableKind(s) + "　" + Method(s) + "　n = " + std::to_string(s.Total);
}

std::string ComparisonHeading(const std::string& fileTitle, const TColumnSummaries& columns, const TTableState& s)
{
    std::string titles;
    for (const TColumnSummary& column : columns.Columns) {
        if (!titles.empty()) titles += "、";
        titles += ColumnTitle(column.Name, column.Column);
    }
    return TitleOf(fileTitle) + "　" + kComparison + "　" + titles + "　" + Method(s);
}

std::string PrintDocumentName(const std::string& fileTitle, const TTableState& s, bool comparison)
{
    // A blank or "=" in a proposed file name is one more thing to quote in a
    // shell and to read out in class; the title loses them too.
    std::string title;
    for (std::size_t i = 0; i < fileTitle.size(); ++i) {
        const char c = fileTitle[i];
        if (fileTitle.compare(i, kFullWidthBlank.size(), kFullWidthBlank) == 0) {
            i += kFullWidthBlank.size() - 1;
            continue;
        }
        if (c != ' ' && c != '\t' && c != '=') title += c;
    }
    return TitleOf(title) + "_" + (comparison ? kComparison : TableKind(s)) + "_" + Method(s);
}
