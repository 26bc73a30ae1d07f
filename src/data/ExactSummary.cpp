/*
 * Keeps the mean in decimal arithmetic up to one final rounding, so its text shows no binary
 * error.
 */
#include "data/ExactSummary.h"

#include "data/RowValue.h"

TDecimal MeanRounded2(const TTableState& s)
{
    TDecimal sum;
    // Rows count from 1, so index 0 is skipped.
    for (int r = 1; r <= s.RowCount; ++r) sum = Add(sum, MultiplySmall(ExactValueOf(s.Rows[r]), s.Rows[r].Freq));
    return QuotientRounded2(sum, s.Total);
}

std::string SummaryText(const TTableState& s, std::size_t slot, int width)
{
    return FixedText2(s.ExactSummary[slot], width);
}

std::string MeanText(const TTableState& s, int width) { return FixedText2(MeanRounded2(s), width); }
