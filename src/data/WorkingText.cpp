#include "data/WorkingText.h"

#include "data/QuartileMethods.h"
#include "data/RowValue.h"
#include "runtime/Decimal.h"
#include "runtime/Format.h"
#include "runtime/ReadingBytes.h"

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;
using Sections = std::vector<TWorkingSection>;

// The figure's message for a table; values as read are said in their own words.
const char* const kFewClasses = "階級が３個以下しかありません";
const char* const kFewValues = "異なる値が３個以下しかありません";
const char* const kNoQuartile = "四分位数を求められません";

std::string Num(TWorkingNumbers numbers, const TDecimal& value) { return WorkingNumberText(value, numbers); }

TDecimal At(const TTableState& s, int row) { return ExactValueOf(s.Rows[static_cast<std::size_t>(row)]); }

// Ranks and positions as they are: 12, 12.5, 11.75.
std::string Rank(double pos) { return FloatToStr(pos); }

std::string Int(std::int64_t value) { return std::to_string(value); }

// Outside 0..9 the number falls back to ordinary digits: 6 gives "６", 12 gives "12".
std::string FullWidthDigit(int digit)
{
    static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    return digit >= 0 && digit <= 9 ? kDigits[digit] : Int(digit);
}

// A value of the table and where it stands: a class's row ("127.30（10行目）");
// values as read have no rows to point at, so a value is named alone.
std::string ValueAtRow(const TTableState& s, TWorkingNumbers numbers, const TDecimal& value, int row)
{
    return HoldsValuesAsRead(s) ? Num(numbers, value) : Num(numbers, value) + "（" + Int(row) + "行目）";
}

// Takes lines and rows by value, so a caller can move its lists in or, as AddFences does with
// boxRows, pass the same list several times.
void AddSection(Sections& out, TWorkingStep step, Lines lines, std::vector<int> rows = {})
{
    // unique drops only neighbouring repeats, so the sort has to come first: {7, 5, 7} becomes {5,
    // 7}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    out.push_back({step, std::move(lines), std::move(rows)});
}

// Quartile steps are stored m1, m2, m3; the working explains m2 first.
constexpr int kM1 = 0;
constexpr int kM2 = 1;
constexpr int kM3 = 2;

// Ranks count from row 1, so in descending order the position m1 gives the
// upper quartile and m3 the lower one. The working names each quartile as a
// student does (第1四分位数 is the lower one in either order) and explains
// the lower one first.
int LowerPosition(const TTableState& s) { return s.Descending ? kM3 : kM1; }
int UpperPosition(const TTableState& s) { return s.Descending ? kM1 : kM3; }

// Which quartile the position gives: 0 the lower one, 1 the median, 2 the upper one.
int QuartileAt(const TTableState& s, int q) { return s.Descending ? 2 - q : q; }

// The quartile as the working's head line names it: "第1四分位数".
const char* QuartileName(const TTableState& s, int q)
{
    static const char* const kNames[] = {"第1四分位数", "中央値", "第3四分位数"};
    return kNames[QuartileAt(s, q)];
}

// The quartile with its sign, as its value's line names it: "第1四分位数 Q1".
const char* QuartileSign(const TTableState& s, int q)
{
    static const char* const kNames[] = {"第1四分位数 Q1", "中央値", "第3四分位数 Q3"};
    return kNames[QuartileAt(s, q)];
}

const char* PositionName(int q)
{
    static const char* const kNames[] = {"m1", "m2", "m3"};
    return kNames[q];
}

// The method's formula for the position, with n (and m2 or the whole
// number the method took) put in; the result is the summary's own.
std::string PositionFormula(const TTableState& s, int q)
{
    const TSummarySteps& st = s.Steps;
    const TQuartileMethod* method = QuartileMethodOf(st.Method);
    if (!method) return "";
    TFormulaNumbers numbers;
    numbers.N = Int(s.Total);
    numbers.M1 = Rank(st.Quartiles[kM1].Pos);
    numbers.M2 = Rank(st.Quartiles[kM2].Pos);
    numbers.Term = Int(st.M1Term);
    numbers.Mirrored = Int(std::int64_t{s.Total} + 1 - st.M1Term);
    numbers.NMultipleOf4 = s.Total % 4 == 0;
    return method->Formula(numbers, static_cast<TPosition>(q));
}

// The half whose median a method of halves (5, 6) takes for the position
// m1 or m3: its ranks, and with an odd n what the median does. In
// descending order the ranks count from the greatest value, so the half
// of m1 is the greater one.
std::string HalfNote(const TTableState& s, int q)
{
    const TSummarySteps& st = s.Steps;
    const TQuartileMethod* method = QuartileMethodOf(st.Method);
    if (!method || *method->OddMedianInHalves == '\0' || q == kM2) return {};
    const std::int64_t n = s.Total;
    const std::int64_t from = q == kM1 ? 1 : n + 1 - st.M1Term;
    const std::int64_t to = q == kM1 ? st.M1Term : n;
    const bool lower = QuartileAt(s, q) == 0;
    const char* half = s.Descending ? (lower ? "小さい方の半分" : "大きい方の半分") : (lower ? "前半" : "後半");
    std::string note = "　" + std::string(half) + "（" + Int(from) + "〜" + Int(to) + " 番目）の中央値";
    if (n % 2 != 0) note += std::string("（データが奇数個なので，") + method->OddMedianInHalves + "）";
    return note;
}

// Indexed by q. TWorkingStep lists Median before FirstQuartile, so q cannot simply be added to an
// enum value.
const TWorkingStep kQuartileSteps[] = {TWorkingStep::FirstQuartile, TWorkingStep::Median, TWorkingStep::ThirdQuartile};

std::vector<int> QuartileRows(const TTableState& s, int q)
{
    return {s.Steps.Quartiles[q].FloorRow, s.Steps.Quartiles[q].CeilRow};
}

void AddQuartile(Sections& out, const TTableState& s, TWorkingNumbers numbers, int q)
{
    const TQuartileStep& step = s.Steps.Quartiles[q];
    const TDecimal& value = s.ExactSummary[SummarySlot::Q1 + static_cast<std::size_t>(q)];
    Lines lines;
    std::string head = std::string(QuartileName(s, q)) + "の位置 " + PositionName(q) + " = " + PositionFormula(s, q) +
                       " = " + Rank(step.Pos);
    const std::string low = Int(step.FloorRank) + "番目";
    const std::string high = Int(step.CeilRank) + "番目";
    if (step.FloorRank == step.CeilRank) {
        lines.push_back(head + " → " + low + " = " + ValueAtRow(s, numbers, value, step.FloorRow));
        if (std::string note = HalfNote(s, q); !note.empty()) lines.push_back(note);
    } else {
        lines.push_back(head + " → " + low + "と" + high + "の間");
        if (std::string note = HalfNote(s, q); !note.empty()) lines.push_back(note);
        lines.push_back("　" + low + " = " + ValueAtRow(s, numbers, At(s, step.FloorRow), step.FloorRow) + "，" + high +
                        " = " + ValueAtRow(s, numbers, At(s, step.CeilRow), step.CeilRow));
        const std::string sign = QuartileSign(s, q);
        if (const TQuartileMethod* method = QuartileMethodOf(s.Steps.Method); method && method->Interpolates)
            lines.push_back("　" + sign + " = " + Rank(step.FloorWeight) + "×" + Num(numbers, At(s, step.FloorRow)) +
                            " + " + Rank(step.CeilWeight) + "×" + Num(numbers, At(s, step.CeilRow)) + " = " +
                            Num(numbers, value));
        else
            lines.push_back("　" + sign + " = (" + Num(numbers, At(s, step.FloorRow)) + "+" +
                            Num(numbers, At(s, step.CeilRow)) + ")/2 = " + Num(numbers, value));
    }
    AddSection(out, kQuartileSteps[QuartileAt(s, q)], std::move(lines), QuartileRows(s, q));
}

// The values of positive frequency in rows from..to, as the figure marks
// them; their rows go to `rows`.
std::string ValuesBeyond(const TTableState& s, TWorkingNumbers numbers, int from, int to, std::vector<int>& rows)
{
    std::string list;
    for (int r = from; r <= to; ++r) {
        const TClassRow& row = s.Rows[r];
        if (row.Freq <= 0) continue;
        rows.push_back(r);
        if (!list.empty()) list += "，";
        // A value met more than once is named with its count, a class with its frequency.
        if (HoldsValuesAsRead(s))
            list += Num(numbers, ExactValueOf(row)) + (row.Freq > 1 ? "（" + Int(row.Freq) + " 個）" : "");
        else
            list += Num(numbers, ExactValueOf(row)) + "（" + Int(r) + "行目" +
                    (row.Freq > 1 ? "，度数 " + Int(row.Freq) : "") + "）";
    }
    return list.empty() ? "なし" : list;
}

void AddFences(Sections& out, const TTableState& s, TWorkingNumbers numbers)
{
    const TSummarySteps& st = s.Steps;
    const bool down = s.Descending;
    const std::string q1 = Num(numbers, s.ExactSummary[SummarySlot::Q1 + LowerPosition(s)]);
    const std::string q3 = Num(numbers, s.ExactSummary[SummarySlot::Q1 + UpperPosition(s)]);
    std::vector<int> boxRows = QuartileRows(s, kM1);
    for (int row : QuartileRows(s, kM3)) boxRows.push_back(row);
    // The summary's range is Q3 - Q1 by position, negative in descending order.
    const std::string iqr = Num(numbers, down ? Negated(st.ExactIqr) : st.ExactIqr);
    AddSection(out, TWorkingStep::Range, {"四分位範囲 = Q3 − Q1 = " + q3 + " − " + q1 + " = " + iqr}, boxRows);

    const int last = s.RowCount;
    if (!s.FenceWhiskers) {
        // Values as read reach from 最小値 to 最大値; a table's whiskers
        // reach its first and last class, whatever their frequency.
        const bool values = HoldsValuesAsRead(s);
        const std::string first = values ? (down ? "最大値" : "最小値") : "最初の階級";
        const std::string final = values ? (down ? "最小値" : "最大値") : "最後の階級";
        AddSection(out, TWorkingStep::WhiskerEnds,
                   {"ひげは" + first + "から" + final + "まで引きます",
                    "　ひげの端 = " + first + " " + ValueAtRow(s, numbers, At(s, 1), 1) + "，" + final + " " +
                        ValueAtRow(s, numbers, At(s, last), last)},
                   {1, last});
        return;
    }
    // The fence on row 1's side is the upper one in descending order.
    const TDecimal& lowerFence = down ? st.ExactLastFence : st.ExactFirstFence;
    const TDecimal& upperFence = down ? st.ExactFirstFence : st.ExactLastFence;
    AddSection(out, TWorkingStep::LowerFence,
               {"下の境界 = Q1 − 1.5×四分位範囲 = " + q1 + " − 1.5×" + iqr + " = " + Num(numbers, lowerFence)},
               boxRows);
    AddSection(out, TWorkingStep::UpperFence,
               {"上の境界 = Q3 + 1.5×四分位範囲 = " + q3 + " + 1.5×" + iqr + " = " + Num(numbers, upperFence)},
               boxRows);

    const int firstEnd = static_cast<int>(s.Summary[SummarySlot::FirstWhisker].Pos);
    const int lastEnd = static_cast<int>(s.Summary[SummarySlot::LastWhisker].Pos);
    // Which side of a fence a value exactly on it lies follows the rule the
    // summary used; "以下" and "以上" name the values at or beyond a fence,
    // "より小さい" and "より大きい" those beyond it.
    const bool onFenceBeyond = st.OutliersOnFence;
    const std::string lowerEnd = "下のひげの端 ", upperEnd = "上のひげの端 ";
    AddSection(out, TWorkingStep::WhiskerEnds,
               {std::string("ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は") +
                    (onFenceBeyond ? "外れ値とします）" : "外れ値としません）"),
                "　" + (down ? upperEnd : lowerEnd) + ValueAtRow(s, numbers, At(s, firstEnd), firstEnd) + "，" +
                    (down ? lowerEnd : upperEnd) + ValueAtRow(s, numbers, At(s, lastEnd), lastEnd)},
               {firstEnd, lastEnd});
    const char* lower = onFenceBeyond ? "下の境界以下の値（外れ値 ◯）：" : "下の境界より小さい値（外れ値 ◯）：";
    const char* upper = onFenceBeyond ? "上の境界以上の値（外れ値 ◯）：" : "上の境界より大きい値（外れ値 ◯）：";
    std::vector<int> rows{firstEnd, lastEnd};
    const std::string firstSide = (down ? upper : lower) + ValuesBeyond(s, numbers, 1, firstEnd - 1, rows);
    const std::string lastSide = (down ? lower : upper) + ValuesBeyond(s, numbers, lastEnd + 1, last, rows);
    AddSection(out, TWorkingStep::Outliers, {firstSide, lastSide}, std::move(rows));
}

void AddColumn(Sections& out, const TColumnReport& column)
{
    Lines lines;
    if (!column.Heading.empty()) lines.push_back("列「" + ReadingToUtf8(column.Heading) + "」");
    if (!column.SkippedLines.empty()) {
        std::string skipped;
        for (std::size_t line : column.SkippedLines) skipped += (skipped.empty() ? "" : "，") + std::to_string(line);
        lines.push_back("欠測として " + std::to_string(column.SkippedCount()) + " 行を飛ばしました（データの " +
                        skipped + " 行目）");
    }
    if (!lines.empty()) AddSection(out, TWorkingStep::Column, std::move(lines));
}

// The quartile whose rank no row held: the first one left without its row.
int MissingQuartile(const TSummarySteps& st)
{
    for (int q : {kM1, kM2, kM3})
        if (st.Quartiles[q].FloorRow == 0 || st.Quartiles[q].CeilRow == 0) return q;
    // Reached only if all three quartiles have both rows; the index stays valid for the caller.
    return kM3;
}

void AddNoQuartile(Sections& out, const TTableState& s)
{
    const int q = MissingQuartile(s.Steps);
    const TQuartileStep& step = s.Steps.Quartiles[q];
    const std::int32_t rank = step.FloorRow == 0 ? step.FloorRank : step.CeilRank;
    AddSection(
        out, TWorkingStep::Unavailable,
        {kNoQuartile, std::string(QuartileName(s, q)) + "の位置 " + PositionName(q) + " = " + PositionFormula(s, q) +
                          " = " + Rank(step.Pos) + " → " + Int(rank) + "番目の値をもつ階級がありません"});
}

}  // namespace

std::string MethodName(std::uint8_t method) { return "方式" + FullWidthDigit(method); }

std::string WorkingNumberText(const TDecimal& value, TWorkingNumbers numbers)
{
    // The grid's text without its padding: the exact value rounded half up.
    const std::string shown = FixedText2(value, 0);
    if (numbers == TWorkingNumbers::AsGrid) return shown;
    return HasMoreDecimals(value, 2) ? ExactText(value) + "（" + shown + "）" : ExactText(value);
}

std::vector<TWorkingSection> WorkingSections(const TTableState& s, const TColumnReport& column, TWorkingNumbers numbers)
{
    Sections out;
    AddColumn(out, column);
    const bool values = HoldsValuesAsRead(s);
    // The table as it stands: new data empty the table without a summary.
    if (s.RowCount <= 3 || s.Steps.Result == TSummaryResult::FewRows) {
        AddSection(out, TWorkingStep::Unavailable,
                   {values ? kFewValues : kFewClasses,
                    std::string(values ? "（異なる値 " : "（階級 ") + Int(s.RowCount) + " 個）"});
        return out;
    }
    if (s.Steps.Result == TSummaryResult::Stopped) {
        AddSection(out, TWorkingStep::Unavailable, {"この分布表からは計算できません"});
        return out;
    }
    AddSection(out, TWorkingStep::Count,
               {"データの大きさ n = " + Int(s.Total) + "（" + MethodName(s.Steps.Method) + "）"});
    if (const TQuartileMethod* method = QuartileMethodOf(s.Steps.Method)) {
        Lines rule;
        for (const std::string& line : QuartileRuleWords(*method)) rule.push_back("　" + line);
        AddSection(out, TWorkingStep::Method, std::move(rule));
    }
    if (s.Steps.Result == TSummaryResult::NoQuartile) {
        AddNoQuartile(out, s);
        return out;
    }
    const std::string order = s.Descending ? "大きい" : "小さい";
    Lines ranks{(values ? "データを" : "階級 " + Int(s.RowCount) + " 個を") + order + "順に並べ，" + order +
                "方から 1, 2, 3, … と順位をつけます"};
    if (s.Descending)
        ranks.push_back("　大きい方から数えるので，m3 の位置の値が第1四分位数，m1 の位置の値が第3四分位数です");
    AddSection(out, TWorkingStep::Order, std::move(ranks));
    AddSection(out, TWorkingStep::Gap, {""});
    for (int q : {kM2, LowerPosition(s), UpperPosition(s)}) AddQuartile(out, s, numbers, q);
    AddSection(out, TWorkingStep::Gap, {""});
    AddFences(out, s, numbers);
    return out;
}

std::vector<std::string> WorkingLines(const TTableState& s, const TColumnReport& column)
{
    Lines out;
    // The sections are a temporary that lives until the loop ends, so their lines can be moved out
    // instead of copied.
    for (TWorkingSection& section : WorkingSections(s, column))
        for (std::string& line : section.Lines) out.push_back(std::move(line));
    return out;
}

TWorkingRows WorkingRowsOf(const TTableState& s)
{
    TWorkingRows rows;
    for (const TWorkingSection& section : WorkingSections(s)) {
        const bool quartile = section.Step == TWorkingStep::FirstQuartile || section.Step == TWorkingStep::Median ||
                              section.Step == TWorkingStep::ThirdQuartile;
        if (quartile) rows.Quartiles.insert(rows.Quartiles.end(), section.Rows.begin(), section.Rows.end());
        if (section.Step == TWorkingStep::WhiskerEnds) rows.WhiskerEnds = section.Rows;
    }
    std::sort(rows.Quartiles.begin(), rows.Quartiles.end());
    rows.Quartiles.erase(std::unique(rows.Quartiles.begin(), rows.Quartiles.end()), rows.Quartiles.end());
    return rows;
}
