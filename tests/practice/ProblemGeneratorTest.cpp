// The problem generator: its random numbers against the generator's
// published reference output, the problems of a few numbers fixed (so that
// any change of the drawing shows), and every problem of every number
// within its kind's range.
#include "practice/PracticeRandom.h"
#include "practice/PracticeSolution.h"
#include "practice/ProblemGenerator.h"

#include "data/Reader.h"
#include "runtime/TovariError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

TEST(PracticeRandom, ReferenceOutput)
{
    // The reference program's first round for seed 42, stream 54: six
    // numbers, then 65 coin tosses (bound 2) and 33 dice (bound 6, plus 1).
    TPracticeRandom random(42, 54);
    // The numbers, the coins and the dice all come from the one generator, each part going on
    // where the last stopped. Reordering them, or drawing once more in between, would change every
    // later result.
    for (const std::uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
        EXPECT_EQ(random.Next(), expected);
    std::string coins;
    // Below(2) gives 0 or 1, and 1 is heads.
    for (int i = 0; i < 65; ++i) coins += random.Below(2) ? 'H' : 'T';
    EXPECT_EQ(coins, "HHTTTHTHHHTHTTTHHHHHTTTHHHTHTHTHTTHTTTHHHHHHTTTTHHTTTTTHTTTTTTTHT");
    std::string rolls;
    // Below(6) gives 0 to 5; adding 1 makes it the face of a die.
    for (int i = 0; i < 33; ++i) rolls += std::to_string(random.Below(6) + 1);
    EXPECT_EQ(rolls, "341122324324335231315141564662633");
}

TEST(PracticeRandom, BetweenCoversBothEnds)
{
    TPracticeRandom random(7, 1);
    std::set<std::int32_t> seen;
    // With seven possible values, 2000 draws leave practically no chance of missing one, and the
    // fixed seed makes each run draw the same. Since each draw is held within −3 to 3, seven
    // distinct values mean that both ends were reached.
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t v = random.Between(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
}

namespace {

// A problem number with the kind and the value texts it must give, in the order they are drawn.
struct FixedProblem {
    int number;
    TDataKind kind;
    std::vector<const char*> texts;
};

// Not sorted, so that a change in the order of drawing fails the test even when the values stay
// the same.
std::vector<std::string> TextsOf(const TPracticeProblem& problem) { return ValueTexts(problem, false); }

}  // namespace

class FixedProblems : public testing::TestWithParam<FixedProblem> {};

TEST_P(FixedProblems, ANumberAlwaysGivesTheSameProblem)
{
    const FixedProblem& f = GetParam();
    const TPracticeProblem problem = ProblemOf(f.number);
    EXPECT_EQ(problem.Number, f.number);
    EXPECT_EQ(problem.Kind, f.kind);
    EXPECT_EQ(TextsOf(problem), std::vector<std::string>(f.texts.begin(), f.texts.end()));
    // The shape is asked for separately from the problem, so both answers have to agree for the
    // same number.
    const TProblemShape shape = ProblemShapeOf(f.number);
    EXPECT_EQ(shape.Size, static_cast<int>(f.texts.size()));
    EXPECT_EQ(shape.Kind, f.kind);
}

// The last argument names each case after its problem number, such as Number4821. GoogleTest wants
// these names unique and made of letters and digits, so a number may stand in the list only once.
INSTANTIATE_TEST_SUITE_P(
    SomeNumbers, FixedProblems,
    testing::Values(FixedProblem{1, TDataKind::TestMarks, {"50", "69", "95", "68", "70", "65", "66", "46", "75",
                                                           "75", "74", "41", "14", "34", "34", "60", "75", "68",
                                                           "75", "54", "6",  "17", "74", "82", "64"}},
                    FixedProblem{2,
                                 TDataKind::Heights,
                                 {"156.0", "161.9", "152.1", "156.7", "151.4", "156.9", "154.9", "162.7", "155.7",
                                  "156.8", "154.7", "163.4", "150.9", "156.6"}},
                    FixedProblem{
                        3, TDataKind::SprintTimes, {"8.0", "11.1", "11.7", "8.7", "9.4", "8.5", "7.8", "8.5", "7.7",
                                                    "9.9", "8.4",  "8.5",  "7.9", "7.4", "9.3", "9.6", "8.3", "10.3",
                                                    "9.6", "8.8",  "9.6",  "8.7", "8.8", "8.6", "8.1", "8.8"}},
                    // 方式6: 第1四分位数 (166.6 + 166.9)/2 = 166.75, 第3四分位数 (174.2 + 175.2)/2 = 174.7,
                    // the lower fence 166.75 − 1.5 × 7.95 = 154.825, a half at the third decimal.
                    FixedProblem{139,
                                 TDataKind::Heights,
                                 {"166.9", "174.2", "168.6", "169.1", "177.2", "168.9", "176.0", "166.6", "171.9",
                                  "165.7", "175.2", "161.9"}},
                    FixedProblem{4821, TDataKind::TestMarks, {"60", "50", "55", "70", "45", "80", "54", "83", "62",
                                                              "54", "83", "82", "94", "86", "75", "45", "87", "84",
                                                              "91", "45", "88", "27", "55", "91", "80", "22"}},
                    FixedProblem{9999,
                                 TDataKind::Heights,
                                 {"149.4", "145.4", "156.3", "155.6", "154.6", "149.1", "161.5", "154.5", "162.4",
                                  "162.6", "149.7", "160.6", "149.7"}}),
    [](const testing::TestParamInfo<FixedProblem>& info) { return "Number" + std::to_string(info.param.number); });

TEST(ProblemGenerator, EveryProblemLiesInItsKindsRange)
{
    // Sizes are asserted to be within bounds before they go in, so the count at the end can be
    // compared with the number of possible pairs.
    std::set<std::pair<int, int>> shapes;  // (size, kind) met
    int withOutliers = 0;
    for (int number = kFirstProblemNumber; number <= kLastProblemNumber; ++number) {
        const TPracticeProblem problem = ProblemOf(number);
        const TDataKindInfo& info = DataKindInfo(problem.Kind);
        ASSERT_EQ(problem.Number, number);
        ASSERT_GE(problem.Size(), kLeastProblemSize) << number;
        ASSERT_LE(problem.Size(), kGreatestProblemSize) << number;
        const TProblemShape shape = ProblemShapeOf(number);
        ASSERT_EQ(shape.Size, problem.Size()) << number;
        ASSERT_EQ(shape.Kind, problem.Kind) << number;
        shapes.insert({problem.Size(), static_cast<int>(problem.Kind)});

        std::set<double> distinct;
        for (const TPracticeValue& v : problem.Values) {
            // Written with the kind's decimals and read as the reader reads it.
            const std::size_t point = v.Text.find('.');
            // Counts the characters after the point: in "163.4" the point is at index 3 of 5
            // characters, so 5 − 3 − 1 = 1 decimal. A text without a point has none.
            ASSERT_EQ(point == std::string::npos ? 0 : v.Text.size() - point - 1,
                      static_cast<std::size_t>(info.Decimals))
                << number << " " << v.Text;
            ASSERT_EQ(v.Value, NumberAtFront(v.Text)) << number;
            // Least and Greatest are in the kind's smallest written unit, so a height of 163.4 is
            // compared as 1634. The 1e-9 lets through the rounding error of multiplying a binary
            // fraction by 10.
            const double scale = info.Decimals == 0 ? 1 : 10;
            ASSERT_GE(v.Value * scale, info.Least - 1e-9) << number << " " << v.Text;
            ASSERT_LE(v.Value * scale, info.Greatest + 1e-9) << number << " " << v.Text;
            distinct.insert(v.Value);
        }
        // A problem with fewer than four distinct values cannot be worked, so the generator must
        // not give one.
        ASSERT_GE(distinct.size(), 4u) << number;
        // Counts problems with at least one outlier, not the outliers themselves.
        if (!SolveProblem(problem, {6, false}).Outliers.empty()) ++withOutliers;
    }
    // A value set far out in one problem of four, and the long tails: the
    // fences matter in some problems, not in most.
    EXPECT_GT(withOutliers, (kLastProblemNumber - kFirstProblemNumber + 1) / 8);
    // For 9999 problems the integer divisions give 1249 and 3333, so between 1250 and 3332 of them
    // may have outliers.
    EXPECT_LT(withOutliers, (kLastProblemNumber - kFirstProblemNumber + 1) / 3);
    // Every size with every kind occurs, so a teacher's choice always finds problems.
    EXPECT_EQ(shapes.size(), static_cast<std::size_t>((kGreatestProblemSize - kLeastProblemSize + 1) * 3));
}

TEST(ProblemGenerator, EachKindSpreadsAndLeansAsAClassMeasures)
{
    // Over all problems of a kind: the mean of each problem's standard
    // deviation as a class measures it, whether the mean lies below the
    // median (a long tail of weak marks) or above it (slow times), and on
    // which side the outliers lie.
    struct Kind {
        TDataKind kind;
        // Bounds for the average standard deviation, in the unit the values are written in:
        // points, centimetres or seconds.
        double leastSpread, greatestSpread;
        int tail;  // -1: the long tail below, 1: above, 0: either
    };
    const Kind kinds[] = {
        {TDataKind::TestMarks, 12, 18, -1},
        {TDataKind::Heights, 5, 8, 0},
        {TDataKind::SprintTimes, 0.5, 1.1, 1},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(DataKindInfo(k.kind).Name);
        double spreads = 0, meanBeyondMedian = 0;
        int problems = 0, low = 0, high = 0;
        for (int number = kFirstProblemNumber; number <= kLastProblemNumber; ++number) {
            const TPracticeProblem problem = ProblemOf(number);
            if (problem.Kind != k.kind) continue;
            ++problems;
            double mean = 0;
            for (const TPracticeValue& v : problem.Values) mean += v.Value;
            mean /= problem.Size();
            double squares = 0;
            for (const TPracticeValue& v : problem.Values) squares += (v.Value - mean) * (v.Value - mean);
            // Divides by the number of values, not by one less: the spread of the class itself,
            // not an estimate from a sample.
            spreads += std::sqrt(squares / problem.Size());
            const TPracticeSolution solution = SolveProblem(problem, {6, false});
            const TDecimal& median = solution.Number(TAnswerItem::Median);
            // Only the sign of this sum is tested below, so it is never divided by the number of
            // problems.
            meanBeyondMedian += mean - solution.Table.Summary[SummarySlot::Median].Value;
            // An outlier lies beyond a fence and so never equals the median; each one falls
            // clearly on one side.
            for (const TDecimal& outlier : solution.Outliers) ++(outlier < median ? low : high);
        }
        // Stops before the divisions below if no number gave this kind.
        ASSERT_GT(problems, 0);
        EXPECT_GE(spreads / problems, k.leastSpread);
        EXPECT_LE(spreads / problems, k.greatestSpread);
        if (k.tail < 0) {
            EXPECT_LT(meanBeyondMedian, 0);
            // A long tail must hold more than three times as many outliers as the other side.
            EXPECT_GT(low, 3 * high);
        } else if (k.tail > 0) {
            EXPECT_GT(meanBeyondMedian, 0);
            EXPECT_GT(high, 3 * low);
        } else {
            // Without a leaning tail, neither side may have more than about twice the outliers of
            // the other.
            EXPECT_GT(low, high / 2);
            EXPECT_GT(high, low / 2);
        }
    }
}

TEST(ProblemGenerator, EveryValueTextReadsAsTheNearestDouble)
{
    // The reader's reading of each text a kind can show is the double
    // nearest to it, as any correctly rounding reading gives it: the same
    // problem has the same numbers in every build.
    for (const TDataKind kind : kDataKinds) {
        const TDataKindInfo& info = DataKindInfo(kind);
        for (std::int32_t units = info.Least; units <= info.Greatest; ++units) {
            // Both units and 10.0 are exact as doubles, so the division rounds just once and gives
            // the double nearest to the decimal text. That is why the next comparison can be
            // exact, without a tolerance.
            const double nearest = info.Decimals == 0 ? units : units / 10.0;
            ASSERT_EQ(NumberAtFront(DataValueText(kind, units)), nearest) << DataValueText(kind, units);
        }
    }
}

TEST(ProblemGenerator, NumbersOutsideTheRangeNameNoProblem)
{
    // 0 and 10000 are the neighbours of the valid range 1 to 9999. A problem may still carry the
    // number 0, but then it is the main table's, as the caption test shows.
    for (const int number : {0, -1, 10000}) {
        EXPECT_FALSE(IsProblemNumber(number));
        EXPECT_THROW(ProblemOf(number), TovariError) << number;
        EXPECT_THROW(ProblemShapeOf(number), TovariError) << number;
    }
    EXPECT_TRUE(IsProblemNumber(1));
    EXPECT_TRUE(IsProblemNumber(9999));
}

TEST(ProblemGenerator, NextNumberOfAChosenSizeAndKind)
{
    struct Case {
        int after;
        TProblemChoice choice;
    };
    // In a choice, size 0 means any size and an empty kind any kind. The starting number may be 0,
    // which lets the search begin at problem 1.
    const Case cases[] = {
        {0, {kDefaultProblemSize, {}}},
        {4821, {kDefaultProblemSize, TDataKind::Heights}},
        {9990, {kGreatestProblemSize, TDataKind::SprintTimes}},  // found only after wrapping to 1
        {123, {kLeastProblemSize, TDataKind::TestMarks}},
        {77, {0, TDataKind::Heights}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        const int number = NextProblemNumber(c.after, c.choice);
        ASSERT_TRUE(IsProblemNumber(number));
        // Works the choice out again from the shape alone, independently of the search being
        // tested.
        auto matches = [&](int k) {
            const TProblemShape shape = ProblemShapeOf(k);
            return (c.choice.Size == 0 || shape.Size == c.choice.Size) &&
                   (!c.choice.Kind || shape.Kind == *c.choice.Kind);
        };
        EXPECT_TRUE(matches(number));
        // No number in between matches: it is the first one.
        for (int k = c.after + 1; k != number; k = k == kLastProblemNumber ? kFirstProblemNumber : k + 1)
            ASSERT_FALSE(matches(k)) << k;
    }
    // With nothing chosen the next number always matches, so these show the plain step and the
    // wrap from 9999 to 1.
    EXPECT_EQ(NextProblemNumber(9999, {}), 1);
    EXPECT_EQ(NextProblemNumber(0, {}), 1);
    EXPECT_EQ(NextProblemNumber(41, {}), 42);
    // Apart from 0, a size outside the generator's bounds is an error, since no number could ever
    // match it.
    EXPECT_THROW(NextProblemNumber(1, {kLeastProblemSize - 1, {}}), TovariError);
    EXPECT_THROW(NextProblemNumber(1, {kGreatestProblemSize + 1, {}}), TovariError);

    const std::vector<int> four = NextProblemNumbers(100, 4, {12, {}});
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[0], NextProblemNumber(100, {12, {}}));
    // Each number is searched for from the one before, so a set of problems is the same as asking
    // for the next one four times.
    for (std::size_t i = 1; i < four.size(); ++i) EXPECT_EQ(four[i], NextProblemNumber(four[i - 1], {12, {}}));
}

TEST(ProblemGenerator, TitleCaptionAndOrder)
{
    TPracticeProblem problem;
    problem.Number = 4821;
    problem.Kind = TDataKind::Heights;
    // Out of order and with 150.0 twice, so that sorting shows and a lost duplicate would too.
    problem.Values = {{"163.4", 163.4}, {"150.0", 150}, {"171.2", 171.2}, {"150.0", 150}, {"149.9", 149.9}};
    EXPECT_EQ(ProblemTitle(problem), "問題 4821");
    EXPECT_EQ(ProblemCaption(problem), "5 人の身長（cm）");
    EXPECT_EQ(ValueTexts(problem, false), (std::vector<std::string>{"163.4", "150.0", "171.2", "150.0", "149.9"}));
    EXPECT_EQ(ValueTexts(problem, true), (std::vector<std::string>{"149.9", "150.0", "150.0", "163.4", "171.2"}));
    problem.Kind = TDataKind::TestMarks;
    EXPECT_EQ(ProblemCaption(problem), "5 人のテストの得点（点）");
    problem.Kind = TDataKind::SprintTimes;
    EXPECT_EQ(ProblemCaption(problem), "5 人の50m走の記録（秒）");
    // Number 0 marks a problem from the main table. Its kind is still the sprint times set above,
    // yet the caption must ignore it and speak only of values.
    problem.Number = 0;
    EXPECT_EQ(ProblemTitle(problem), "メモのデータ");
    EXPECT_EQ(ProblemCaption(problem), "5 個の値");
}

TEST(ProblemGenerator, ValueTextsOfEachKind)
{
    struct Case {
        TDataKind kind;
        std::int32_t units;
        const char* text;
    };
    // The units are whole marks for tests and tenths for the other kinds, so 1634 reads 163.4, and
    // 80 keeps its zero as 8.0. With −5 the whole part is 0, which has no sign of its own, and the
    // minus must still be written.
    const Case cases[] = {
        {TDataKind::TestMarks, 0, "0"},      {TDataKind::TestMarks, 72, "72"},      {TDataKind::TestMarks, 100, "100"},
        {TDataKind::Heights, 1400, "140.0"}, {TDataKind::Heights, 1634, "163.4"},   {TDataKind::SprintTimes, 65, "6.5"},
        {TDataKind::SprintTimes, 80, "8.0"}, {TDataKind::SprintTimes, 110, "11.0"}, {TDataKind::Heights, -5, "-0.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(DataValueText(c.kind, c.units), c.text) << c.units;
}
