/*
 * Finds which part of a box plot an axis value falls in and counts the observations in that part.
 * The ends come from the summary slots and the whisker mode in the table state, so the summary has
 * to be filled before these calls. CountPart settles a part's ends first, and RowsInPart then
 * selects rows by those ends. Both ends are included, so the counts of neighbouring parts can add
 * up to more than the total.
 */
#include "data/BoxParts.h"

#include <algorithm>

namespace {

struct TEnds {
    double Low = 0;
    double High = 0;
};

// The whisker ends drawn: at the fences' last values or at the data's ends.
double WhiskerEnd(const TTableState& s, bool first)
{
    if (s.FenceWhiskers) return s.Summary[first ? SummarySlot::FirstWhisker : SummarySlot::LastWhisker].Value;
    return s.Summary[first ? SummarySlot::FirstEnd : SummarySlot::LastEnd].Value;
}

// The first side of a descending table holds the larger values, so the ends are put in order here;
// Inside would reject everything if Low were above High.
TEnds Between(double a, double b) { return {std::min(a, b), std::max(a, b)}; }

TEnds EndsOf(const TTableState& s, TBoxPart part)
{
    const auto& sum = s.Summary;
    switch (part) {
    case TBoxPart::FirstWhisker: return Between(WhiskerEnd(s, true), sum[SummarySlot::Q1].Value);
    case TBoxPart::FirstHalf: return Between(sum[SummarySlot::Q1].Value, sum[SummarySlot::Median].Value);
    case TBoxPart::LastHalf: return Between(sum[SummarySlot::Median].Value, sum[SummarySlot::Q3].Value);
    case TBoxPart::LastWhisker: return Between(sum[SummarySlot::Q3].Value, WhiskerEnd(s, false));
    case TBoxPart::Outlier:
    case TBoxPart::None: break;
    }
    return {};
}

bool Inside(const TEnds& ends, double v) { return ends.Low <= v && v <= ends.High; }

// The ends of a part that another part shares: the box's quartiles and the
// median; a whisker's outer end bounds nothing else.
bool SharedEnd(const TTableState& s, TBoxPart part, double v)
{
    const auto& sum = s.Summary;
    const double q1 = sum[SummarySlot::Q1].Value, m = sum[SummarySlot::Median].Value, q3 = sum[SummarySlot::Q3].Value;
    switch (part) {
    case TBoxPart::FirstWhisker: return v == q1;
    case TBoxPart::FirstHalf: return v == q1 || v == m;
    case TBoxPart::LastHalf: return v == m || v == q3;
    case TBoxPart::LastWhisker: return v == q3;
    case TBoxPart::Outlier:
    case TBoxPart::None: break;
    }
    return false;
}

}  // namespace

// Rows are 1-based. A value equal to a whisker end is no outlier, and without fence whiskers no
// row is one.
bool IsOutlierRow(const TTableState& s, int row)
{
    if (!s.FenceWhiskers) return false;
    const TEnds inside = Between(WhiskerEnd(s, true), WhiskerEnd(s, false));
    return !Inside(inside, s.Rows[row].Value);
}

TBoxPart PartAt(const TTableState& s, double value)
{
    // An outlier mark is hit only by the exact value of a row that has observations; rows of
    // frequency 0 draw no hit.
    for (int i = 1; i <= s.RowCount; ++i)
        if (s.Rows[i].Value == value && s.Rows[i].Freq > 0 && IsOutlierRow(s, i)) return TBoxPart::Outlier;
    // Nearer the median first: a value on a quartile is in the box's half.
    for (TBoxPart part : {TBoxPart::FirstHalf, TBoxPart::LastHalf, TBoxPart::FirstWhisker, TBoxPart::LastWhisker})
        if (Inside(EndsOf(s, part), value)) return part;
    return TBoxPart::None;
}

std::vector<int> RowsInPart(const TTableState& s, const TPartCount& count)
{
    std::vector<int> rows;
    if (count.Part == TBoxPart::None) return rows;
    for (int i = 1; i <= s.RowCount; ++i) {
        const TClassRow& row = s.Rows[i];
        if (row.Freq <= 0 || !Inside({count.Low, count.High}, row.Value)) continue;
        // Keeps a count of 0 for an Outlier request whose value lies within the whiskers, even
        // when rows hold that value.
        if (count.Part == TBoxPart::Outlier && !IsOutlierRow(s, i)) continue;
        rows.push_back(i);
    }
    return rows;
}

TPartCount CountPart(const TTableState& s, TBoxPart part, double value)
{
    TPartCount count;
    count.Part = part;
    if (part == TBoxPart::None) return count;
    // An outlier mark is a range of one value, so repeated observations of it are counted
    // together.
    const TEnds ends = part == TBoxPart::Outlier ? TEnds{value, value} : EndsOf(s, part);
    count.Low = ends.Low;
    count.High = ends.High;
    // RowsInPart reads Part, Low and High from the count, so they must be set before this loop.
    for (int i : RowsInPart(s, count)) {
        count.Count += s.Rows[i].Freq;
        if (SharedEnd(s, part, s.Rows[i].Value)) count.OnBoundary += s.Rows[i].Freq;
    }
    // Half up: floor((100 c + n / 2) / n), in integers.
    if (s.Total > 0) count.Percent = static_cast<std::int32_t>((200LL * count.Count + s.Total) / (2LL * s.Total));
    return count;
}
