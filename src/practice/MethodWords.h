#pragma once
// The rules a worksheet states, in the textbooks' words (第1四分位数,
// 第3四分位数, 中央値, 四分位範囲, 外れ値): how the median and the method's
// quartiles are found (the method's words are data/QuartileMethods'), the
// fences, and how to round. UTF-8.
#include "practice/PracticeLevel.h"

#include <cstdint>
#include <string>
#include <vector>

// How the median and, by the method, 第1四分位数 and 第3四分位数 are
// found, one sentence a line.
// Raises the range-check error for a method outside 1 .. 6.
std::vector<std::string> MethodRuleWords(std::uint8_t method);

// The interquartile range and the two fences as formulas ("下の境界 = Q1 −
// 1.5 ×（四分位範囲）"), and which values are 外れ値 under the fence rule.
std::vector<std::string> FenceFormulaWords(bool outliersOnFence);

// Where the whiskers end at the level: "ひげは最小値から最大値まで引きます。"
// (中学), "ひげは外れ値を除いた最小値・最大値まで引きます。" (高校).
std::string WhiskerRuleWords(TPracticeLevel level);

// The two ranges of the 中学 sheet as formulas: 範囲 and 四分位範囲.
std::vector<std::string> RangeFormulaWords();

// 四分位偏差 as a formula, asked at 高校.
std::string QuartileDeviationWords();

// How an answer that does not come out even is written.
std::string RoundingWords();
