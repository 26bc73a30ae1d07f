// The truth engine against brute force: every data set of n = 5 .. 8 values
// on a grid of 10 values, for every quartile method at 中学 and at 高校
// (both fence rules), grouped by the box plot they draw; the engine's least
// and greatest counts and sums must be those of the groups, its data sets
// must draw the box plot and reach them, every sum of the values that a
// group has must be found with a data set and no other, and a box plot
// that no data set draws must be found to have none. The box plots are worked out by hand
// (ReadingBoxByHand.h), which is first checked against the program's chain.
#include "practice/ReadingTruth.h"

#include "ReadingBoxByHand.h"
#include "practice/ProblemGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kGridLeast = 0, kGridGreatest = 9;

struct TAsked {
    TQuantity What;
    std::int32_t Threshold;
};

// Thresholds inside the grid, on both sides of the middle.
const TAsked kAsked[] = {
    {TQuantity::AtLeast, 3}, {TQuantity::AtLeast, 8},  {TQuantity::Below, 6},
    {TQuantity::AtMost, 4},  {TQuantity::Above, 9},    {TQuantity::Equal, 5},
    {TQuantity::Equal, 0},   {TQuantity::Outliers, 0}, {TQuantity::Sum, 0},
};
constexpr std::size_t kAskedCount = std::size(kAsked);

std::vector<std::int64_t> KeyOf(const TReadingBox& b)
{
    std::vector<std::int64_t> key = {b.N, b.FirstQuartile4, b.Median4, b.ThirdQuartile4, b.FirstWhisker, b.LastWhisker};
    key.push_back(-1);
    key.insert(key.end(), b.LowOutliers.begin(), b.LowOutliers.end());
    key.push_back(-1);
    key.insert(key.end(), b.HighOutliers.begin(), b.HighOutliers.end());
    return key;
}

struct TSeen {
    TReadingBox Box;
    std::array<std::int64_t, kAskedCount> Least{}, Greatest{};
    std::set<std::int64_t> Sums;  // of the values
};

struct TConfig {
    TPracticeLevel Level;
    bool OnFence;
};

// Calls `visit` with every ascending data set of n values on the grid.
template <typename F>
void EachDataSet(int n, F visit)
{
    std::vector<std::int32_t> x(static_cast<std::size_t>(n), kGridLeast);
    for (;;) {
        visit(x);
        int i = n - 1;
        while (i >= 0 && x[static_cast<std::size_t>(i)] == kGridGreatest) --i;
        if (i < 0) return;
        const std::int32_t v = x[static_cast<std::size_t>(i)] + 1;
        for (int k = i; k < n; ++k) x[static_cast<std::size_t>(k)] = v;
    }
}

// The engine's premise: every method's positions are whole quarters of a
// rank within 1 .. n, so each quartile is one observation or comes from two
// neighbours, for every size a table holds.
TEST(ReadingTruth, EveryMethodTakesAQuartileFromOneOrTwoNeighbouringRanks)
{
    for (const TQuartileMethod& m : QuartileMethods())
        for (std::int32_t n = 5; n <= 255; ++n) {
            const double m2 = (n + 1) / 2.0;
            std::int32_t term = 0;
            const double m1 = m.FirstPosition(n, m2, term);
            EXPECT_EQ(4 * m1, std::round(4 * m1)) << "method " << int(m.Number) << " n " << n;
            EXPECT_GE(m1, 1) << "method " << int(m.Number) << " n " << n;
            EXPECT_LT(m1, m2) << "method " << int(m.Number) << " n " << n;
        }
}

// 12 48 52 60 64 68 71 75 82 90 at 高校, method 6: 第1四分位数 x3 = 52,
// 第3四分位数 x8 = 75, fences 17.5 and 109.5; 12 is the 外れ値, so x2 is the
// whisker's end 48. A greater x2 would give a greater sum, but then no value
// were 48: the greatest sum is 12 + 48 + 52 + 66 + 66 + 66 + 75 + 75 + 90 + 90
// = 640 (x4 = x5 = x6 = 66 as x5 + x6 = 132, x7 = x8 = 75, x9 = x10 = 90),
// and 641 none has.
TEST(ReadingTruth, NoSumComesFromLeavingOutAWhiskersEnd)
{
    const std::vector<std::int32_t> marks = {12, 48, 52, 60, 64, 68, 71, 75, 82, 90};
    const TReadingBox box = BoxOfUnits(marks, TDataKind::TestMarks, TPracticeLevel::HighSchool, {6, false});
    ASSERT_EQ(box.FirstWhisker, 48);
    const auto e = ExtremesOf(box, TQuantity::Sum, 0);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Greatest, 640);
    const auto greatest = DataWithSum(box, 640);
    ASSERT_TRUE(greatest);
    EXPECT_EQ(*greatest, (std::vector<std::int32_t>{12, 48, 52, 66, 66, 66, 75, 75, 90, 90}));
    EXPECT_FALSE(DataWithSum(box, 641));
    EXPECT_FALSE(DataWithSum(box, 644));
    // Nor from a second 外れ値 12 in 48's place: 36 below the least sum.
    EXPECT_FALSE(DataWithSum(box, e->Least - 36));
}

TEST(ReadingTruth, TheBoxByHandIsTheProgramsOnOneDecimalAndWholeData)
{
    // Heights (one decimal, in tenths) and marks drawn as problems draw them.
    for (const TDataKind kind : {TDataKind::Heights, TDataKind::TestMarks, TDataKind::SprintTimes})
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            TPracticeRandom random(seed, 77);
            std::vector<std::int32_t> units = DrawUnits(random, kind, random.Between(5, 40));
            std::sort(units.begin(), units.end());
            for (const TQuartileMethod& m : QuartileMethods())
                for (const TConfig c :
                     {TConfig{TPracticeLevel::JuniorHigh, false}, TConfig{TPracticeLevel::HighSchool, false},
                      TConfig{TPracticeLevel::HighSchool, true}}) {
                    const TReadingBox program = BoxOfUnits(units, kind, c.Level, {m.Number, c.OnFence});
                    TReadingBox hand = BoxByHand(units, m.Number, c.Level, c.OnFence, DataKindInfo(kind).Least,
                                                 DataKindInfo(kind).Greatest);
                    hand.Kind = kind;
                    ASSERT_EQ(program, hand) << "kind " << int(kind) << " seed " << seed << " method " << int(m.Number);
                }
        }
}

TEST(ReadingTruth, ExtremesAreThoseOfEveryDataSetWithTheBoxPlot)
{
    for (int n = 5; n <= 8; ++n)
        for (const TQuartileMethod& m : QuartileMethods())
            for (const TConfig c :
                 {TConfig{TPracticeLevel::JuniorHigh, false}, TConfig{TPracticeLevel::HighSchool, false},
                  TConfig{TPracticeLevel::HighSchool, true}}) {
                std::map<std::vector<std::int64_t>, TSeen> seen;
                EachDataSet(n, [&](const std::vector<std::int32_t>& x) {
                    const TReadingBox b = BoxByHand(x, m.Number, c.Level, c.OnFence, kGridLeast, kGridGreatest);
                    auto [at, added] = seen.try_emplace(KeyOf(b));
                    TSeen& s = at->second;
                    for (std::size_t q = 0; q < kAskedCount; ++q) {
                        const std::int64_t v = QuantityOf(kAsked[q].What, kAsked[q].Threshold, b, x);
                        s.Least[q] = added ? v : std::min(s.Least[q], v);
                        s.Greatest[q] = added ? v : std::max(s.Greatest[q], v);
                    }
                    if (added) s.Box = b;
                    s.Sums.insert(QuantityOf(TQuantity::Sum, 0, b, x));
                });
                int checked = 0;
                for (const auto& [key, s] : seen) {
                    for (std::size_t q = 0; q < kAskedCount; ++q) {
                        const auto e = ExtremesOf(s.Box, kAsked[q].What, kAsked[q].Threshold);
                        ASSERT_TRUE(e) << "n " << n << " method " << int(m.Number);
                        ASSERT_EQ(e->Least, s.Least[q]) << "n " << n << " method " << int(m.Number) << " asked " << q;
                        ASSERT_EQ(e->Greatest, s.Greatest[q])
                            << "n " << n << " method " << int(m.Number) << " asked " << q;
                        for (const auto* data : {&e->LeastData, &e->GreatestData}) {
                            ASSERT_TRUE(std::is_sorted(data->begin(), data->end()));
                            ASSERT_EQ(KeyOf(BoxByHand(*data, m.Number, c.Level, c.OnFence, kGridLeast, kGridGreatest)),
                                      key);
                        }
                        EXPECT_EQ(QuantityOf(kAsked[q].What, kAsked[q].Threshold, s.Box, e->LeastData), e->Least);
                        EXPECT_EQ(QuantityOf(kAsked[q].What, kAsked[q].Threshold, s.Box, e->GreatestData), e->Greatest);
                    }
                    ASSERT_EQ(SumsOf(s.Box), std::vector<std::int64_t>(s.Sums.begin(), s.Sums.end()))
                        << "n " << n << " method " << int(m.Number);
                    if (++checked % 5 != 0) continue;
                    // A data set for each sum that one has, one beyond each end none.
                    for (std::int64_t sum = *s.Sums.begin() - 1; sum <= *s.Sums.rbegin() + 1; ++sum) {
                        const auto data = DataWithSum(s.Box, sum);
                        ASSERT_EQ(data.has_value(), s.Sums.count(sum) == 1)
                            << "n " << n << " method " << int(m.Number) << " sum " << sum;
                        if (!data) continue;
                        EXPECT_EQ(QuantityOf(TQuantity::Sum, 0, s.Box, *data), sum);
                        ASSERT_EQ(KeyOf(BoxByHand(*data, m.Number, c.Level, c.OnFence, kGridLeast, kGridGreatest)),
                                  key);
                    }
                    // A box plot a little beside this one: none when no data set draws it.
                    for (const int shift : {-1, 1}) {
                        TReadingBox beside = s.Box;
                        beside.Median4 += shift;
                        beside.ThirdQuartile4 += (checked / 5) % 2 == 0 ? 0 : shift;
                        EXPECT_EQ(ExtremesOf(beside, TQuantity::Sum, 0).has_value(), seen.count(KeyOf(beside)) == 1)
                            << "n " << n << " method " << int(m.Number);
                    }
                }
            }
}

}  // namespace
