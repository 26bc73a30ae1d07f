/*
 * Writes the working line and picks the table rows for the four answers computed directly from the
 * ends of the data or from another answer. The numbers come from the solution, and the rows from
 * the table's first and last row or from the summary's range step.
 */
#include "practice/ItemWorking.h"

#include "runtime/Decimal.h"

std::string WorkingNumber(const TDecimal& value) { return WorkingNumberText(value, TWorkingNumbers::AsWritten); }

TWorkingSection ItemWorking(const TPracticeSolution& solution, TAnswerItem item,
                            const std::vector<TWorkingSection>& sections)
{
    const int last = solution.Table.RowCount;
    const std::string least = WorkingNumber(solution.Number(TAnswerItem::Minimum));
    const std::string greatest = WorkingNumber(solution.Number(TAnswerItem::Maximum));
    TWorkingSection section;
    switch (item) {
    case TAnswerItem::Minimum:
        section.Lines = {"最小値は小さい順に並べたときの最初の値：" + least};
        section.Rows = {1};
        break;
    case TAnswerItem::Maximum:
        section.Lines = {"最大値は小さい順に並べたときの最後の値：" + greatest};
        section.Rows = {last};
        break;
    case TAnswerItem::DataRange:
        section.Lines = {"範囲 = 最大値 − 最小値 = " + greatest + " − " + least + " = " +
                         WorkingNumber(solution.Number(TAnswerItem::DataRange))};
        section.Rows = {1, last};
        break;
    case TAnswerItem::QuartileDeviation:
        section.Lines = {
            "四分位偏差 = 四分位範囲 ÷ 2 = " + WorkingNumber(solution.Number(TAnswerItem::InterquartileRange)) +
            " ÷ 2 = " + WorkingNumber(solution.Number(TAnswerItem::QuartileDeviation))};
        // The deviation is half the interquartile range, so it rests on the same rows; without a
        // Range step among the sections, Rows stays empty.
        for (const TWorkingSection& s : sections)
            if (s.Step == TWorkingStep::Range) section.Rows = s.Rows;
        break;
    default: break;
    }
    // A table with a single row gives {1, 1} for the range; the repeat is dropped so that a row is
    // listed once.
    if (section.Rows.size() == 2 && section.Rows[0] == section.Rows[1]) section.Rows.pop_back();
    return section;
}
