/*
 * Works an answer out again from the numbers a student gave for the answers it rests on.
 * DependencyOf finds the item's row in a fixed table, the caller gathers one number for each entry
 * of its From, and WorkedFrom applies the row's rule to them. The whisker ends and the outliers
 * also go through the distinct values of the solution's table.
 */
#include "practice/FollowThrough.h"

#include "data/RowValue.h"

namespace {

using I = TAnswerItem;

// WorkedFrom reads the numbers by position, so the order within From counts: the maximum before
// the minimum, a quartile before the range, the lower fence before the upper.
const TDependency kDependencies[] = {
    {I::DataRange, TWorkedBy::Difference, {I::Maximum, I::Minimum}},
    {I::InterquartileRange, TWorkedBy::Difference, {I::ThirdQuartile, I::FirstQuartile}},
    {I::QuartileDeviation, TWorkedBy::Half, {I::InterquartileRange}},
    {I::LowerFence, TWorkedBy::LowerFence, {I::FirstQuartile, I::InterquartileRange}},
    {I::UpperFence, TWorkedBy::UpperFence, {I::ThirdQuartile, I::InterquartileRange}},
    {I::LowerWhiskerEnd, TWorkedBy::FirstInside, {I::LowerFence}},
    {I::UpperWhiskerEnd, TWorkedBy::LastInside, {I::UpperFence}},
    {I::Outliers, TWorkedBy::BeyondTheFences, {I::LowerFence, I::UpperFence}},
};

// The data's distinct values, ascending: the rows of the solution's table.
std::vector<TDecimal> DataValues(const TPracticeSolution& solution)
{
    std::vector<TDecimal> values;
    for (int r = 1; r <= solution.Table.RowCount; ++r) values.push_back(ExactValueOf(solution.Table.Rows[r]));
    return values;
}

// Whether v lies beyond the lower fence (below it), or on it when the round
// counts a value on a fence as an 外れ値.
bool BelowLower(const TDecimal& v, const TFraction& fence, bool onFenceOut)
{
    const int c = Compare(FractionOf(v), fence);
    return c < 0 || (onFenceOut && c == 0);
}

bool AboveUpper(const TDecimal& v, const TFraction& fence, bool onFenceOut)
{
    const int c = Compare(FractionOf(v), fence);
    return c > 0 || (onFenceOut && c == 0);
}

// Passes an empty result on, so arithmetic that gives no fraction ends as no worked answer.
std::optional<TWorkedAnswer> Number(const std::optional<TFraction>& value)
{
    if (!value) return std::nullopt;
    return TWorkedAnswer{*value, {}};
}

}  // namespace

// The pointer leads into the static table, so it stays valid and the caller does not own it.
const TDependency* DependencyOf(TAnswerItem item)
{
    for (const TDependency& d : kDependencies)
        if (d.Item == item) return &d;
    return nullptr;
}

// `from` needs a number for each entry of the dependency's From, as they are indexed directly.
std::optional<TWorkedAnswer> WorkedFrom(const TDependency& dependency, const std::vector<TFraction>& from,
                                        const TPracticeSolution& solution)
{
    const bool onFenceOut = solution.Table.OutliersOnFence;
    switch (dependency.By) {
    case TWorkedBy::Difference: return Number(Subtract(from[0], from[1]));
    case TWorkedBy::Half: return Number(Half(from[0]));
    case TWorkedBy::LowerFence: return Number(Subtract(from[0], OneAndAHalf(from[1])));
    case TWorkedBy::UpperFence: return Number(Add(from[0], OneAndAHalf(from[1])));
    case TWorkedBy::FirstInside:
        // The values ascend, so the first one not below the fence is the smallest inside. With 3,
        // 8, 10 and a fence of 8 that is 8, or 10 when a value on the fence counts as out.
        for (const TDecimal& v : DataValues(solution))
            if (!BelowLower(v, from[0], onFenceOut)) return TWorkedAnswer{FractionOf(v), {}};
        return std::nullopt;
    case TWorkedBy::LastInside: {
        const std::vector<TDecimal> values = DataValues(solution);
        for (auto v = values.rbegin(); v != values.rend(); ++v)
            if (!AboveUpper(*v, from[0], onFenceOut)) return TWorkedAnswer{FractionOf(*v), {}};
        return std::nullopt;
    }
    // An empty list is still an answer here, that there are no outliers, and differs from none. A
    // value beyond both fences, should the student's fences cross, is listed once.
    case TWorkedBy::BeyondTheFences: {
        TWorkedAnswer worked;
        for (const TDecimal& v : DataValues(solution))
            if (BelowLower(v, from[0], onFenceOut) || AboveUpper(v, from[1], onFenceOut)) worked.Values.push_back(v);
        return worked;
    }
    }
    return std::nullopt;
}
