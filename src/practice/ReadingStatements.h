#pragma once
// The statements of 箱ひげ図を読む and 比べる and how they are judged. A
// statement holds when a sum of counts (or of values) over the groups'
// data, each with a whole coefficient, reaches a bound; or, for a
// statement about the drawn numbers alone (a quartile, the range, the
// 四分位範囲, which median is larger), it is true or false by the figure.
// It is 正しい when it holds for every data set with the box plots,
// 正しくない when it holds for none, この図からはわからない otherwise, and then
// two such data sets, one where it holds and one where it fails, say why.
#include "data/BoxPlotStrip.h"
#include "practice/ReadingBox.h"
#include "practice/ReadingTruth.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TVerdict : std::uint8_t {
    Right,    // 正しい
    Wrong,    // 正しくない
    Unknown,  // この図からはわからない
};

inline constexpr TVerdict kVerdicts[] = {TVerdict::Right, TVerdict::Wrong, TVerdict::Unknown};

// "正しい", "正しくない", "この図からはわからない".
std::string VerdictText(TVerdict verdict);

// Coefficient × the quantity of group Group's data.
struct TTerm {
    int Group = 0;
    TQuantity What = TQuantity::AtLeast;
    std::int32_t Threshold = 0;
    std::int64_t Coefficient = 1;
};

struct TStatement {
    std::string Text;  // 「70点以上の生徒が半数以上いる」
    // Holds when the sum of the terms reaches Bound; each group at most once.
    std::vector<TTerm> Terms;
    std::int64_t Bound = 0;
    // Holds only when the one term, a sum of values, equals Bound
    // (「平均値は 65点である」).
    bool Exactly = false;
    // Without terms: whether the figure's numbers make it true.
    bool Fixed = false;
    // The figure's fact the reason begins with: 「中央値が 68 点なので、」, or
    // for a statement without terms the whole fact: 「四分位範囲は 75 − 52 = 23 点です。」
    std::string Fact;
    TStripHighlight Highlight;
};

struct TJudgement {
    TVerdict Verdict = TVerdict::Unknown;
    std::vector<TExtremes> Extremes;  // one per term
    // For この図からはわからない: one data set per group, ascending, each with
    // its group's box plot; the statement holds for Holds and fails for Fails.
    std::vector<std::vector<std::int32_t>> Holds, Fails;
};

// The words the statements of one problem are written in: the kind and the
// groups' names (empty for a lone box plot).
struct TStatementWords {
    TDataKind Kind = TDataKind::TestMarks;
    std::vector<std::string> Names;
    std::string GroupPrefix(int group) const;  // 「1組では」, or empty
    std::string GroupName(int group) const;    // 「1組」
};

// Judges `statement` over the groups' box plots; `data` (the problem's own
// values per group) stand for the groups the statement does not count in.
TJudgement Judge(const TStatement& statement, const std::vector<TReadingBox>& boxes,
                 const std::vector<std::vector<std::int32_t>>& data);

// Whether the statement holds for `data`, one data set per group, each with
// its group's box plot: the sum of the terms counted on the values.
bool HoldsFor(const TStatement& statement, const std::vector<TReadingBox>& boxes,
              const std::vector<std::vector<std::int32_t>>& data);

// Why the statement is what `judgement` says, in textbook words.
std::string ReasonOf(const TStatement& statement, const TJudgement& judgement, const std::vector<TReadingBox>& boxes,
                     const TStatementWords& words);

// The statements, by template. `t` and `k` in units and persons.
// 「70点以上の生徒が半数以上いる」 (what: AtLeast, AtMost, Below, Above)
TStatement ShareHalf(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, TQuantity what,
                     std::int32_t t);
// 「60点未満の生徒は少なくとも 8 人いる」
TStatement CountAtLeast(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, TQuantity what,
                        std::int32_t t, std::int64_t k);
// 「60点未満の生徒は 8 人以下である」
TStatement CountAtMost(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, TQuantity what,
                       std::int32_t t, std::int64_t k);
// 「60点の生徒がいる」
TStatement Occurs(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, std::int32_t t);
// 「平均値は 65点以上である」, 「平均値は 65点未満である」
TStatement MeanAtLeast(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, std::int32_t t);
TStatement MeanBelow(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, std::int32_t t);
// 「平均値は 65点である」: わからない unless the box plot forces the sum.
TStatement MeanIs(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, std::int32_t t);
// 「外れ値となる生徒は 2 人以上いる」 (高校)
TStatement OutliersAtLeast(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, std::int64_t k);

// The drawn numbers a statement may name.
enum class TBoxNumber : std::uint8_t {
    Minimum,
    FirstQuartile,
    Median,
    ThirdQuartile,
    Maximum,
    Range,
    InterquartileRange,
    QuartileDeviation,  // 四分位偏差 (高校)
};
// The number in eighths of a unit: the 四分位偏差, half a difference of
// quarters, may end in an eighth.
std::int64_t BoxNumber8(const TReadingBox& box, TBoxNumber number);
std::string BoxNumberName(TBoxNumber number);  // 「四分位範囲」
// 「四分位範囲は 20 点である」, stated8 in eighths of a unit.
TStatement NumberIs(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, TBoxNumber number,
                    std::int64_t stated8);
// 「1組の中央値は2組の中央値より大きい」
TStatement NumberGreater(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int first, int second,
                         TBoxNumber number);
// 「70点以上の生徒は1組の方が2組より多い」
TStatement MoreInFirst(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int first, int second,
                       TQuantity what, std::int32_t t);

// The words of a counted group of students: 「70点以上の生徒」.
std::string SubjectWords(const TStatementWords& w, TQuantity what, std::int32_t t);
// The figure's fact nearest to `t` in the group's box plot and the part
// that holds `t`: 「中央値が 68 点なので、」.
std::string LeadOf(const TStatementWords& w, const TReadingBox& box, int group, std::int32_t t);
TStripHighlight PartOf(const TReadingBox& box, int group, std::int32_t t);
