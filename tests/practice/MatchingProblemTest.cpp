// ヒストグラムと箱ひげ図: problems by number, always the same; the key recomputed
// from each histogram's own data; every two histograms apart in a feature
// their box plots show, read off the drawn frequencies alone; the classes
// (以上 … 未満, the top of the marks closed).
#include "practice/MatchingProblem.h"

#include "practice/ReadingProblems.h"
#include "runtime/TovariError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// The median of ascending units in quarters, by hand: the middle value, or
// the mean of the two middle ones.
std::int64_t MedianQuarters(const std::vector<std::int32_t>& data)
{
    const std::size_t n = data.size();
    return n % 2 == 1 ? 4 * std::int64_t{data[n / 2]} : 2 * (std::int64_t{data[n / 2 - 1]} + data[n / 2]);
}

// The class a histogram puts the r-th smallest observation in (r 1-based),
// from its frequencies alone.
int ClassOfRank(const std::vector<std::int32_t>& frequencies, int r)
{
    int seen = 0;
    for (std::size_t c = 0; c < frequencies.size(); ++c) {
        seen += frequencies[c];
        if (seen >= r) return static_cast<int>(c);
    }
    return -1;
}

// What a student reads off a histogram of n observations for each feature:
// the class, when every rank a quartile may be taken from lies in it (the
// quartiles between the n/4-th and the n/4 + 1-th from either end, the
// median between the middle ones), else -1. In the order min, Q1, median, Q3, max.
std::vector<int> ReadOffHistogram(const std::vector<std::int32_t>& frequencies, int n)
{
    auto span = [&](int low, int high) {
        const int c = ClassOfRank(frequencies, low);
        return c == ClassOfRank(frequencies, high) ? c : -1;
    };
    const int q = n / 4, qHigh = (n + 3) / 4 + 1;
    return {span(1, 1), span(q, qHigh), span((n + 1) / 2, n / 2 + 1), span(n + 1 - qHigh, n + 1 - q), span(n, n)};
}

// The class of a value in quarters, by comparing with the boundaries: Low 以上 High 未満.
int ClassOfValue(const TMatchClasses& classes, std::int64_t quarters)
{
    for (int c = 0; c < classes.Count; ++c) {
        const std::int64_t low = 4 * std::int64_t{classes.FirstLow + c * classes.Width}, high = low + 4 * classes.Width;
        if (quarters >= low && (quarters < high || (c == classes.Count - 1 && quarters == high))) return c;
    }
    return -1;
}

std::vector<std::int64_t> BoxValues(const TReadingBox& b)
{
    return {4 * std::int64_t{b.Minimum()}, b.FirstQuartile4, b.Median4, b.ThirdQuartile4,
            4 * std::int64_t{b.Maximum()}};
}

const TPracticeSetting kSettings[] = {{1, false}, {2, false}, {3, true}, {4, false}, {5, false}, {6, true}};

}  // namespace

TEST(MatchingProblem, ANumberGivesItsProblemAlways)
{
    // Problem 42: 37 sprint times in each of four sets; the box plots ア イ ウ エ
    // are those of B, A, C, D.
    const TMatchingProblem p = MatchingProblemOf(42, TPracticeLevel::JuniorHigh, {});
    EXPECT_EQ(p.Kind, TDataKind::SprintTimes);
    EXPECT_EQ(p.N, 37);
    EXPECT_EQ(p.BoxOrder, (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(p.Classes.FirstLow, 60);  // 6.0 秒, classes of 0.5 秒
    EXPECT_EQ(p.Classes.Width, 5);
    EXPECT_EQ(p.Classes.Count, 11);
    EXPECT_EQ(p.Frequencies[0], (std::vector<std::int32_t>{0, 0, 3, 5, 8, 6, 4, 6, 4, 0, 1}));
    EXPECT_EQ(std::vector<std::int32_t>(p.Data[0].begin(), p.Data[0].begin() + 5),
              (std::vector<std::int32_t>{74, 74, 74, 76, 77}));
    // The same data at the other level and by every method; only the box plots follow them.
    for (const TPracticeSetting& setting : kSettings) {
        const TMatchingProblem q = MatchingProblemOf(42, TPracticeLevel::HighSchool, setting);
        EXPECT_EQ(q.Data, p.Data);
        EXPECT_EQ(q.BoxOrder, p.BoxOrder);
    }
    EXPECT_THROW(MatchingProblemOf(0, TPracticeLevel::JuniorHigh, {}), TovariError);
    EXPECT_THROW(MatchingProblemOf(10000, TPracticeLevel::JuniorHigh, {}), TovariError);
}

TEST(MatchingProblem, TheKeyIsEachHistogramsOwnBoxPlot)
{
    std::set<TDataKind> kinds;
    std::set<int> setCounts;
    for (int number = 1; number <= 9999; number += 7) {
        for (const TPracticeLevel level : {TPracticeLevel::JuniorHigh, TPracticeLevel::HighSchool}) {
            const TPracticeSetting& setting = kSettings[number % 6];
            const TMatchingProblem p = MatchingProblemOf(number, level, setting);
            SCOPED_TRACE(number);
            kinds.insert(p.Kind);
            setCounts.insert(p.Sets());
            ASSERT_GE(p.Sets(), 3);
            ASSERT_LE(p.Sets(), 4);
            const TDataKindInfo& info = DataKindInfo(p.Kind);
            std::vector<int> order = p.BoxOrder;
            std::sort(order.begin(), order.end());
            for (int k = 0; k < p.Sets(); ++k) EXPECT_EQ(order[static_cast<std::size_t>(k)], k);  // a shuffle
            EXPECT_NE(p.BoxOrder, order);  // never the histograms' order
            for (int h = 0; h < p.Sets(); ++h) {
                const auto& data = p.Data[static_cast<std::size_t>(h)];
                ASSERT_EQ(static_cast<int>(data.size()), p.N);
                EXPECT_TRUE(std::is_sorted(data.begin(), data.end()));
                EXPECT_GE(data.front(), info.Least);
                EXPECT_LE(data.back(), info.Greatest);
                // The histogram drawn is this data's: its frequencies counted again.
                std::vector<std::int32_t> counted(static_cast<std::size_t>(p.Classes.Count), 0);
                for (const std::int32_t u : data)
                    ++counted[static_cast<std::size_t>(ClassOfValue(p.Classes, 4 * std::int64_t{u}))];
                EXPECT_EQ(p.Frequencies[static_cast<std::size_t>(h)], counted);
                // The key's box plot is this data's: its five numbers worked again.
                const TReadingBox& keyed =
                    p.Boxes[static_cast<std::size_t>(p.BoxOrder[static_cast<std::size_t>(p.BoxOfHistogram(h))])];
                EXPECT_EQ(keyed, BoxOfUnits(data, p.Kind, level, setting));
                EXPECT_EQ(keyed.Median4, MedianQuarters(data));
                EXPECT_EQ(keyed.Minimum(), data.front());
                EXPECT_EQ(keyed.Maximum(), data.back());
                if (level == TPracticeLevel::JuniorHigh) {
                    EXPECT_TRUE(keyed.LowOutliers.empty() && keyed.HighOutliers.empty());
                    EXPECT_EQ(keyed.FirstWhisker, data.front());
                }
            }
        }
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(setCounts, (std::set<int>{3, 4}));
}

TEST(MatchingProblem, EveryTwoHistogramsDifferInAFeatureTheirBoxPlotsShow)
{
    for (int number = 1; number <= 9999; number += 3) {
        const TPracticeSetting& setting = kSettings[number % 6];
        const TMatchingProblem p = MatchingProblemOf(number, TPracticeLevel::HighSchool, setting);
        SCOPED_TRACE(number);
        std::vector<std::vector<int>> read;
        for (int h = 0; h < p.Sets(); ++h) {
            read.push_back(ReadOffHistogram(p.Frequencies[static_cast<std::size_t>(h)], p.N));
            // What a histogram shows, its own box plot shows too, by every method.
            for (const TPracticeSetting& other : kSettings) {
                const std::vector<std::int64_t> values = BoxValues(
                    BoxOfUnits(p.Data[static_cast<std::size_t>(h)], p.Kind, TPracticeLevel::HighSchool, other));
                for (std::size_t f = 0; f < 5; ++f) {
                    if (read.back()[f] < 0) continue;
                    EXPECT_EQ(ClassOfValue(p.Classes, values[f]), read.back()[f]) << f;
                }
            }
        }
        for (int a = 0; a < p.Sets(); ++a)
            for (int b = a + 1; b < p.Sets(); ++b) {
                bool apart = false;
                for (std::size_t f = 0; f < 5; ++f) {
                    const int ca = read[static_cast<std::size_t>(a)][f], cb = read[static_cast<std::size_t>(b)][f];
                    apart = apart || (ca >= 0 && cb >= 0 && ca != cb);
                }
                EXPECT_TRUE(apart) << a << " " << b;
                TMatchFeature feature{};
                ASSERT_TRUE(DifferingFeature(p, a, b, feature));
                EXPECT_NE(HistogramClass(p, a, feature), HistogramClass(p, b, feature));
                EXPECT_NE(BoxClass(p, a, feature), BoxClass(p, b, feature));
            }
    }
}

TEST(MatchingProblem, ClassesHoldTheirLowerEndAndNotTheUpper)
{
    struct Case {
        TMatchClasses classes;
        std::int64_t quarters;
        int expected;
    };
    const TMatchClasses marks{0, 10, 10, 100}, heights{1500, 50, 8, 1950}, open{60, 5, 12, -1};
    const Case cases[] = {
        {marks, 4 * 60, 6},                                // 60 点: 60 以上 70 未満
        {marks, 4 * 60 - 1, 5},                            // 59.75 点
        {marks, 4 * 70 - 1, 6},      {marks, 4 * 100, 9},  // 100 点 in 90 以上 100 以下
        {marks, 4 * 99, 9},          {marks, 0, 0},
        {heights, 4 * 1625, 2},       // 162.5 cm: 160.0 以上 165.0 未満 is class 2 from 150.0
        {heights, 4 * 1500 - 1, -1},  // below the first class
        {open, 4 * 120, 12},          // 12.0 秒 starts a class of its own where the top is open
    };
    for (const Case& c : cases) EXPECT_EQ(c.classes.ClassOfQuarters(c.quarters), c.expected) << c.quarters;
}
