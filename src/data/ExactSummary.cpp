#include "data/ExactSummary.h"

#include "data/RowValue.h"

TDecimal ExactSummaryValue(const TTableState& s, std::size_t slot)
{
    switch (slot) {
    case SummarySlot::FirstEnd: return ExactValueOf(s.Rows[1]);
    case SummarySlot::LastEnd: return ExactValueOf(s.Rows[s.RowCount]);
    case SummarySlot::Q1:
    case SummarySlot::Median:
    case SummarySlot::Q3: return s.Steps.ExactQuartiles[slot - SummarySlot::Q1];
    default: return ExactValueOf(s.Rows[static_cast<std::size_t>(s.Summary[slot].Pos)]);
    }
}

TDecimal MeanRounded2(const TTableState& s)
{
    TDecimal sum;
    for (int r = 1; r <= s.RowCount; ++r) sum = Add(sum, MultiplySmall(ExactValueOf(s.Rows[r]), s.Rows[r].Freq));
    return QuotientRounded2(sum, s.Total);
}

std::string SummaryText(const TTableState& s, std::size_t slot, int width)
{
    return FixedText2(ExactSummaryValue(s, slot), width);
}

std::string MeanText(const TTableState& s, int width) { return FixedText2(MeanRounded2(s), width); }
