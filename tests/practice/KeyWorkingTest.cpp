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
                  "中央値の位置 m2 = (1+11)/2 = 6 → 6番目 = 21.50",
                  "第1四分位数の位置 m1 = (1+5)/2 = 3 → 3番目 = 20.00",
                  "　前半（1〜5 番目）の中央値（データが奇数個なので，中央値を除きます）",
                  "第3四分位数の位置 m3 = (11+7)/2 = 9 → 9番目 = 23.00",
                  "　後半（7〜11 番目）の中央値（データが奇数個なので，中央値を除きます）",
                  "四分位範囲 = Q3 − Q1 = 23.00 − 20.00 = 3.00",
                  "下の境界 = Q1 − 1.5×四分位範囲 = 20.00 − 1.5×3.00 = 15.50",
                  "上の境界 = Q3 + 1.5×四分位範囲 = 23.00 + 1.5×3.00 = 27.50",
                  "ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は外れ値としません）",
                  "　下のひげの端 20.00，上のひげの端 24.00",
                  "下の境界より小さい値（外れ値 ◯）：2.00（2 個）",
                  "上の境界より大きい値（外れ値 ◯）：なし",
              }));
}
