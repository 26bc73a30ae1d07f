// The table of quartile methods: each method's m1 for the four forms of n
// (4k-3 to 4k), worked out by hand from the method page's formulas, the
// whole number a formula takes, which method interpolates, and the
// working's formulas with the numbers put in.
#include "data/QuartileMethods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// m1 for n = 5, 6, 7, 8 (m2 = 3, 3.5, 4, 4.5) and the whole number taken.
struct TMethodCase {
    std::uint8_t method;
    double m1[4];
    std::int32_t term[4];
};

const TMethodCase kCases[] = {
    {1, {2, 2.25, 2.5, 2.75}, {0, 0, 0, 0}},  // (n+3)/4
    {2, {1.25, 1.5, 1.75, 2}, {0, 0, 0, 0}},  // n/4
    {3, {2, 2, 2, 2.5}, {2, 2, 2, 0}},        // Ceil(n/4), (n+2)/4 when 4 divides n
    {4, {2, 2.25, 2.5, 2.75}, {0, 0, 0, 0}},  // (m2+1)/2
    {5, {2, 2, 2.5, 2.5}, {3, 3, 4, 4}},      // (Floor(m2)+1)/2
    {6, {1.5, 2, 2, 2.5}, {2, 3, 3, 4}},      // (Floor(m2-0.5)+1)/2
};

TEST(QuartileMethods, FirstPositionForEachFormOfN)
{
    ASSERT_EQ(QuartileMethods().size(), std::size(kCases));
    for (const TMethodCase& c : kCases) {
        const TQuartileMethod* method = QuartileMethodOf(c.method);
        ASSERT_NE(method, nullptr) << int(c.method);
        EXPECT_EQ(method->Number, c.method);
        for (int form = 0; form < 4; ++form) {
            const std::int32_t n = 5 + form;
            const double m2 = (n + 1) / 2.0;
            std::int32_t term = -1;
            EXPECT_EQ(method->FirstPosition(n, m2, term), c.m1[form]) << "method " << int(c.method) << ", n " << n;
            EXPECT_EQ(term, c.term[form]) << "method " << int(c.method) << ", n " << n;
        }
        // Only method 1 interpolates between the two ranks.
        EXPECT_EQ(method->Interpolates, c.method == 1) << int(c.method);
    }
}

TEST(QuartileMethods, NumbersOutsideTheTableAreNone)
{
    EXPECT_EQ(QuartileMethodOf(0), nullptr);
    EXPECT_EQ(QuartileMethodOf(static_cast<std::uint8_t>(QuartileMethods().size() + 1)), nullptr);
    EXPECT_EQ(QuartileMethodOf(kStartMethod)->Number, 6);
}

// The working's formulas for n = 7 (m1 as found, m2 = 4) and n = 8.
TEST(QuartileMethods, TheWorkingsFormulasWithTheNumbersPutIn)
{
    const struct {
        std::uint8_t method;
        TFormulaNumbers numbers;
        std::vector<std::string> formulas;  // m1, m2, m3
    } cases[] = {
        {1, {"7", "2.5", "4", "0", "8", false}, {"(7+3)/4", "(2×7+2)/4", "(3×7+1)/4"}},
        {2, {"7", "1.75", "4", "0", "8", false}, {"7/4", "(7+1)/2", "7+1−1.75"}},
        {3, {"7", "2", "4", "2", "6", false}, {"(7+2)/4 に最も近い整数", "(2×7+2)/4", "(3×7+2)/4 に最も近い整数"}},
        {3, {"8", "2.5", "4.5", "0", "9", true}, {"(8+2)/4", "(2×8+2)/4", "(3×8+2)/4"}},
        {4, {"7", "2.5", "4", "0", "8", false}, {"(1+4)/2", "(1+7)/2", "(4+7)/2"}},
        {5, {"7", "2.5", "4", "4", "4", false}, {"(1+4)/2", "(1+7)/2", "(7+4)/2"}},
        {6, {"7", "2", "4", "3", "5", false}, {"(1+3)/2", "(1+7)/2", "(7+5)/2"}},
    };
    const TPosition positions[] = {TPosition::M1, TPosition::M2, TPosition::M3};
    for (const auto& c : cases) {
        const TQuartileMethod& method = *QuartileMethodOf(c.method);
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(method.Formula(c.numbers, positions[p]), c.formulas[p]) << int(c.method) << " m" << p + 1;
    }
}

// The words a student follows say what the arithmetic does: a method of
// halves takes m1 halfway into a half of `term` values, which with an odd n
// leaves the median out (n = 7: 3 values) or counts it in (4 values); the
// other methods state their own position and name no halves.
TEST(QuartileMethods, TheRuleInWordsIsTheMethodsArithmetic)
{
    for (const TQuartileMethod& method : QuartileMethods()) {
        SCOPED_TRACE(int(method.Number));
        std::string words;
        for (const std::string& line : QuartileRuleWords(method)) words += line;
        EXPECT_NE(words.find("第1四分位数"), std::string::npos) << words;
        EXPECT_NE(words.find("第3四分位数"), std::string::npos) << words;
        const bool halves = *method.OddMedianInHalves != '\0';
        EXPECT_EQ(words.find("前半の中央値") != std::string::npos, halves) << words;
        if (!halves) continue;
        for (const std::int32_t n : {7, 9, 47}) {
            std::int32_t term = 0;
            method.FirstPosition(n, (n + 1) / 2.0, term);
            const bool leftOut = words.find("中央値を除きます") != std::string::npos;
            const bool countedIn = words.find("中央値を前半にも後半にも含めます") != std::string::npos;
            EXPECT_NE(leftOut, countedIn) << words;
            EXPECT_EQ(term, leftOut ? (n - 1) / 2 : (n + 1) / 2) << "n = " << n;
        }
    }
}

}  // namespace
