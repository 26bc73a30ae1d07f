#include "practice/MethodWords.h"

#include "runtime/TovariError.h"

namespace {

// The median's rule, the same for every method: the students' first step.
const char* const kMedian =
    "中央値：データを小さい順に並べたとき，真ん中の値（データが偶数個のときは真ん中の2つの値の平均値）。";
// What the methods 2 to 6 do when the position falls between two values.
const char* const kBetweenMean = "位置が2つの値の間になるときは，その2つの値の平均値とします。";

}  // namespace

std::vector<std::string> MethodRuleWords(std::uint8_t method)
{
    switch (method) {
    case 1:
        return {kMedian, "第1四分位数：小さい方から (n＋3)÷4 番目の値。第3四分位数：大きい方から (n＋3)÷4 番目の値。",
                "位置が2つの値の間になるときは，2つの値の差を位置の端数で比例配分した値とします"
                "（例：2.25 番目は 2 番目の値 ＋ 0.25 ×（3 番目の値 − 2 番目の値））。"};
    case 2:
        return {kMedian, "第1四分位数：小さい方から n÷4 番目の値。第3四分位数：大きい方から n÷4 番目の値。",
                kBetweenMean};
    case 3:
        return {kMedian,
                "第1四分位数：n が 4 の倍数のときは小さい方から n÷4 番目と (n÷4＋1) 番目の値の平均値，"
                "それ以外のときは n÷4 より大きい最小の整数番目の値。",
                "第3四分位数：大きい方から同じように数えた値。"};
    case 4:
        return {kMedian,
                "中央値の位置 (n＋1)÷2 を m として，第1四分位数：小さい方から (m＋1)÷2 番目の値。"
                "第3四分位数：大きい方から (m＋1)÷2 番目の値。",
                kBetweenMean};
    case 5:
        return {
            kMedian,
            "小さい順に並べたデータを前半と後半に分けます（データが奇数個のときは中央値を前半にも後半にも含めます）。",
            "第1四分位数：前半の中央値。第3四分位数：後半の中央値。"};
    case 6:
        return {kMedian, "小さい順に並べたデータを前半と後半に分けます（データが奇数個のときは中央値を除きます）。",
                "第1四分位数：前半の中央値。第3四分位数：後半の中央値。"};
    default: break;
    }
    throw TovariError::RangeCheck();
}

std::vector<std::string> FenceFormulaWords(bool outliersOnFence)
{
    return {"四分位範囲 = Q3 − Q1", "下の境界 = Q1 − 1.5 ×（四分位範囲）　　上の境界 = Q3 ＋ 1.5 ×（四分位範囲）",
            std::string(outliersOnFence ? "下の境界以下の値と上の境界以上の値"
                                        : "下の境界より小さい値と上の境界より大きい値") +
                "を外れ値とし，ひげは外れ値を除いた最小値・最大値まで引きます。"};
}

std::string WhiskerRuleWords(TPracticeLevel level)
{
    return level == TPracticeLevel::JuniorHigh ? "ひげは最小値から最大値まで引きます。"
                                               : "ひげは境界の内側で最も外の値までとします。";
}

std::vector<std::string> RangeFormulaWords()
{
    return {"範囲 = 最大値 − 最小値", "四分位範囲 = 第3四分位数 − 第1四分位数"};
}

std::string QuartileDeviationWords() { return "四分位偏差 = 四分位範囲 ÷ 2"; }

std::string RoundingWords() { return "割り切れないときは，小数第3位を四捨五入して小数第2位まで答えます。"; }
