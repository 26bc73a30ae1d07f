#pragma once
// The rules a worksheet states, in the textbooks' words (第1四分位数,
// 第3四分位数, 中央値, 四分位範囲, 外れ値): how the median and the method's
// quartiles are found (the method's words are data/QuartileMethods'), the
// fences, and how to round. UTF-8.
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

// How an answer that does not come out even is written.
std::string RoundingWords();
