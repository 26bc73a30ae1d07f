#include "data/TableText.h"

#include "data/RowValue.h"
#include "runtime/Checked.h"
#include "runtime/Format.h"

TRowTexts RowTexts(const TClassRow& row, std::int32_t Total, int Stage)
{
    TRowTexts texts;
    texts.Value = FixedText2(ExactValueOf(row), 8);
    texts.Freq = FormatInt(row.Freq, 5);
    if (Stage > 2 && row.Freq > 0) {
        // The rank of the row's last observation counted from the other end.
        const std::int32_t reverseRank = CheckedSub(CheckedAdd(Total, std::int32_t{1}), row.RankHigh);
        texts.Ranks = FormatInt(row.RankLow, 6) + FormatInt(reverseRank, 6);
    }
    return texts;
}
