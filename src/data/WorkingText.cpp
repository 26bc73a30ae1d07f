#include "data/WorkingText.h"

#include "runtime/Cp932.h"
#include "runtime/Format.h"

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

const char* const kFewRows = "階級が３個以下しかありません";
const char* const kNoQuartile = "四分位点を求められません";

// Values as the grid shows them, without its padding.
std::string Num(double value) { return FormatFixed2(value, 0); }

// Ranks and positions as they are: 12, 12.5, 11.75.
std::string Rank(double pos) { return FloatToStr(pos); }

std::string Int(std::int64_t value) { return std::to_string(value); }

std::string FullWidthDigit(int digit)
{
    static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    return digit >= 0 && digit <= 9 ? kDigits[digit] : Int(digit);
}

std::string RowNote(int row) { return "（" + Int(row) + "行目）"; }

std::string ValueAtRow(double value, int row) { return Num(value) + RowNote(row); }

// Quartile steps are stored m1, m2, m3; the working explains m2 first.
constexpr int kM1 = 0;
constexpr int kM2 = 1;
constexpr int kM3 = 2;

const char* QuartileName(int q)
{
    static const char* const kNames[] = {"第一四分位", "中央値", "第三四分位"};
    return kNames[q];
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
    const std::string n = Int(s.Total);
    const std::string m2 = Rank(st.Quartiles[kM2].Pos);
    // The mirrored whole number of methods 5 and 6: m3 = (n + (n+1-term))/2.
    const std::string mirrored = Int(std::int64_t{s.Total} + 1 - st.M1Term);
    const bool wholeMethod3 = s.Total % 4 != 0;
    switch (st.Method) {
    case 1: {
        const char* const formulas[] = {"(", "(2×", "(3×"};
        const char* const tails[] = {"+3)/4", "+2)/4", "+1)/4"};
        return formulas[q] + n + tails[q];
    }
    case 2:
        if (q == kM1) return n + "/4";
        if (q == kM2) return "(" + n + "+1)/2";
        return n + "+1−" + Rank(st.Quartiles[kM1].Pos);
    case 3:
        if (q == kM2) return "(2×" + n + "+2)/4";
        if (q == kM1) return "(" + n + "+2)/4" + (wholeMethod3 ? " に最も近い整数" : "");
        return "(3×" + n + "+2)/4" + (wholeMethod3 ? " に最も近い整数" : "");
    case 4:
        if (q == kM2) return "(1+" + n + ")/2";
        if (q == kM1) return "(1+" + m2 + ")/2";
        return "(" + m2 + "+" + n + ")/2";
    case 5:
    case 6:
        if (q == kM2) return "(1+" + n + ")/2";
        if (q == kM1) return "(1+" + Int(st.M1Term) + ")/2";
        return "(" + n + "+" + mirrored + ")/2";
    default: return "";
    }
}

// Where the whole number inside the formula of methods 5 and 6 comes from.
std::string TermNote(const TTableState& s, int q)
{
    const TSummarySteps& st = s.Steps;
    if ((st.Method != 5 && st.Method != 6) || q == kM2) return {};
    const std::string m2 = Rank(st.Quartiles[kM2].Pos);
    const std::int64_t term = q == kM1 ? st.M1Term : std::int64_t{s.Total} + 1 - st.M1Term;
    const char* what = st.Method == 5 ? (q == kM1 ? "以下の最大の整数" : "以上の最小の整数")
                                      : (q == kM1 ? "未満の最大の整数" : "超過の最小の整数");
    return "　（" + Int(term) + " は m2 = " + m2 + " " + what + "）";
}

void AddQuartile(Lines& out, const TTableState& s, int q)
{
    const TQuartileStep& step = s.Steps.Quartiles[q];
    const double value = s.Summary[2 + q].Value;
    std::string head = std::string(QuartileName(q)) + "の位置 " + PositionName(q) + " = " + PositionFormula(s, q)
                       + " = " + Rank(step.Pos);
    const std::string low = Int(step.FloorRank) + "番目";
    const std::string high = Int(step.CeilRank) + "番目";
    if (step.FloorRank == step.CeilRank) {
        out.push_back(head + " → " + low + " = " + ValueAtRow(value, step.FloorRow));
        if (std::string note = TermNote(s, q); !note.empty()) out.push_back(note);
        return;
    }
    out.push_back(head + " → " + low + "と" + high + "の間");
    if (std::string note = TermNote(s, q); !note.empty()) out.push_back(note);
    out.push_back("　" + low + " = " + ValueAtRow(step.FloorValue, step.FloorRow) + "，" + high + " = "
                  + ValueAtRow(step.CeilValue, step.CeilRow));
    if (s.Steps.Method == 1)
        out.push_back("　" + std::string(QuartileName(q)) + " = " + Rank(step.FloorWeight) + "×" + Num(step.FloorValue)
                      + " + " + Rank(step.CeilWeight) + "×" + Num(step.CeilValue) + " = " + Num(value));
    else
        out.push_back("　" + std::string(QuartileName(q)) + " = (" + Num(step.FloorValue) + "+" + Num(step.CeilValue)
                      + ")/2 = " + Num(value));
}

// The values of positive frequency in rows from..to, as the figure marks them.
std::string ValuesBeyond(const TTableState& s, int from, int to)
{
    std::string list;
    for (int r = from; r <= to; ++r) {
        const TClassRow& row = s.Rows[r];
        if (row.Freq <= 0) continue;
        if (!list.empty()) list += "，";
        list += Num(row.Value) + "（" + Int(r) + "行目" + (row.Freq > 1 ? "，度数 " + Int(row.Freq) : "") + "）";
    }
    return list.empty() ? "なし" : list;
}

void AddFences(Lines& out, const TTableState& s)
{
    const TSummarySteps& st = s.Steps;
    const std::string q1 = Num(s.Summary[2].Value);
    const std::string q3 = Num(s.Summary[4].Value);
    // In descending order ranks count from the largest value: Q1 is the
    // upper quartile and Q3 - Q1 negative, so the range reads the other way.
    const bool down = s.Descending;
    if (down)
        out.push_back("四分位範囲 = Q1 − Q3 = " + q1 + " − " + q3 + " = " + Num(-st.Iqr));
    else
        out.push_back("四分位範囲 = Q3 − Q1 = " + q3 + " − " + q1 + " = " + Num(st.Iqr));

    const int last = s.RowCount;
    if (!s.FenceWhiskers) {
        out.push_back("ひげは最初の値と最後の値まで届きます");
        out.push_back("　ひげの端 = " + ValueAtRow(s.Summary[0].Value, 1) + "，" + ValueAtRow(s.Summary[6].Value, last));
        return;
    }
    const std::string iqr = Num(down ? -st.Iqr : st.Iqr);
    const std::string first = down ? "上の境界 = Q1 + 1.5×四分位範囲 = " + q1 + " + 1.5×" + iqr
                                   : "下の境界 = Q1 − 1.5×四分位範囲 = " + q1 + " − 1.5×" + iqr;
    const std::string second = down ? "下の境界 = Q3 − 1.5×四分位範囲 = " + q3 + " − 1.5×" + iqr
                                    : "上の境界 = Q3 + 1.5×四分位範囲 = " + q3 + " + 1.5×" + iqr;
    out.push_back(first + " = " + Num(st.FirstFence));
    out.push_back(second + " = " + Num(st.LastFence));
    out.push_back("ひげの端 = 境界の内側で最も外の値（境界ちょうどの値は内側）");
    const int firstEnd = static_cast<int>(s.Summary[1].Pos);
    const int lastEnd = static_cast<int>(s.Summary[5].Pos);
    out.push_back("　" + ValueAtRow(s.Summary[1].Value, firstEnd) + "，" + ValueAtRow(s.Summary[5].Value, lastEnd));
    const char* firstSide = down ? "上の境界より外（外れ値 ◯）：" : "下の境界より外（外れ値 ◯）：";
    const char* lastSide = down ? "下の境界より外（外れ値 ◯）：" : "上の境界より外（外れ値 ◯）：";
    out.push_back(firstSide + ValuesBeyond(s, 1, firstEnd - 1));
    out.push_back(lastSide + ValuesBeyond(s, lastEnd + 1, last));
}

void AddColumn(Lines& out, const TColumnReport& column)
{
    if (!column.Heading.empty()) out.push_back("列「" + Cp932ToUtf8(column.Heading) + "」");
    if (column.SkippedLines.empty()) return;
    std::string lines;
    for (std::size_t line : column.SkippedLines) lines += (lines.empty() ? "" : "，") + std::to_string(line);
    out.push_back("欠損値として " + std::to_string(column.SkippedCount()) + " 行を飛ばしました（データの " + lines
                  + " 行目）");
}

// The quartile whose rank no row held: the first one left without its row.
int MissingQuartile(const TSummarySteps& st)
{
    for (int q : {kM1, kM2, kM3})
        if (st.Quartiles[q].FloorRow == 0 || st.Quartiles[q].CeilRow == 0) return q;
    return kM3;
}

void AddNoQuartile(Lines& out, const TTableState& s)
{
    out.push_back(kNoQuartile);
    const int q = MissingQuartile(s.Steps);
    const TQuartileStep& step = s.Steps.Quartiles[q];
    const std::int32_t rank = step.FloorRow == 0 ? step.FloorRank : step.CeilRank;
    out.push_back(std::string(QuartileName(q)) + "の位置 " + PositionName(q) + " = " + PositionFormula(s, q) + " = "
                  + Rank(step.Pos) + " → " + Int(rank) + "番目の値をもつ階級がありません");
}

}  // namespace

std::vector<std::string> WorkingLines(const TTableState& s, const TColumnReport& column)
{
    Lines out;
    AddColumn(out, column);
    // The table as it stands: new data empty the table without a summary.
    if (s.RowCount <= 3 || s.Steps.Result == TSummaryResult::FewRows) {
        out.push_back(kFewRows);
        out.push_back("（階級 " + Int(s.RowCount) + " 個）");
        return out;
    }
    if (s.Steps.Result == TSummaryResult::Stopped) {
        out.push_back("この分布表からは計算できません");
        return out;
    }
    out.push_back("n = " + Int(s.Total) + "（方式" + FullWidthDigit(s.Steps.Method) + "）");
    if (s.Steps.Result == TSummaryResult::NoQuartile) {
        AddNoQuartile(out, s);
        return out;
    }
    out.push_back("階級 " + Int(s.RowCount) + " 個を" + (s.Descending ? "降順" : "昇順") + "に並べ，"
                  + (s.Descending ? "大きい" : "小さい") + "方から順位をつけます");
    out.push_back("");
    for (int q : {kM2, kM1, kM3}) AddQuartile(out, s, q);
    out.push_back("");
    AddFences(out, s);
    return out;
}

TWorkingRows WorkingRowsOf(const TTableState& s)
{
    TWorkingRows rows;
    if (s.RowCount <= 3 || s.Steps.Result != TSummaryResult::Done) return rows;
    for (const TQuartileStep& step : s.Steps.Quartiles) {
        rows.Quartiles.push_back(step.FloorRow);
        rows.Quartiles.push_back(step.CeilRow);
    }
    if (s.FenceWhiskers)
        rows.WhiskerEnds = {static_cast<int>(s.Summary[1].Pos), static_cast<int>(s.Summary[5].Pos)};
    else
        rows.WhiskerEnds = {1, static_cast<int>(s.RowCount)};
    for (std::vector<int>* list : {&rows.Quartiles, &rows.WhiskerEnds}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    return rows;
}
