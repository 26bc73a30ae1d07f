// The worksheet's content: the problems as the sheet shows them and the
// key with the answers and working of each.
#include "practice/ProblemGenerator.h"
#include "practice/Worksheet.h"

#include "runtime/TovariError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool Ascending(const std::vector<std::string>& texts)
{
    std::vector<double> values;
    for (const std::string& t : texts) values.push_back(std::stod(t));
    return std::is_sorted(values.begin(), values.end());
}

}  // namespace

TEST(Worksheet, ProblemsAndKeyInTheSameOrder)
{
    const std::vector<int> numbers{17, 4821, 256, 9999};
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted" : "as drawn");
        TWorksheetSetting setting;
        setting.Sorted = sorted;
        setting.Practice = {2, false};
        const TWorksheet sheet = MakeWorksheet(numbers, setting);
        ASSERT_EQ(sheet.Problems.size(), numbers.size());
        ASSERT_EQ(sheet.Key.size(), numbers.size());
        EXPECT_EQ(sheet.AnswerLabels[0], "第一四分位 Q1");
        EXPECT_EQ(sheet.AnswerLabels[8], "外れ値");
        EXPECT_EQ(sheet.Instructions.front(), "次のデータについて，下の欄の値を求めましょう。計算方式は方式２です。");
        EXPECT_EQ(sheet.Instructions[2], sorted ? "データは小さい順に並べてあります。"
                                                : "データを小さい順に並べてから求めましょう。");
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            SCOPED_TRACE(numbers[i]);
            const TPracticeProblem problem = ProblemOf(numbers[i]);
            const TWorksheetProblem& shown = sheet.Problems[i];
            EXPECT_EQ(shown.Number, numbers[i]);
            EXPECT_EQ(shown.Title, "問題 " + std::to_string(numbers[i]));
            EXPECT_EQ(shown.Caption, ProblemCaption(problem));
            EXPECT_EQ(shown.Values, ValueTexts(problem, sorted));
            if (sorted) {
                EXPECT_TRUE(Ascending(shown.Values));
            }
            const TWorksheetAnswers& key = sheet.Key[i];
            EXPECT_EQ(key.Title, shown.Title);
            EXPECT_EQ(key.Caption, shown.Caption);
            // The key's data are the sheet's values, in ascending order
            // whatever order the sheet shows.
            EXPECT_TRUE(Ascending(key.Ascending));
            EXPECT_TRUE(std::is_permutation(key.Ascending.begin(), key.Ascending.end(), shown.Values.begin(),
                                            shown.Values.end()));
            EXPECT_EQ(key.Ascending, ValueTexts(problem, true));
            // Worked by the sheet's method.
            EXPECT_EQ(key.Answers, RightAnswerTexts(SolveProblem(problem, {2, false})));
            ASSERT_FALSE(key.Working.empty());
            EXPECT_EQ(key.Working.front(), "n = " + std::to_string(problem.Size()) + "（方式２）");
        }
    }
}

TEST(Worksheet, TheFenceRuleIsStatedAndFollowed)
{
    TWorksheetSetting setting;
    setting.Practice = {6, true};
    const TWorksheet sheet = MakeWorksheet({4821}, setting);
    EXPECT_EQ(sheet.Instructions[1], "境界ちょうどの値は外れ値とします。");
    EXPECT_NE(std::find(sheet.Key[0].Working.begin(), sheet.Key[0].Working.end(),
                        "ひげの端 = 境界の内側で最も外の値（境界ちょうどの値は外れ値）"),
              sheet.Key[0].Working.end());
    setting.Practice.OutliersOnFence = false;
    EXPECT_EQ(MakeWorksheet({4821}, setting).Instructions[1], "境界ちょうどの値は外れ値とせず，ひげの内側とします。");
}

TEST(Worksheet, OneToSixProblems)
{
    EXPECT_EQ(MakeWorksheet({1, 2, 3, 4, 5, 6}, {}).Problems.size(), 6u);
    EXPECT_THROW(MakeWorksheet({}, {}), TovariError);
    EXPECT_THROW(MakeWorksheet({1, 2, 3, 4, 5, 6, 7}, {}), TovariError);
    EXPECT_THROW(MakeWorksheet({1, 0}, {}), TovariError);
}
