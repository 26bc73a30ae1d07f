/*
 * Holds a table of six ways to place the quartiles, each pairing a function that computes the
 * first quartile's rank with one that writes the ranks as formula text. The rank functions take n
 * and the median's rank m2, so m2 has to be known first. Through term they hand back the whole
 * number that methods 3, 5 and 6 go through, and 0 for the others. No function computes the third
 * quartile's rank; the formulas place it as the mirror of the first, at n+1−m1. A change to a rank
 * function therefore needs the same change in its formula and its rule text.
 */
#include "data/QuartileMethods.h"

#include "runtime/Checked.h"
#include "runtime/Extended.h"

namespace {

constexpr std::int32_t One = 1;

std::string Formula1(const TFormulaNumbers& x, TPosition p)
{
    // The enumerator's value is the index, so M1, M2 and M3 must stay 0, 1 and 2. For n = 10 the
    // ranks are 13/4, 22/4 and 31/4.
    const char* const heads[] = {"(", "(2×", "(3×"};
    const char* const tails[] = {"+3)/4", "+2)/4", "+1)/4"};
    const auto at = static_cast<int>(p);
    return heads[at] + x.N + tails[at];
}

std::string Formula2(const TFormulaNumbers& x, TPosition p)
{
    if (p == TPosition::M1) return x.N + "/4";
    if (p == TPosition::M2) return "(" + x.N + "+1)/2";
    return x.N + "+1−" + x.M1;
}

std::string Formula3(const TFormulaNumbers& x, TPosition p)
{
    // A whole rank unless n is a multiple of 4.
    const char* const nearest = x.NMultipleOf4 ? "" : " に最も近い整数";
    if (p == TPosition::M2) return "(2×" + x.N + "+2)/4";
    if (p == TPosition::M1) return "(" + x.N + "+2)/4" + nearest;
    return "(3×" + x.N + "+2)/4" + nearest;
}

std::string Formula4(const TFormulaNumbers& x, TPosition p)
{
    if (p == TPosition::M2) return "(1+" + x.N + ")/2";
    if (p == TPosition::M1) return "(1+" + x.M2 + ")/2";
    return "(" + x.M2 + "+" + x.N + ")/2";
}

// Methods 5 and 6: m1 halfway from 1 to a whole number below m2, m3
// halfway from its mirror to n.
std::string FormulaOfTerm(const TFormulaNumbers& x, TPosition p)
{
    if (p == TPosition::M2) return "(1+" + x.N + ")/2";
    if (p == TPosition::M1) return "(1+" + x.Term + ")/2";
    return "(" + x.N + "+" + x.Mirrored + ")/2";
}

double HalfwayFromOne(std::int32_t term) { return StoreDouble(static_cast<Extended>(CheckedAdd(term, One)) / 2); }

double Position1(std::int32_t n, double, std::int32_t& term)
{
    term = 0;
    return StoreDouble(static_cast<Extended>(CheckedAdd(n, std::int32_t{3})) / 4);
}

double Position2(std::int32_t n, double, std::int32_t& term)
{
    term = 0;
    return StoreDouble(static_cast<Extended>(n) / 4);
}

double Position3(std::int32_t n, double, std::int32_t& term)
{
    term = 0;
    // For n = 8 the rank is 10/4 = 2.5, halfway between the 2nd and 3rd values; for n = 10, 10/4 =
    // 2.5 is rounded up to rank 3.
    if (n % 4 == 0) return StoreDouble(static_cast<Extended>(CheckedAdd(n, std::int32_t{2})) / 4);
    term = CeilInt32(static_cast<Extended>(n) / 4);
    return term;
}

double Position4(std::int32_t, double m2, std::int32_t& term)
{
    term = 0;
    return StoreDouble((static_cast<Extended>(m2) + 1) / 2);
}

double Position5(std::int32_t, double m2, std::int32_t& term)
{
    // Rounding down keeps an odd count's median in the half: n = 9 has m2 = 5, so term is 5 and
    // the rank 3.
    term = FloorInt32(m2);
    return HalfwayFromOne(term);
}

double Position6(std::int32_t, double m2, std::int32_t& term)
{
    // Taking 0.5 off first drops that median: m2 = 5 gives term 4 and rank 2.5. For n = 10, m2 =
    // 5.5 gives 5, as in method 5.
    term = FloorInt32(static_cast<Extended>(m2) - 0.5);
    return HalfwayFromOne(term);
}

// What methods 2 to 6 do when the position falls between two values.
const char* const kBetweenMean = "位置が2つの値の間になるときは，その2つの値の平均値とします。";

const std::vector<TQuartileMethod> kMethods = {
    {1,
     Position1,
     true,
     Formula1,
     "",
     {"第1四分位数：小さい方から (n＋3)÷4 番目の値。第3四分位数：大きい方から (n＋3)÷4 番目の値。",
      "位置が2つの値の間になるときは，2つの値の差を位置の端数で比例配分した値とします"
      "（例：2.25 番目は 2 番目の値 ＋ 0.25 ×（3 番目の値 − 2 番目の値））。"}},
    {2,
     Position2,
     false,
     Formula2,
     "",
     {"第1四分位数：小さい方から n÷4 番目の値。第3四分位数：大きい方から n÷4 番目の値。", kBetweenMean}},
    {3,
     Position3,
     false,
     Formula3,
     "",
     {"第1四分位数：n が 4 の倍数のときは小さい方から n÷4 番目と (n÷4＋1) 番目の値の平均値，"
      "それ以外のときは n÷4 より大きい最小の整数番目の値。",
      "第3四分位数：大きい方から同じように数えた値。"}},
    {4,
     Position4,
     false,
     Formula4,
     "",
     {"中央値の位置 (n＋1)÷2 を m として，第1四分位数：小さい方から (m＋1)÷2 番目の値。"
      "第3四分位数：大きい方から (m＋1)÷2 番目の値。",
      kBetweenMean}},
    {5, Position5, false, FormulaOfTerm, "中央値を前半にも後半にも含めます", {}},
    {6, Position6, false, FormulaOfTerm, "中央値を除きます", {}},
};

}  // namespace

const std::vector<TQuartileMethod>& QuartileMethods() { return kMethods; }

const TQuartileMethod* QuartileMethodOf(std::uint8_t number)
{
    for (const TQuartileMethod& method : kMethods)
        if (method.Number == number) return &method;
    // A number outside the table gives null, which callers must check before use.
    return nullptr;
}

std::vector<std::string> QuartileRuleWords(const TQuartileMethod& method)
{
    // An empty phrase marks methods 1 to 4, which carry their own Rule. Methods 5 and 6 leave Rule
    // empty and share the sentences below, differing only in the phrase put in.
    if (*method.OddMedianInHalves == '\0') return method.Rule;
    return {std::string("小さい順に並べたデータを前半と後半に分けます（データが奇数個のときは") +
                method.OddMedianInHalves + "）。",
            "第1四分位数：前半の中央値。第3四分位数：後半の中央値。"};
}
