/*
 * Supplies the fixed Japanese sentences that state how quartiles, fences, whiskers and ranges are
 * worked out. Each function returns finished text and keeps no state; only the quartile rules are
 * looked up elsewhere, by method number.
 */
#include "practice/MethodWords.h"

#include "data/QuartileMethods.h"
#include "runtime/TovariError.h"

namespace {

// The median's rule, the same for every method: the students' first step.
const char* const kMedian =
    "中央値：データを小さい順に並べたとき，真ん中の値（データが偶数個のときは真ん中の2つの値の平均値）。";

}  // namespace

std::vector<std::string> MethodRuleWords(std::uint8_t method)
{
    const TQuartileMethod* found = QuartileMethodOf(method);
    // An unknown method number comes back as a null pointer and must be stopped before it is
    // dereferenced below.
    if (!found) throw TovariError::RangeCheck();
    std::vector<std::string> lines{kMedian};
    for (const std::string& line : QuartileRuleWords(*found)) lines.push_back(line);
    return lines;
}

std::vector<std::string> FenceFormulaWords(bool outliersOnFence)
{
    // With Q1 = 10 and Q3 = 20 the fences are −5 and 35: a value of 35 is an outlier when
    // outliersOnFence is true and not when it is false.
    return {"四分位範囲 = Q3 − Q1", "下の境界 = Q1 − 1.5 ×（四分位範囲）　　上の境界 = Q3 ＋ 1.5 ×（四分位範囲）",
            std::string(outliersOnFence ? "下の境界以下の値と上の境界以上の値"
                                        : "下の境界より小さい値と上の境界より大きい値") +
                "を外れ値とし，ひげは外れ値を除いた最小値・最大値まで引きます。"};
}

std::string WhiskerRuleWords(TPracticeLevel level)
{
    return level == TPracticeLevel::JuniorHigh ? "ひげは最小値から最大値まで引きます。"
                                               : "ひげは外れ値を除いた最小値・最大値まで引きます。";
}

std::vector<std::string> RangeFormulaWords()
{
    return {"範囲 = 最大値 − 最小値", "四分位範囲 = 第3四分位数 − 第1四分位数"};
}

std::string QuartileDeviationWords() { return "四分位偏差 = 四分位範囲 ÷ 2"; }

// For example, 8 ÷ 3 = 2.666… is written 2.67.
std::string RoundingWords() { return "割り切れないときは，小数第3位を四捨五入して小数第2位まで答えます。"; }
