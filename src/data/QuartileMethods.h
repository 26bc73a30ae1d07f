#pragma once
// The quartile methods, one entry each: how a method finds the position m1
// of the first quartile from n (and m2), how it takes a quartile's value
// from the observations on either side of a position, how the working
// writes its formulas, and its rule in a student's words. The summary, the working, the practice, the menus of
// both views and the words of the figure all take the methods from here;
// only the help pages (session/HelpTexts, the method picture) describe them
// in their own fixed text.
#include <cstdint>
#include <string>
#include <vector>

// The numbers a method's formula is written with, as the working shows them.
struct TFormulaNumbers {
    std::string N;         // n
    std::string M1;        // the position m1 found
    std::string M2;        // the position m2 found
    std::string Term;      // the whole number taken for m1 (M1Term), "0" for none
    std::string Mirrored;  // n + 1 - Term: the whole number of m3
    bool NMultipleOf4 = false;
};

// Which position a formula or a note is for.
enum class TPosition : std::uint8_t { M1, M2, M3 };

struct TQuartileMethod {
    std::uint8_t Number;  // 1, 2, ...: its menu item's tag, its name 方式１
    // m1 from n and m2 = (n + 1)/2; `term` receives the whole number the
    // formula takes from n or m2, 0 when it takes none.
    double (*FirstPosition)(std::int32_t n, double m2, std::int32_t& term);
    // True: a quartile between two ranks is their linear interpolation by
    // the position's fraction; false: the mean of the two observations.
    bool Interpolates;
    // The working's formula of a position with the numbers put in.
    std::string (*Formula)(const TFormulaNumbers& numbers, TPosition position);
    // The methods that take the quartiles as the medians of the lower and
    // the upper half (5 and 6): what the median of an odd number of values
    // does, in a student's words ("中央値を除きます"); empty for the others.
    const char* OddMedianInHalves;
    // How the method finds 第1四分位数 and 第3四分位数 from n, one sentence
    // a line, for a student on paper; empty for the methods of halves,
    // whose words QuartileRuleWords builds.
    std::vector<std::string> Rule;
};

// Every method, in the order of their numbers (1, 2, ...).
const std::vector<TQuartileMethod>& QuartileMethods();

// The method numbered `number`; nullptr for a number that is none.
const TQuartileMethod* QuartileMethodOf(std::uint8_t number);

// How `method` finds 第1四分位数 and 第3四分位数, one sentence a line, in
// the textbooks' words (前半・後半の中央値, 小さい方から (n＋3)÷4 番目).
// The working, the practice and the worksheets take the methods' words
// from here; the median's rule is the same for all and not among them.
std::vector<std::string> QuartileRuleWords(const TQuartileMethod& method);

// The method a table starts with and the menu marks at start.
constexpr std::uint8_t kStartMethod = 6;
