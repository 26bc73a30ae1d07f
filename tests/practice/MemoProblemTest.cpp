// A practice problem from the main table: its observations in ascending
// order, and the tables it refuses.
#include "practice/MemoProblem.h"
#include "practice/PracticeSolution.h"

#include "data/BuiltInData.h"

#include "support/DecimalTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(MemoProblem, TheTablesObservationsAscending)
{
    // Rows as read, unsorted, one value in two rows, a row of frequency 0.
    const TTableState table = FrequencyTable({{30, 1}, {12.5, 2}, {7, 0}, {40, 1}, {12.5, 1}, {-3, 1}, {20, 1}});
    // Each row becomes as many observations as its frequency: 12.5 comes from rows of 2 and 1 and
    // so appears three times, 7 has frequency 0 and drops out, and 1 + 2 + 0 + 1 + 1 + 1 + 1 gives
    // 7 values.
    const TMemoProblem memo = ProblemFromTable(table);
    ASSERT_TRUE(memo.Usable()) << memo.Reason;
    EXPECT_TRUE(memo.Problem.FromMemo());
    // With false, ValueTexts gives the values in their stored order, so this fails unless the
    // problem itself is ascending.
    EXPECT_EQ(ValueTexts(memo.Problem, false),
              (std::vector<std::string>{"-3", "12.5", "12.5", "12.5", "20", "30", "40"}));
    // Text and Value are separate fields of an observation, so the numbers are compared as well as
    // the wording.
    std::vector<double> values;
    for (const TPracticeValue& v : memo.Problem.Values) values.push_back(v.Value);
    EXPECT_EQ(values, (std::vector<double>{-3, 12.5, 12.5, 12.5, 20, 30, 40}));
    EXPECT_EQ(ProblemCaption(memo.Problem), "7 個の値");
}

TEST(MemoProblem, TheBuiltInDataSolvesAsTheMainTableDoes)
{
    // Column 1, method 6: Q1 127.3, median 129.2, Q3 130.6; the whiskers
    // end at 123.9 and 134.8; 137.8 lies beyond.
    const TMemoProblem memo = ProblemFromTable(SampleTable(BuiltInColumn1));
    ASSERT_TRUE(memo.Usable());
    EXPECT_EQ(memo.Problem.Size(), 47);
    EXPECT_EQ(memo.Problem.Values.front().Text, "123.9");
    EXPECT_EQ(memo.Problem.Values.back().Text, "137.8");
    // The quartiles give a range of 130.6 − 127.3 = 3.3, and 1.5 × 3.3 = 4.95 puts the fences at
    // 122.35 and 135.55. So 134.8 is inside and ends the upper whisker, 137.8 is outside, and the
    // minimum 123.9 ends the lower one.
    const TPracticeSolution solution = SolveProblem(memo.Problem, {6, false});
    EXPECT_EQ(solution.Number(TAnswerItem::FirstQuartile), Dec("127.3"));
    EXPECT_EQ(solution.Number(TAnswerItem::Median), Dec("129.2"));
    EXPECT_EQ(solution.Number(TAnswerItem::ThirdQuartile), Dec("130.6"));
    EXPECT_EQ(solution.Number(TAnswerItem::LowerWhiskerEnd), Dec("123.9"));
    EXPECT_EQ(solution.Number(TAnswerItem::UpperWhiskerEnd), Dec("134.8"));
    EXPECT_EQ(solution.Outliers, (std::vector<TDecimal>{Dec("137.8")}));
}

TEST(MemoProblem, TablesThatGiveNoProblem)
{
    struct Case {
        const char* what;
        std::vector<TValueFreq> rows;
        const char* reason;
    };
    // Distinct values with observations are what count, not rows: 15 observations of three values
    // are still refused. The negative frequency and the 256 observations each come with at least
    // four usable values, so only the reason named can apply there.
    const Case cases[] = {
        {"three values", {{1, 5}, {2, 5}, {3, 5}}, "異なる値が３個以下しかないので，練習には使えません"},
        {"four rows, three values",
         {{1, 1}, {2, 1}, {1, 1}, {3, 1}},
         "異なる値が３個以下しかないので，練習には使えません"},
        {"a fourth value of frequency 0",
         {{1, 1}, {2, 1}, {3, 1}, {4, 0}},
         "異なる値が３個以下しかないので，練習には使えません"},
        {"a negative frequency",
         {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, -1}},
         "度数が負の階級があるので，練習には使えません"},
        {"256 observations", {{1, 100}, {2, 100}, {3, 55}, {4, 1}}, "値が 255 個を超えるので，練習には使えません"},
        {"no rows", {}, "異なる値が３個以下しかないので，練習には使えません"},
    };
    for (const Case& c : cases) {
        const TMemoProblem memo = ProblemFromTable(FrequencyTable(std::span<const TValueFreq>(c.rows)));
        EXPECT_FALSE(memo.Usable()) << c.what;
        EXPECT_EQ(memo.Reason, c.reason) << c.what;
    }
    // 255 observations are still one table row each.
    const TMemoProblem most = ProblemFromTable(FrequencyTable({{1, 100}, {2, 100}, {3, 54}, {4, 1}}));
    // 100 + 100 + 54 + 1 is the greatest size accepted, one below the refused case above.
    ASSERT_TRUE(most.Usable()) << most.Reason;
    EXPECT_EQ(most.Problem.Size(), 255);
    EXPECT_NO_THROW(SolveProblem(most.Problem, {6, false}));
}
