// The key's working: the working of the values written out, in the words of
// paper that has no table.
#include "practice/KeyWorking.h"

#include "practice/PracticeSolution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// 24, 2, 21.5, 20, 23.5, 2, 22.5, 20.5, 23, 21, 22 (n = 11) by method 6,
// worked by hand: sorted 2, 2, 20, 20.5, 21, 21.5, 22, 22.5, 23, 23.5, 24;
// the median is the 6th value, 21.5; the lower half (1st to 5th, the median
// left out) has its median at the 3rd, 20; the upper half (7th to 11th) at
// the 9th, 23. IQR 3; fences 20 − 4.5 = 15.5 and 23 + 4.5 = 27.5; the two
// 2s lie below, the whiskers end at 20 and 24.
TEST(KeyWorking, TheValuesWrittenOutInOrderWithARepeatCounted)
{
    TPracticeProblem problem;
    problem.Number = 7;
    for (const char* text : {"24", "2", "21.5", "20", "23.5", "2", "22.5", "20.5", "23", "21", "22"})
        problem.Values.push_back({text, std::stod(text)});
    EXPECT_EQ(KeyWorkingLines(SolveProblem(problem, {6, false}).Table),
              (std::vector<std::string>{
                  "データの大きさ n = 11（方式６）",
                  "データを小さい順に並べ，小さい方から 1, 2, 3, … と順位をつけます",
                  "中央値の位置 m2 = (1+11)/2 = 6 → 6番目 = 21.5",
                  "第1四分位数の位置 m1 = (1+5)/2 = 3 → 3番目 = 20",
                  "　前半（1〜5 番目）の中央値（データが奇数個なので，中央値を除きます）",
                  "第3四分位数の位置 m3 = (11+7)/2 = 9 → 9番目 = 23",
                  "　後半（7〜11 番目）の中央値（データが奇数個なので，中央値を除きます）",
                  "四分位範囲 = Q3 − Q1 = 23 − 20 = 3",
                  "下の境界 = Q1 − 1.5×四分位範囲 = 20 − 1.5×3 = 15.5",
                  "上の境界 = Q3 + 1.5×四分位範囲 = 23 + 1.5×3 = 27.5",
                  "ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は外れ値としません）",
                  "　下のひげの端 20，上のひげの端 24",
                  "下の境界より小さい値（外れ値 ◯）：2（2 個）",
                  "上の境界より大きい値（外れ値 ◯）：なし",
              }));
}

// 40 5 3 8 5 7 by method 1, by hand: sorted 3, 5, 5, 7, 8, 40; m1 = 9/4 =
// 2.25 between the 2nd and 3rd (both 5): Q1 = 5; m3 = 19/4 = 4.75 between
// the 4th and 5th: Q3 = 0.25 × 7 + 0.75 × 8 = 7.75; IQR 2.75; fences
// 5 − 4.125 = 0.875 and 7.75 + 4.125 = 11.875, written out with their
// values at two decimals beside, as the answers are checked.
TEST(KeyWorking, AValueOfMoreDecimalsStandsWithItsRoundedValue)
{
    TPracticeProblem problem;
    problem.Number = 7;
    for (const char* text : {"40", "5", "3", "8", "5", "7"}) problem.Values.push_back({text, std::stod(text)});
    const std::vector<std::string> lines = KeyWorkingLines(SolveProblem(problem, {1, false}).Table);
    ASSERT_GE(lines.size(), 8u);
    const std::vector<std::string> from(lines.end() - 8, lines.end());
    EXPECT_EQ(from, (std::vector<std::string>{
                        "　第3四分位数 Q3 = 0.25×7 + 0.75×8 = 7.75",
                        "四分位範囲 = Q3 − Q1 = 7.75 − 5 = 2.75",
                        "下の境界 = Q1 − 1.5×四分位範囲 = 5 − 1.5×2.75 = 0.875（0.88）",
                        "上の境界 = Q3 + 1.5×四分位範囲 = 7.75 + 1.5×2.75 = 11.875（11.88）",
                        "ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は外れ値としません）",
                        "　下のひげの端 3，上のひげの端 8",
                        "下の境界より小さい値（外れ値 ◯）：なし",
                        "上の境界より大きい値（外れ値 ◯）：40",
                    }))
        << testing::PrintToString(lines);
}
