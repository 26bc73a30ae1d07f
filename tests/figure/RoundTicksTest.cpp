#include "figure/RoundTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct TickCase {
    const char* name;
    double from, to;
    int maxCount;
    double step;
    std::vector<double> values;
};

class RoundTicksTable : public testing::TestWithParam<TickCase> {};

TEST_P(RoundTicksTable, GivesTheRoundStepAndItsMultiples)
{
    const TickCase& c = GetParam();
    const TTicks ticks = RoundTicks(c.from, c.to, c.maxCount);
    EXPECT_EQ(ticks.Step, c.step);
    EXPECT_EQ(ticks.Values, c.values);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RoundTicksTable,
    testing::Values(
        // 0.1 would give 11 marks, one too many.
        TickCase{"ZeroToOne", 0, 1, 10, 0.2, {0, 0.2, 0.4, 0.6, 0.8, 1}},
        TickCase{"ZeroToOneElevenMarks", 0, 1, 11, 0.1, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}},
        // The two columns of the built-in data on one axis.
        TickCase{"BuiltInColumns", 67.1, 137.8, 10, 10, {70, 80, 90, 100, 110, 120, 130}},
        TickCase{"WholeNumbers", 67, 138, 10, 10, {70, 80, 90, 100, 110, 120, 130}},
        TickCase{"AcrossZero", -5, 5, 10, 2, {-4, -2, 0, 2, 4}},
        TickCase{"AcrossZeroElevenMarks", -5, 5, 11, 1, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}},
        TickCase{"AroundAMillion", 999990, 1000010, 10, 5, {999990, 999995, 1000000, 1000005, 1000010}},
        TickCase{"AMillionAndAHalf", 999999.5, 1000000.5, 10, 0.2, {999999.6, 999999.8, 1000000, 1000000.2, 1000000.4}},
        TickCase{"MillionsApart", 0, 3e6, 10, 500000, {0, 500000, 1e6, 1.5e6, 2e6, 2.5e6, 3e6}},
        // A negative class width (descending order): the marks run from `from` down.
        TickCase{"Descending", 140, 60, 10, 10, {140, 130, 120, 110, 100, 90, 80, 70, 60}},
        TickCase{"DescendingNegative", -1, -3, 5, 0.5, {-1, -1.5, -2, -2.5, -3}},
        // Two decimals are shown: no step below 0.01.
        TickCase{"Narrow", 0.001, 0.029, 10, 0.01, {0.01, 0.02}}, TickCase{"Equal", 3, 3, 10, 0, {3, 3}},
        // Multiples of a step this small are no longer exact doubles.
        TickCase{"HugeAgainstItsStep", 1e20, 1e20 + 131072, 10, 0, {1e20, 1e20 + 131072}}),
    [](const testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

// For many ranges: every mark a multiple of the step inside the range, at
// most maxCount of them, and the next finer 1-2-5 step would give too many.
TEST(RoundTicks, StepIsTheFinestThatFits)
{
    const double ends[][2] = {{0, 1},      {0.37, 0.41}, {-123.4, 56.7}, {1e-3, 5e-2}, {12345, 12399},
                              {-1e6, 1e6}, {71.2, 71.9}, {0, 9.99},      {2.5, 97.5},  {-0.07, 0.93}};
    for (const auto& e : ends) {
        for (int maxCount : {2, 5, 10}) {
            const TTicks t = RoundTicks(e[0], e[1], maxCount);
            ASSERT_GT(t.Step, 0) << e[0] << ".." << e[1];
            EXPECT_LE(static_cast<int>(t.Values.size()), maxCount) << e[0] << ".." << e[1];
            ASSERT_FALSE(t.Values.empty());
            for (double v : t.Values) {
                EXPECT_GE(v, e[0] - 1e-9) << v;
                EXPECT_LE(v, e[1] + 1e-9) << v;
                const double k = v / t.Step;
                EXPECT_NEAR(k, std::round(k), 1e-6) << v << " step " << t.Step;
            }
            // The next finer step: 5 -> 2, 2 -> 1, 1 -> 0.5.
            const double mantissa = t.Step / std::pow(10.0, std::floor(std::log10(t.Step) + 1e-9));
            const double finer = t.Step * (std::round(mantissa) == 2 ? 0.5 : std::round(mantissa) == 5 ? 0.4 : 0.5);
            if (finer < 0.01 - 1e-12) continue;
            const double count = std::floor(e[1] / finer + 1e-9) - std::ceil(e[0] / finer - 1e-9) + 1;
            EXPECT_GT(count, maxCount) << e[0] << ".." << e[1] << " step " << t.Step;
        }
    }
}

TEST(RoundTicks, EndsThatAreNotFiniteGetNoStep)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RoundTicks(0, inf, 10).Step, 0);
    EXPECT_EQ(RoundTicks(-1, 1, 0).Step, 0);
}

}  // namespace
