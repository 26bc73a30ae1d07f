/*
 * Turns observations, given as integers in units of the kind's last decimal, into a box plot that
 * is also held in integers, and turns that box back into decimals and words. The observations pass
 * through SolveProblem as texts, like any practice problem. Quartiles and the median come back as
 * whole quarters of a unit, whisker ends and outliers as whole units, so they can be compared
 * exactly without floating point. DecimalOfQuarters is the way back for both the strip and the
 * wording.
 */
#include "practice/ReadingBox.h"

#include "data/Reader.h"
#include "runtime/TovariError.h"

#include <algorithm>

namespace {

// An exponent of 0 gives 1, and results fit 64 bits up to an exponent of 18.
std::int64_t PowerOfTen(int exponent)
{
    std::int64_t p = 1;
    for (int k = 0; k < exponent; ++k) p *= 10;
    return p;
}

// An exact decimal of the practice's table as whole quarters of a unit of
// `kind`: it is one, since the table's numbers are observations, their
// halves and their quarters.
std::int64_t QuartersOf(const TDecimal& value, TDataKind kind)
{
    // For a kind with one decimal the factor is 40: 152.85 becomes 6114 quarters, that is 1528.5
    // units.
    const TDecimal scaled = MultiplySmall(value, 4 * PowerOfTen(DataKindInfo(kind).Decimals));
    U128 magnitude = scaled.Magnitude;
    for (std::int32_t e = scaled.Exponent; e < 0; ++e) {
        // Each step removes one decimal place, which is exact only while the last digit is 0. Any
        // other digit means the value is no whole number of quarters, and it raises an error
        // instead of being cut off.
        if (magnitude % 10 != 0) throw TovariError::RangeCheck();
        magnitude /= 10;
    }
    // The opposite case writes out the zeros: magnitude 5 with exponent 2 becomes 500. At most one
    // of the two loops runs.
    for (std::int32_t e = 0; e < scaled.Exponent; ++e) magnitude *= 10;
    const auto whole = static_cast<std::int64_t>(magnitude);
    return scaled.Negative ? -whole : whole;
}

std::int32_t UnitsOf(const TDecimal& value, TDataKind kind)
{
    // The division drops any remaining quarters, so this is for values that are observations
    // themselves, such as whisker ends and outliers, and not for quartiles.
    return static_cast<std::int32_t>(QuartersOf(value, kind) / 4);
}

}  // namespace

bool TReadingBox::IsOutlier(std::int32_t units) const
{
    // Binary search needs both lists ascending, which is how BoxOfUnits fills them.
    return std::binary_search(LowOutliers.begin(), LowOutliers.end(), units) ||
           std::binary_search(HighOutliers.begin(), HighOutliers.end(), units);
}

// SolveProblem goes by setting.Level, while the branch on the whiskers below goes by `level`;
// outliers are recorded only when both are 高校.
TReadingBox BoxOfUnits(const std::vector<std::int32_t>& units, TDataKind kind, TPracticeLevel level,
                       const TPracticeSetting& setting)
{
    TPracticeProblem problem;
    problem.Kind = kind;
    for (const std::int32_t u : units) {
        // SolveProblem takes its exact values from this text, so the decimals are not affected by
        // the binary rounding of the double beside it.
        std::string text = DataValueText(kind, u);
        const double value = NumberAtFront(text);
        problem.Values.push_back({std::move(text), value});
    }
    const TPracticeSolution solution = SolveProblem(problem, setting);
    TReadingBox box;
    box.Kind = kind;
    box.N = static_cast<std::int32_t>(units.size());
    box.Method = setting.Method;
    box.Least = DataKindInfo(kind).Least;
    box.Greatest = DataKindInfo(kind).Greatest;
    box.FirstQuartile4 = QuartersOf(solution.Number(TAnswerItem::FirstQuartile), kind);
    box.Median4 = QuartersOf(solution.Number(TAnswerItem::Median), kind);
    box.ThirdQuartile4 = QuartersOf(solution.Number(TAnswerItem::ThirdQuartile), kind);
    // The ends come straight from the units and both outlier lists stay empty. Dereferencing them
    // needs at least one value, which holds because SolveProblem has already thrown for fewer than
    // four different ones.
    if (level == TPracticeLevel::JuniorHigh) {
        const auto [least, greatest] = std::minmax_element(units.begin(), units.end());
        box.FirstWhisker = *least;
        box.LastWhisker = *greatest;
        return box;
    }
    box.FirstWhisker = UnitsOf(solution.Number(TAnswerItem::LowerWhiskerEnd), kind);
    box.LastWhisker = UnitsOf(solution.Number(TAnswerItem::UpperWhiskerEnd), kind);
    for (const TDecimal& outlier : solution.Outliers) {
        // An outlier lies beyond one whisker end, so one comparison settles its side: with
        // whiskers from 40 to 90, 20 goes low and 98 goes high. Both lists keep the ascending
        // order of the solution.
        const std::int32_t u = UnitsOf(outlier, kind);
        (u < box.FirstWhisker ? box.LowOutliers : box.HighOutliers).push_back(u);
    }
    return box;
}

TDecimal DecimalOfQuarters(std::int64_t quarters, TDataKind kind)
{
    // A quarter is 25 hundredths of a unit, hence the two extra decimal places: 6114 quarters with
    // one decimal give 152850 with exponent -3, which is 152.85.
    return DecimalOf(quarters * 25, -2 - DataKindInfo(kind).Decimals);
}

std::string QuartersText(std::int64_t quarters, TDataKind kind) { return ExactText(DecimalOfQuarters(quarters, kind)); }

// The units are widened before multiplying so that the product is formed in 64 bits.
std::string UnitsText(std::int32_t units, TDataKind kind) { return QuartersText(std::int64_t{units} * 4, kind); }

TStripBox StripBoxOf(const TReadingBox& box, const std::string& name)
{
    TStripBox strip;
    strip.Name = name;
    strip.FirstWhisker = DecimalOfQuarters(std::int64_t{box.FirstWhisker} * 4, box.Kind);
    strip.FirstQuartile = DecimalOfQuarters(box.FirstQuartile4, box.Kind);
    strip.Median = DecimalOfQuarters(box.Median4, box.Kind);
    strip.ThirdQuartile = DecimalOfQuarters(box.ThirdQuartile4, box.Kind);
    strip.LastWhisker = DecimalOfQuarters(std::int64_t{box.LastWhisker} * 4, box.Kind);
    // Taking the low side first keeps the strip's outliers ascending as a whole.
    for (const auto* side : {&box.LowOutliers, &box.HighOutliers})
        for (const std::int32_t u : *side) strip.Outliers.push_back(DecimalOfQuarters(std::int64_t{u} * 4, box.Kind));
    return strip;
}

std::string BoxWords(const TReadingBox& b, TPracticeLevel level)
{
    const std::string unit = DataKindInfo(b.Kind).Unit;
    const auto value = [&](std::int64_t quarters) { return QuartersText(quarters, b.Kind) + unit; };
    std::string text = "最小値 " + value(4 * std::int64_t{b.Minimum()}) + "、第1四分位数 " + value(b.FirstQuartile4) +
                       "、中央値 " + value(b.Median4) + "、第3四分位数 " + value(b.ThirdQuartile4) + "、最大値 " +
                       value(4 * std::int64_t{b.Maximum()});
    if (level == TPracticeLevel::HighSchool) {
        std::string outliers;
        for (const auto* side : {&b.LowOutliers, &b.HighOutliers})
            for (const std::int32_t u : *side) outliers += (outliers.empty() ? "" : "、") + value(4 * std::int64_t{u});
        // The whisker ends are named only when there are outliers; without any they coincide with
        // the minimum and maximum already given.
        text += outliers.empty() ? "、外れ値なし"
                                 : "、ひげの端 " + value(4 * std::int64_t{b.FirstWhisker}) + " と " +
                                       value(4 * std::int64_t{b.LastWhisker}) + "、外れ値 " + outliers;
    }
    return text;
}
