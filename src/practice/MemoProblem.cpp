/*
 * Turns the main table's frequency rows into a list of single observations for practice. A first
 * pass over the rows checks and counts, and only a table that passes is expanded and sorted. A
 * refusal returns early with a reason and no values, which is what Usable() goes by.
 */
#include "practice/MemoProblem.h"

#include "runtime/Format.h"

#include <algorithm>
#include <vector>

namespace {

// The table's classes or the sample's values alike: what a student works on.
const char* const kFewValues = "異なる値が３個以下しかないので，練習には使えません";
const char* const kNegative = "度数が負の階級があるので，練習には使えません";
const char* const kTooMany = "値が 255 個を超えるので，練習には使えません";

}  // namespace

TMemoProblem ProblemFromTable(const TTableState& table)
{
    TMemoProblem result;
    std::vector<double> distinct;
    // Summed in 64 bits, so that large frequencies cannot wrap round to a small total and pass the
    // limit.
    std::int64_t count = 0;
    for (int r = 1; r <= table.RowCount; ++r) {
        const TClassRow& row = table.Rows[r];
        if (row.Freq < 0) {
            result.Reason = kNegative;
            return result;
        }
        if (row.Freq == 0) continue;
        distinct.push_back(row.Value);
        count += row.Freq;
    }
    // The table may not be sorted yet, so equal values may stand in two rows.
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // Counted after duplicates are gone: rows with the values 2, 3, 2 and 5 leave three different
    // ones and are refused.
    if (distinct.size() < 4) {
        result.Reason = kFewValues;
        return result;
    }
    // Tested before the expansion below, which adds one entry per observation.
    if (count > kGreatestMemoProblemSize) {
        result.Reason = kTooMany;
        return result;
    }
    std::vector<TPracticeValue>& values = result.Problem.Values;
    for (int r = 1; r <= table.RowCount; ++r) {
        const TClassRow& row = table.Rows[r];
        for (std::int32_t k = 0; k < row.Freq; ++k) values.push_back({FloatToStr(row.Value), row.Value});
    }
    std::stable_sort(values.begin(), values.end(),
                     [](const TPracticeValue& a, const TPracticeValue& b) { return a.Value < b.Value; });
    return result;
}
