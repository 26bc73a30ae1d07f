// What the program computes and shows for given data, for the oracle of
// exact fractions (tests/oracle/exact_oracle.py), in every build of the core.
//
//   tovari_exact_report data       one data set a line on stdin:
//                                  "<method> <0|1 on-fence rule> <value>...";
//                                  one report line each on stdout
//   tovari_exact_report practice   every practice problem under every method,
//                                  at 高校 under both fence rules and at 中学:
//                                  its values, answers, keys and the marks of
//                                  typed answers
//   tovari_exact_report mark       typed answers a line on stdin:
//                                  "<number> <method> <0|1>" and every
//                                  answer at 高校, each after a tab; their marks
//
// Fields are parted by " | ", lists by blanks; numbers are exact digits
// (ExactText) unless they are texts as shown.
#include "data/ExactSummary.h"
#include "data/LoadRows.h"
#include "data/RowValue.h"
#include "data/SortTable.h"
#include "data/Summary.h"
#include "practice/Marking.h"
#include "practice/PracticeSolution.h"
#include "practice/ProblemGenerator.h"
#include "runtime/Decimal.h"
#include "runtime/TovariError.h"
#include "session/FigureWords.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A blank goes in front of a part only once there is text before it, so {"1", "2.5"} gives "1 2.5"
// and an empty list gives an empty text, which leaves its field empty between two separators.
std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
    return text;
}

// Takes one data set through reading, sorting and summarising, in that order, because the outlier
// search below goes by row positions in sorted rows. A failed data set still prints a line of its
// own, which keeps the output in step with the input.
void ReportData(const std::string& line)
{
    std::istringstream in(line);
    int method = 0;
    int rule = 0;
    in >> method >> rule;
    // The values stay text on their way into the memo, one to a line, so that no digits are lost
    // in a double before the reader sees them. If the method or the rule can't be read, the stream
    // stays failed and the memo stays empty.
    std::string memo;
    std::string value;
    while (in >> value) memo += value + "\n";

    TTableState s;
    s.SampleColumn = 1;
    s.ColumnCount = 1;
    s.FenceWhiskers = true;
    s.Method = static_cast<std::uint8_t>(method);
    s.OutliersOnFence = rule != 0;
    try {
        ReadRows(MemoLines(memo), s);
        SortRows(s);
        // A summary that ends in any other result is reported as "not done", a TovariError with
        // its message. Other exceptions are not caught here.
        if (ComputeSummaryOf(s) != TSummaryResult::Done) {
            std::cout << "not done\n";
            return;
        }
    } catch (const TovariError& error) {
        std::cout << "error " << error.what() << "\n";
        return;
    }
    const TSummarySteps& st = s.Steps;
    const auto& e = s.ExactSummary;
    // Outliers are the rows outside the two whisker positions; the whisker rows themselves don't
    // count. With 10 rows and whiskers at positions 1 and 9, only row 10 is listed. Rows count
    // from 1.
    std::vector<std::string> outliers;
    for (int r = 1; r <= s.RowCount; ++r)
        if (r < s.Summary[SummarySlot::FirstWhisker].Pos || r > s.Summary[SummarySlot::LastWhisker].Pos)
            outliers.push_back(ExactText(ExactValueOf(s.Rows[r])));
    // The order is the format: quartiles, interquartile range, fences and whiskers as exact
    // digits, then the outliers, then the same eight numbers as shown texts with the mean added as
    // a ninth, and last the description of the figure.
    std::cout << Joined({ExactText(e[SummarySlot::Q1]), ExactText(e[SummarySlot::Median]),
                         ExactText(e[SummarySlot::Q3]), ExactText(st.ExactIqr), ExactText(st.ExactFirstFence),
                         ExactText(st.ExactLastFence), ExactText(e[SummarySlot::FirstWhisker]),
                         ExactText(e[SummarySlot::LastWhisker])})
              << " | " << Joined(outliers) << " | "
              << Joined({SummaryText(s, SummarySlot::Q1, 0), SummaryText(s, SummarySlot::Median, 0),
                         SummaryText(s, SummarySlot::Q3, 0), FixedText2(st.ExactIqr, 0),
                         FixedText2(st.ExactFirstFence, 0), FixedText2(st.ExactLastFence, 0),
                         SummaryText(s, SummarySlot::FirstWhisker, 0), SummaryText(s, SummarySlot::LastWhisker, 0),
                         MeanText(s, 0)})
              << " | " << FigureDescription(s) << "\n";
}

// One typed answer for every item: `typed` for the numbers, `list` for the
// outliers.
TTypedAnswers AllTyped(const TPracticeSolution& solution, std::string (*text)(const TDecimal&))
{
    TTypedAnswers typed;
    std::vector<std::string> list;
    for (const TDecimal& v : solution.Outliers) list.push_back(text(v));
    // The outliers item gets the whole list as one answer, or なし when there are none; each other
    // item gets its number in the form that the given function writes.
    for (const TAnswerItem item : kAnswerItems)
        typed[IndexOf(item)] =
            item == TAnswerItem::Outliers ? (list.empty() ? "なし" : Joined(list)) : text(solution.Number(item));
    return typed;
}

// One letter per answer, in the order of the marking: R right, W wrong, F right from the own
// answers, and N for whatever mark is left.
std::string Marks(const TMarking& marking)
{
    std::string marks;
    for (const TAnswerMark& mark : marking.Marks)
        marks += mark.Mark == TMark::Right                 ? 'R'
                 : mark.Mark == TMark::Wrong               ? 'W'
                 : mark.Mark == TMark::RightFromOwnAnswers ? 'F'
                                                           : 'N';
    return marks;
}

std::string Exact(const TDecimal& v) { return ExactText(v); }
std::string Shown(const TDecimal& v) { return FixedText2(v, 0); }
// Rounding comes before the step, so the typed answer is exactly one unit of the second decimal
// off the shown one: 2.345 is shown as 2.35 and typed here as 2.36, or as 2.34 by the function
// below.
std::string ShownPlus(const TDecimal& v) { return FixedText2(Add(RoundHalfUp(v, 2), DecimalOf(1, -2)), 0); }
std::string ShownMinus(const TDecimal& v) { return FixedText2(Subtract(RoundHalfUp(v, 2), DecimalOf(1, -2)), 0); }

void ReportPractice()
{
    for (int number = kFirstProblemNumber; number <= kLastProblemNumber; ++number) {
        const TPracticeProblem problem = ProblemOf(number);
        std::vector<std::string> values;
        for (const TPracticeValue& v : problem.Values) values.push_back(v.Text);
        // 高校 under both fence rules, 中学 (which has no fences) once.
        struct TLevelRule {
            TPracticeLevel Level;
            bool Rule;
        };
        const TLevelRule settings[] = {{TPracticeLevel::HighSchool, false},
                                       {TPracticeLevel::HighSchool, true},
                                       {TPracticeLevel::JuniorHigh, false}};
        // Six methods times three settings give 18 lines for each problem, with the settings
        // changing fastest.
        for (std::uint8_t method = 1; method <= 6; ++method)
            for (const auto [level, rule] : settings) {
                const TPracticeSolution solution = SolveProblem(problem, {method, rule, level});
                std::vector<std::string> answers;
                // The bound stops one short of kAnswerCount: the last answer is not taken from
                // Numbers, and the outliers get a field of their own.
                for (std::size_t i = 0; i + 1 < kAnswerCount; ++i) answers.push_back(ExactText(solution.Numbers[i]));
                std::vector<std::string> outliers;
                for (const TDecimal& v : solution.Outliers) outliers.push_back(ExactText(v));
                std::string keys;
                for (const std::string& key : RightAnswerTexts(solution)) keys += (keys.empty() ? "" : " ") + key;
                // The method is widened to int because a std::uint8_t would print as a character.
                // The four groups of marks at the end belong to answers typed exactly, as shown,
                // one hundredth above and one hundredth below.
                std::cout << number << ' ' << int{method} << ' ' << rule << ' '
                          << (level == TPracticeLevel::JuniorHigh ? "中学" : "高校") << " | " << Joined(values) << " | "
                          << Joined(answers) << " | " << Joined(outliers) << " | " << keys << " | "
                          << Marks(MarkAnswers(solution, AllTyped(solution, Exact))) << ' '
                          << Marks(MarkAnswers(solution, AllTyped(solution, Shown))) << ' '
                          << Marks(MarkAnswers(solution, AllTyped(solution, ShownPlus))) << ' '
                          << Marks(MarkAnswers(solution, AllTyped(solution, ShownMinus))) << "\n";
            }
    }
}

// Only the part before the first tab is split at blanks. The answers are split at tabs alone, so a
// list of outliers with blanks in it stays one answer.
void ReportMarks(const std::string& line)
{
    std::istringstream fields(line);
    std::string head;
    std::getline(fields, head, '\t');
    std::istringstream in(head);
    int number = 0;
    int method = 0;
    int rule = 0;
    in >> number >> method >> rule;
    TTypedAnswers typed;
    // A line with too few fields leaves the remaining answers empty; fields beyond the last answer
    // are ignored.
    for (std::string& answer : typed) std::getline(fields, answer, '\t');
    const TPracticeSolution solution = SolveProblem(ProblemOf(number), {static_cast<std::uint8_t>(method), rule != 0});
    std::cout << Marks(MarkAnswers(solution, typed)) << "\n";
}

}  // namespace

int main(int argc, char** argv)
{
    // This has to come before the first input or output on the standard streams.
    std::ios::sync_with_stdio(false);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "practice") {
        ReportPractice();
        return 0;
    }
    if (mode != "data" && mode != "mark") {
        std::fprintf(stderr, "usage: %s data|practice|mark\n", argv[0]);
        return 2;
    }
    std::string line;
    // Empty lines are skipped without a report line, so the output lines match the non-empty input
    // lines.
    while (std::getline(std::cin, line))
        if (!line.empty()) mode == "data" ? ReportData(line) : ReportMarks(line);
    return 0;
}
