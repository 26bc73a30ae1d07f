/*
 * Turns claims about box plots into a form that can be decided, and puts the decision into words.
 * A counting or mean statement is a sum of terms, each a coefficient times a quantity of one
 * group, that must reach Bound, or equal it when Exactly is set. A statement about a number read
 * off the plot has no terms and carries its truth in Fixed. Judge compares the bound with the
 * extremes over the data sets that give the box plot, and ReasonOf writes the explanation from the
 * same extremes or from two example data sets. The builders at the end make the statements, and
 * whole-number arithmetic keeps the comparisons exact.
 */
#include "practice/ReadingStatements.h"

#include "runtime/TovariError.h"

#include <cstdlib>

namespace {

std::string Unit(TDataKind kind) { return DataKindInfo(kind).Unit; }

// An eighth is 125 thousandths, so the value is exact with three more decimals than the kind has.
// 184 eighths of a mark gives 184 * 125 = 23000 thousandths, which is 23.
std::string EighthsText(std::int64_t eighths, TDataKind kind)
{
    return ExactText(DecimalOf(eighths * 125, -3 - DataKindInfo(kind).Decimals));
}

// 「70点」, 「160cm」, 「8.5秒」
std::string ValueWords(TDataKind kind, std::int32_t units) { return UnitsText(units, kind) + Unit(kind); }

std::string Persons(std::int64_t k) { return std::to_string(k) + " 人"; }

// The mean given n × the mean, as a text: exact when it ends, else rounded
// half up at two decimals after 「約」.
std::string MeanWords(std::int64_t sum, std::int32_t n, TDataKind kind)
{
    const TDecimal total = DecimalOf(sum, -DataKindInfo(kind).Decimals);
    const TDecimal rounded = QuotientRounded2(total, n);
    // Multiplying back shows whether rounding lost anything. A sum of 100 over 16 is 6.25 and
    // returns to 100; over 12 it is 8.33, which returns to 99.96 and gets 「約」. A mean that ends
    // only at the third decimal, such as 3.125, counts as rounded too.
    const bool exact = Compare(MultiplySmall(rounded, n), total) == 0;
    return (exact ? "" : "約 ") + ExactText(rounded) + Unit(kind);
}

std::string TermWords(const TStatementWords& w, const std::vector<TReadingBox>& boxes, const TTerm& term,
                      std::int64_t value)
{
    // With one box plot there is no group to tell apart, so the name is left out.
    const std::string group = w.Names.size() > 1 ? w.GroupName(term.Group) + "の" : "";
    if (term.What == TQuantity::Sum) return group + "平均値が " + MeanWords(value, boxes[term.Group].N, w.Kind);
    return group + SubjectWords(w, term.What, term.Threshold) + "が " + Persons(value);
}

// 「少なくとも 3 人、多くとも 9 人」, 「ちょうど 5 人」
std::string RangeWords(const TStatementWords& w, const TReadingBox& box, const TTerm& term, const TExtremes& e)
{
    const auto words = [&](std::int64_t v) {
        return term.What == TQuantity::Sum ? MeanWords(v, box.N, w.Kind) : Persons(v);
    };
    if (e.Least == e.Greatest) return "ちょうど " + words(e.Least);
    return "少なくとも " + words(e.Least) + "、多くとも " + words(e.Greatest);
}

struct TNamedPoint {
    const char* Name;
    std::int64_t Quarters;
    TStripHighlight Highlight;
};

// The order is relied on elsewhere: NumberHighlight picks points by position and LeadOf starts
// from position 2, the median. Whole units are multiplied by 4 to compare with the quartiles.
std::vector<TNamedPoint> NamedPoints(const TReadingBox& b, int group)
{
    return {
        {"最小値", std::int64_t{b.Minimum()} * 4, {group, TBoxPart::FirstWhisker, false}},
        {"第1四分位数", b.FirstQuartile4, {group, TBoxPart::FirstHalf, false}},
        {"中央値", b.Median4, {group, TBoxPart::None, true}},
        {"第3四分位数", b.ThirdQuartile4, {group, TBoxPart::LastHalf, false}},
        {"最大値", std::int64_t{b.Maximum()} * 4, {group, TBoxPart::LastWhisker, false}},
    };
}

// Shared by the builders whose claims depend on the data. `t` only picks the named point and the
// part of the figure for the explanation; what is judged comes from `terms` and `bound`.
TStatement Counting(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, std::string text,
                    std::vector<TTerm> terms, std::int64_t bound, std::int32_t t)
{
    TStatement s;
    s.Text = std::move(text);
    s.Terms = std::move(terms);
    s.Bound = bound;
    s.Fact = LeadOf(w, boxes[group], group, t);
    s.Highlight = PartOf(boxes[group], group, t);
    return s;
}

// Leaves Terms empty, which is how Judge, HoldsFor and ReasonOf recognise a statement settled by
// the figure alone.
TStatement FixedStatement(std::string text, bool truth, std::string fact, TStripHighlight highlight)
{
    TStatement s;
    s.Text = std::move(text);
    s.Fixed = truth;
    s.Fact = std::move(fact);
    s.Highlight = highlight;
    return s;
}

// 「四分位範囲は 第3四分位数 75 − 第1四分位数 52 = 23 点」
std::string NumberFact(const TStatementWords& w, const TReadingBox& b, TBoxNumber number)
{
    const TDataKind k = w.Kind;
    const std::string name = BoxNumberName(number);
    const std::string value = EighthsText(BoxNumber8(b, number), k) + Unit(k);
    switch (number) {
    case TBoxNumber::Range:
        return name + "は 最大値 " + UnitsText(b.Maximum(), k) + " − 最小値 " + UnitsText(b.Minimum(), k) + " = " +
               value;
    case TBoxNumber::InterquartileRange:
        return name + "は 第3四分位数 " + QuartersText(b.ThirdQuartile4, k) + " − 第1四分位数 " +
               QuartersText(b.FirstQuartile4, k) + " = " + value;
    case TBoxNumber::QuartileDeviation:
        // The difference is still in quarters and value is in eighths, yet both print exactly: 92
        // quarters is 23, and the half shown after it is 11.5.
        return name + "は 四分位範囲 " + QuartersText(b.ThirdQuartile4 - b.FirstQuartile4, k) + " ÷ 2 = " + value;
    default: return name + "は " + value;
    }
}

TStripHighlight NumberHighlight(const TReadingBox& b, int group, TBoxNumber number)
{
    const auto points = NamedPoints(b, group);
    switch (number) {
    case TBoxNumber::Minimum: return points[0].Highlight;
    case TBoxNumber::FirstQuartile: return points[1].Highlight;
    case TBoxNumber::Median: return points[2].Highlight;
    case TBoxNumber::ThirdQuartile: return points[3].Highlight;
    case TBoxNumber::Maximum:
    // A range concerns both ends of the plot, but a highlight names one part, so the last whisker
    // stands for it.
    case TBoxNumber::Range: return points[4].Highlight;
    case TBoxNumber::InterquartileRange:
    case TBoxNumber::QuartileDeviation: return {group, TBoxPart::FirstHalf, false};
    }
    return {};
}

}  // namespace

std::string VerdictText(TVerdict verdict)
{
    switch (verdict) {
    case TVerdict::Right: return "正しい";
    case TVerdict::Wrong: return "正しくない";
    case TVerdict::Unknown: break;
    }
    return "この図からはわからない";
}

std::string TStatementWords::GroupName(int group) const
{
    // A group without a name gives an empty text, which is what a single unnamed box relies on.
    return group >= 0 && group < static_cast<int>(Names.size()) ? Names[static_cast<std::size_t>(group)] : "";
}

std::string TStatementWords::GroupPrefix(int group) const
{
    return Names.size() > 1 ? GroupName(group) + "では、" : "";
}

std::string SubjectWords(const TStatementWords& w, TQuantity what, std::int32_t t)
{
    const std::string value = ValueWords(w.Kind, t);
    switch (what) {
    case TQuantity::AtLeast: return value + "以上の生徒";
    case TQuantity::Above: return value + "を超える生徒";
    case TQuantity::AtMost: return value + "以下の生徒";
    case TQuantity::Below: return value + "未満の生徒";
    case TQuantity::Equal: return value + "の生徒";
    case TQuantity::Outliers: return "外れ値となる生徒";
    case TQuantity::Sum: break;
    }
    // The threshold plays no part in the wording for a sum or for outliers.
    return "平均値";
}

std::string LeadOf(const TStatementWords& w, const TReadingBox& box, int group, std::int32_t t)
{
    const auto points = NamedPoints(box, group);
    // The search starts at the median and moves only to a strictly nearer point, so a tie with the
    // median keeps the median. With the median at 60 and the third quartile at 70, a threshold of
    // 65 is 20 quarters from both and the median is named. A threshold of 70 names the third
    // quartile.
    const TNamedPoint* nearest = &points[2];
    for (const TNamedPoint& p : points)
        if (std::llabs(p.Quarters - 4 * std::int64_t{t}) < std::llabs(nearest->Quarters - 4 * std::int64_t{t}))
            nearest = &p;
    return w.GroupPrefix(group) + nearest->Name + "が " + QuartersText(nearest->Quarters, w.Kind) + Unit(w.Kind) +
           "なので、";
}

TStripHighlight PartOf(const TReadingBox& box, int group, std::int32_t t)
{
    const std::int64_t t4 = 4 * std::int64_t{t};
    // The order of the tests matters. The median belongs to neither half, so it is caught first.
    // An outlier is caught before the whisker tests, which would otherwise claim it because it too
    // lies beyond a quartile.
    if (t4 == box.Median4) return {group, TBoxPart::None, true};
    if (box.IsOutlier(t)) return {group, TBoxPart::Outlier, false};
    // A value on the first quartile falls into the first half and one on the third quartile into
    // the last half; only values strictly outside the box go to a whisker.
    if (t4 < box.FirstQuartile4) return {group, TBoxPart::FirstWhisker, false};
    if (t4 < box.Median4) return {group, TBoxPart::FirstHalf, false};
    if (t4 <= box.ThirdQuartile4) return {group, TBoxPart::LastHalf, false};
    return {group, TBoxPart::LastWhisker, false};
}

namespace {

// A sum equal to the bound: 正しい when the box plot forces it, otherwise
// わからない when a data set has it (the extremes' data sets do not, as they
// differ), 正しくない when none has.
TJudgement JudgeExactly(const TStatement& statement, const std::vector<TReadingBox>& boxes, TJudgement j)
{
    // The search below looks for a plain sum in one group, so any other shape of statement is
    // refused instead of being judged wrongly.
    if (statement.Terms.size() != 1 || statement.Terms[0].What != TQuantity::Sum || statement.Terms[0].Coefficient != 1)
        throw TovariError::RangeCheck();
    const TTerm& term = statement.Terms[0];
    const TReadingBox& box = boxes[term.Group];
    const auto e = ExtremesOf(box, TQuantity::Sum, 0);
    if (!e) throw TovariError::RangeCheck();
    // Stored before the early return because ReasonOf reads the extremes for the decided verdicts.
    j.Extremes.push_back(*e);
    // When the extremes agree, every data set has the same sum and no search is needed.
    const auto hit = e->Least == e->Greatest ? std::nullopt : DataWithSum(box, statement.Bound);
    if (e->Least == e->Greatest)
        j.Verdict = e->Least == statement.Bound ? TVerdict::Right : TVerdict::Wrong;
    else
        j.Verdict = hit ? TVerdict::Unknown : TVerdict::Wrong;
    // A decided statement needs no example data, so the copies that Judge filled in are dropped.
    if (j.Verdict != TVerdict::Unknown) {
        j.Holds.clear(), j.Fails.clear();
        return j;
    }
    j.Holds[term.Group] = *hit;
    // The extremes differ on this path, so at least one of them misses the bound. If the least sum
    // is the bound itself, the data set with the greatest sum serves as the one where the claim
    // fails.
    j.Fails[term.Group] = e->Least != statement.Bound ? e->LeastData : e->GreatestData;
    return j;
}

}  // namespace

TJudgement Judge(const TStatement& statement, const std::vector<TReadingBox>& boxes,
                 const std::vector<std::vector<std::int32_t>>& data)
{
    TJudgement j;
    if (statement.Terms.empty()) {
        j.Verdict = statement.Fixed ? TVerdict::Right : TVerdict::Wrong;
        return j;
    }
    // Both examples start as the real data, so a group that no term mentions keeps its own values;
    // the loop replaces the others.
    j.Holds = j.Fails = data;
    if (statement.Exactly) return JudgeExactly(statement, boxes, std::move(j));
    std::int64_t least = 0, greatest = 0;
    for (const TTerm& term : statement.Terms) {
        const auto e = ExtremesOf(boxes[term.Group], term.What, term.Threshold);
        if (!e) throw TovariError::RangeCheck();
        // A negative coefficient turns the extremes round: the total is least when that group's
        // count is greatest. For "more in the first", with counts 3 to 9 and 2 to 5, the total
        // runs from 3 - 5 = -2 to 9 - 2 = 7.
        const bool up = term.Coefficient > 0;
        least += term.Coefficient * (up ? e->Least : e->Greatest);
        greatest += term.Coefficient * (up ? e->Greatest : e->Least);
        // Each group may appear in one term only. A second term on the same group would overwrite
        // its example data, and adding the separate extremes would no longer describe one data
        // set.
        j.Holds[term.Group] = up ? e->GreatestData : e->LeastData;
        j.Fails[term.Group] = up ? e->LeastData : e->GreatestData;
        j.Extremes.push_back(*e);
    }
    // The bound is met everywhere if the least total reaches it, and nowhere if the greatest falls
    // short. With totals from -2 to 7 and a bound of 1 neither is so, and the plot cannot tell.
    if (least >= statement.Bound)
        j.Verdict = TVerdict::Right;
    else if (greatest < statement.Bound)
        j.Verdict = TVerdict::Wrong;
    else
        j.Verdict = TVerdict::Unknown;
    // The comma makes both clears depend on the condition. ReasonOf reads these data sets only for
    // an undecided statement.
    if (j.Verdict != TVerdict::Unknown) j.Holds.clear(), j.Fails.clear();
    return j;
}

// Tests the claim on one given data set, indexed by group like `boxes`, by counting its values
// instead of using extremes. A statement judged right must hold for any data with these box plots,
// and one judged wrong for none.
bool HoldsFor(const TStatement& statement, const std::vector<TReadingBox>& boxes,
              const std::vector<std::vector<std::int32_t>>& data)
{
    if (statement.Terms.empty()) return statement.Fixed;
    std::int64_t total = 0;
    for (const TTerm& term : statement.Terms)
        total += term.Coefficient * QuantityOf(term.What, term.Threshold, boxes[term.Group], data[term.Group]);
    return statement.Exactly ? total == statement.Bound : total >= statement.Bound;
}

std::string ReasonOf(const TStatement& statement, const TJudgement& judgement, const std::vector<TReadingBox>& boxes,
                     const TStatementWords& words)
{
    if (statement.Terms.empty()) return statement.Fact + (statement.Fixed ? "です。" : "です。正しくありません。");
    // Undecided statements are explained by showing the quantities in two data sets with the same
    // plots, one where the claim holds and one where it does not.
    if (judgement.Verdict == TVerdict::Unknown) {
        const auto witness = [&](const std::vector<std::vector<std::int32_t>>& data) {
            std::string text;
            for (const TTerm& term : statement.Terms) {
                const std::int64_t v = QuantityOf(term.What, term.Threshold, boxes[term.Group], data[term.Group]);
                text += (text.empty() ? "" : "、") + TermWords(words, boxes, term, v);
            }
            return text;
        };
        return "次の2つのデータはどちらもこの箱ひげ図になります：" + witness(judgement.Holds) +
               "のデータでは成り立ち、" + witness(judgement.Fails) + "のデータでは成り立ちません。";
    }
    std::string text = statement.Fact;
    // Extremes were stored in the order of the terms, so `k` finds the range that belongs to each.
    for (std::size_t k = 0; k < statement.Terms.size(); ++k) {
        const TTerm& term = statement.Terms[k];
        // The group is named per term only when groups are compared. With a single term the name
        // already stands in Fact.
        const std::string group =
            words.Names.size() > 1 && statement.Terms.size() > 1 ? words.GroupName(term.Group) + "の" : "";
        text += (k == 0 ? "" : "、") + group + SubjectWords(words, term.What, term.Threshold) + "は" +
                RangeWords(words, boxes[term.Group], term, judgement.Extremes[k]);
    }
    return text + (judgement.Verdict == TVerdict::Right ? "です。どのデータでも成り立ちます。"
                                                        : "です。成り立つデータはありません。");
}

TStatement ShareHalf(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, TQuantity what,
                     std::int32_t t)
{
    // Doubling the count avoids halving an odd size: with 25 people, 13 gives 26 >= 25 and holds,
    // while 12 gives 24 and fails.
    return Counting(w, boxes, group, w.GroupPrefix(group) + SubjectWords(w, what, t) + "が半数以上いる",
                    {{group, what, t, 2}}, boxes[group].N, t);
}

TStatement CountAtLeast(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, TQuantity what,
                        std::int32_t t, std::int64_t k)
{
    return Counting(w, boxes, group,
                    w.GroupPrefix(group) + SubjectWords(w, what, t) + "は少なくとも " + Persons(k) + "いる",
                    {{group, what, t, 1}}, k, t);
}

TStatement CountAtMost(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, TQuantity what,
                       std::int32_t t, std::int64_t k)
{
    // "At most k" becomes a lower bound by negating both sides. For k = 9, a count of 9 gives -9
    // >= -9 and holds, and a count of 10 gives -10 and fails.
    return Counting(w, boxes, group,
                    w.GroupPrefix(group) + SubjectWords(w, what, t) + "は " + Persons(k) + "以下である",
                    {{group, what, t, -1}}, -k, t);
}

TStatement Occurs(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, std::int32_t t)
{
    // Someone has the value when the count of equal values reaches 1.
    return Counting(w, boxes, group, w.GroupPrefix(group) + ValueWords(w.Kind, t) + "の生徒がいる",
                    {{group, TQuantity::Equal, t, 1}}, 1, t);
}

TStatement MeanAtLeast(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, std::int32_t t)
{
    // The mean is compared through the sum, which stays a whole number: with 30 people, a mean of
    // at least 60 means a sum of at least 1800. The size is widened first so that the product is
    // computed in 64 bits.
    TStatement s = Counting(w, boxes, group, w.GroupPrefix(group) + "平均値は " + ValueWords(w.Kind, t) + "以上である",
                            {{group, TQuantity::Sum, 0, 1}}, std::int64_t{boxes[group].N} * t, t);
    // A nearby quartile does not settle a mean, so the lead from Counting gives way to the bare
    // group prefix, and the highlight no longer points at a part near `t`.
    s.Fact = w.GroupPrefix(group);
    s.Highlight = {group, TBoxPart::None, false};
    return s;
}

TStatement MeanBelow(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, std::int32_t t)
{
    // Sums are whole, so "less than" becomes "at most one less": for 30 people and 60, the bound
    // is 1 - 1800 = -1799. A sum of 1799 just meets it and 1800 does not.
    TStatement s = Counting(w, boxes, group, w.GroupPrefix(group) + "平均値は " + ValueWords(w.Kind, t) + "未満である",
                            {{group, TQuantity::Sum, 0, -1}}, 1 - std::int64_t{boxes[group].N} * t, t);
    s.Fact = w.GroupPrefix(group);
    s.Highlight = {group, TBoxPart::None, false};
    return s;
}

TStatement MeanIs(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, std::int32_t t)
{
    // Takes over the single term with coefficient 1 and the bound size times `t`, the shape
    // JudgeExactly insists on. MeanBelow's negated term would be refused there.
    TStatement s = MeanAtLeast(w, boxes, group, t);
    s.Text = w.GroupPrefix(group) + "平均値は " + ValueWords(w.Kind, t) + "である";
    s.Exactly = true;
    return s;
}

TStatement OutliersAtLeast(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, std::int64_t k)
{
    const TReadingBox& b = boxes[group];
    const std::int32_t mark = b.HighOutliers.empty() ? b.Minimum() : b.Maximum();
    TStatement s = Counting(w, boxes, group, w.GroupPrefix(group) + "外れ値となる生徒は " + Persons(k) + "以上いる",
                            {{group, TQuantity::Outliers, 0, 1}}, k, mark);
    // Marks count distinct values, while the statement counts people. One mark may stand for
    // several equal values, so the number of marks is only a lower limit on the outliers.
    const std::size_t marks = b.LowOutliers.size() + b.HighOutliers.size();
    s.Fact = w.GroupPrefix(group) + "外れ値の印が " + std::to_string(marks) + " 個なので、";
    s.Highlight = {group, marks > 0 ? TBoxPart::Outlier : TBoxPart::None, false};
    return s;
}

// Eighths are the coarsest unit in which every one of these numbers is whole, because the quartile
// deviation halves a difference of quarters. Units are multiplied by 8 and quarters by 2.
std::int64_t BoxNumber8(const TReadingBox& b, TBoxNumber number)
{
    switch (number) {
    case TBoxNumber::Minimum: return std::int64_t{b.Minimum()} * 8;
    case TBoxNumber::FirstQuartile: return b.FirstQuartile4 * 2;
    case TBoxNumber::Median: return b.Median4 * 2;
    case TBoxNumber::ThirdQuartile: return b.ThirdQuartile4 * 2;
    case TBoxNumber::Maximum: return std::int64_t{b.Maximum()} * 8;
    case TBoxNumber::Range: return (std::int64_t{b.Maximum()} - b.Minimum()) * 8;
    case TBoxNumber::InterquartileRange: return (b.ThirdQuartile4 - b.FirstQuartile4) * 2;
    // Already in eighths without a factor: a difference of 92 quarters is 23 units, and read as 92
    // eighths it is 11.5, the half that is wanted.
    case TBoxNumber::QuartileDeviation: return b.ThirdQuartile4 - b.FirstQuartile4;
    }
    return 0;
}

std::string BoxNumberName(TBoxNumber number)
{
    switch (number) {
    case TBoxNumber::Minimum: return "最小値";
    case TBoxNumber::FirstQuartile: return "第1四分位数";
    case TBoxNumber::Median: return "中央値";
    case TBoxNumber::ThirdQuartile: return "第3四分位数";
    case TBoxNumber::Maximum: return "最大値";
    case TBoxNumber::Range: return "範囲";
    case TBoxNumber::InterquartileRange: return "四分位範囲";
    case TBoxNumber::QuartileDeviation: break;
    }
    return "四分位偏差";
}

// `stated8` must be in eighths like BoxNumber8, which makes the comparison exact. The fact states
// the true number with its working, so it corrects a wrong claim as well as confirming a right
// one.
TStatement NumberIs(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int group, TBoxNumber number,
                    std::int64_t stated8)
{
    const TReadingBox& b = boxes[group];
    return FixedStatement(
        w.GroupPrefix(group) + BoxNumberName(number) + "は " + EighthsText(stated8, w.Kind) + Unit(w.Kind) + "である",
        BoxNumber8(b, number) == stated8, w.GroupPrefix(group) + NumberFact(w, b, number),
        NumberHighlight(b, group, number));
}

TStatement NumberGreater(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int first, int second,
                         TBoxNumber number)
{
    const std::string name = BoxNumberName(number);
    const auto value = [&](int g) { return EighthsText(BoxNumber8(boxes[g], number), w.Kind) + Unit(w.Kind); };
    return FixedStatement(w.GroupName(first) + "の" + name + "は" + w.GroupName(second) + "の" + name + "より大きい",
                          BoxNumber8(boxes[first], number) > BoxNumber8(boxes[second], number),
                          w.GroupName(first) + "の" + name + "は " + value(first) + "、" + w.GroupName(second) + "の" +
                              name + "は " + value(second),
                          NumberHighlight(boxes[first], first, number));
}

TStatement MoreInFirst(const TStatementWords& w, const std::vector<TReadingBox>& boxes, int first, int second,
                       TQuantity what, std::int32_t t)
{
    TStatement s =
        Counting(w, boxes, first,
                 SubjectWords(w, what, t) + "は" + w.GroupName(first) + "の方が" + w.GroupName(second) + "より多い",
                 {{first, what, t, 1}, {second, what, t, -1}}, 1, t);
    // The lead would speak of the first group only. ReasonOf names the group before each range
    // instead, while the highlight stays on the first group's part around `t`.
    s.Fact = "";
    return s;
}
