#pragma once
// The parts of a box plot a student can point at, and how many of the
// table's observations lie in each: the two whiskers, the two halves of the
// box and each outlier mark. A part runs between two points of the summary,
// both included, so a value on a quartile, the median or a whisker end
// counts in both parts it bounds.
#include "data/TableState.h"

#include <cstdint>
#include <vector>

enum class TBoxPart : std::uint8_t {
    None,
    FirstWhisker,  // from the whisker end on row 1's side to its quartile
    FirstHalf,     // from that quartile to the median
    LastHalf,      // from the median to the other quartile
    LastWhisker,   // from that quartile to the other whisker end
    Outlier,       // one outlier mark: the observations of its value
};

struct TPartCount {
    TBoxPart Part = TBoxPart::None;
    double Low = 0;  // the part's ends, Low <= High
    double High = 0;
    std::int32_t Count = 0;       // observations from Low to High
    std::int32_t Percent = 0;     // of the total, rounded half up to a whole percent
    std::int32_t OnBoundary = 0;  // of them, those on an end shared with another part
};

// The part of the box plot at `value` along the axis: the whisker or half of
// the box that holds it (on a shared end, the one nearer the median), an
// outlier's mark when `value` is an outlier's, None elsewhere.
TBoxPart PartAt(const TTableState& s, double value);
// The count of `part`; `value` names the outlier mark (Outlier only).
TPartCount CountPart(const TTableState& s, TBoxPart part, double value = 0);
// The table's rows (1-based) of observations in the counted part: those a
// view tints.
std::vector<int> RowsInPart(const TTableState& s, const TPartCount& count);
// Whether row `row` of the table is an outlier: beyond a whisker end.
bool IsOutlierRow(const TTableState& s, int row);
