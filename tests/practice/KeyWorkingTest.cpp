// The key's working: the working of the practice table without the rows of
// a table the paper has not.
#include "practice/KeyWorking.h"

#include "practice/PracticeSolution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(KeyWorking, RowNotesGoRepeatsStay)
{
    struct Case {
        const char* line;
        const char* shown;
    };
    const Case cases[] = {
        {"中央値の位置 m2 = (1+23)/2 = 12 → 12番目 = 64.00（9行目）",
         "中央値の位置 m2 = (1+23)/2 = 12 → 12番目 = 64.00"},
        {"　50.00（2行目），83.00（19行目）", "　50.00，83.00"},
        {"下の境界より外（外れ値 ◯）：33.00（1行目，度数 2）", "下の境界より外（外れ値 ◯）：33.00（2 個）"},
        {"上の境界より外（外れ値 ◯）：なし", "上の境界より外（外れ値 ◯）：なし"},
        {"n = 9（方式６）", "n = 9（方式６）"},
        {"（m2 = 5 なので，m2 未満の最大の整数は 4）", "（m2 = 5 なので，m2 未満の最大の整数は 4）"},
        {"欠測として（データの 3 行目）", "欠測として（データの 3 行目）"},  // not a row number alone
        {"（12行目", "（12行目"},                                            // no closing bracket
    };
    for (const Case& c : cases) EXPECT_EQ(WithoutRowNotes(c.line), c.shown) << c.line;
}

TEST(KeyWorking, TheValuesWrittenOutAreRanked)
{
    // 3 5 5 7 8 40 by method 1: the table has five rows, the paper six values.
    TPracticeProblem problem;
    problem.Number = 7;
    for (const double v : {40, 5, 3, 8, 5, 7}) problem.Values.push_back({std::to_string(static_cast<int>(v)), v});
    const std::vector<std::string> lines = KeyWorkingLines(SolveProblem(problem, {1, false}).Table);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "n = 6（方式１）");
    EXPECT_EQ(lines[1], "データを小さい順に並べ，小さい方から 1, 2, 3, … と順位をつけます");
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("行目"), std::string::npos) << line;
        EXPECT_EQ(line.find("階級"), std::string::npos) << line;
        EXPECT_FALSE(line.empty());
    }
}
