#pragma once
// The exact numbers behind the summary, as every text shows them: the
// seven points of Summary and the mean, from the rows' exact values.
#include "data/TableState.h"
#include "runtime/Decimal.h"

#include <cstddef>

// The sum of Freq x exact value over the rows, divided by Total, rounded
// half up at two decimals: the mean as shown. Total not 0.
TDecimal MeanRounded2(const TTableState& s);

// "%<width>.2f" of a point of the summary (its ExactSummary), and of the
// mean.
std::string SummaryText(const TTableState& s, std::size_t slot, int width);
std::string MeanText(const TTableState& s, int width);
