/*
 * Builds one worksheet problem by running a practice round for it: the round is set to the problem
 * number, its caption, drawings and questions are copied out, and it is then marked so that its
 * reasons fill the key. Reading and comparing share one path, which ends in a question with a
 * count; matching has its own. The round is local to the builder, so the sheet keeps only what is
 * copied before the return.
 */
#include "practice/QuestionSheet.h"

#include "practice/MatchingRound.h"
#include "practice/QuestionTypes.h"
#include "practice/ReadingRound.h"

namespace {

std::string ProblemWord(int number) { return "問題 " + std::to_string(number); }

// Three names A, B, C give "A〜C", and a single name gives "A〜A". The empty list is caught first
// because front() and back() need an element.
std::string Range(const std::vector<std::string>& names)
{
    return names.empty() ? "" : names.front() + "〜" + names.back();
}

TQuestionSheetProblem StatementsProblem(TSheetQuestion type, int number, TPracticeLevel level,
                                        const TPracticeSetting& setting)
{
    TReadingRound round;
    // Anything but Read is set up as Compare here, so Match must not reach this function;
    // QuestionSheetProblemOf sends it to MatchingProblem.
    round.Set(type == TSheetQuestion::Read ? TReadingType::Read : TReadingType::Compare, number, level, setting);
    TQuestionSheetProblem p;
    p.Type = type;
    p.Title = SheetQuestionName(type) + "　" + ProblemWord(number);
    p.Caption = round.Caption();
    // The three quoted verdicts are the words of VerdictBoxLabels, so the instruction and the
    // boxes must be changed together.
    p.Instruction = std::string(type == TSheetQuestion::Read ? "上の箱ひげ図について" : "上の箱ひげ図を比べて") +
                    "、次の文が正しいときは「正しい」、正しくないときは「正しくない」、この図からはわからないときは"
                    "「わからない」の□に✓をつけましょう。";
    p.Strip = round.Strip();
    p.Statements = round.Statements();
    p.CountQuestion = round.CountQuestion();
    p.CountUnit = round.CountUnit();
    // Marked with nothing chosen, every mark carries its reason.
    round.Mark();
    for (int i = 0; i < static_cast<int>(p.Statements.size()); ++i)
        p.Key.push_back({StatementMark(i) + "　" + VerdictText(round.Answer(i)), round.MarkOf(i).Reason});
    // The count's mark lies just past the last statement's: with four statements it is MarkOf(4),
    // and the key has five lines.
    p.Key.push_back({"答え　" + round.CountAnswerText(), round.MarkOf(static_cast<int>(p.Statements.size())).Reason});
    return p;
}

TQuestionSheetProblem MatchingProblem(int number, TPracticeLevel level, const TPracticeSetting& setting)
{
    TMatchingRound round;
    round.Set(number, level, setting);
    // Statements, CountQuestion and CountUnit stay empty for a matching problem, just as
    // Histograms and KeyHeading do on the other path.
    TQuestionSheetProblem p;
    p.Type = TSheetQuestion::Match;
    p.Title = SheetQuestionName(p.Type) + "　" + ProblemWord(number);
    p.Caption = round.Caption();
    const std::vector<std::string> histograms = round.HistogramNames(), boxes = round.BoxPlotNames();
    p.Instruction = Range(histograms) + " のヒストグラムは、それぞれ " + Range(boxes) +
                    " のどれかの箱ひげ図と同じデータからかいたものです。それぞれのヒストグラムに合う箱ひげ図を選び、"
                    "記号を書きましょう。";
    p.Histograms = round.Histograms();
    p.Strip = round.Strip();
    p.KeyHeading = round.KeyText();
    round.Mark();
    // Answer(h) is the right box plot for histogram h, not a student's choice, so each lead is a
    // correct pair such as "A–イ".
    for (int h = 0; h < static_cast<int>(histograms.size()); ++h)
        p.Key.push_back({PairText(h, round.Answer(h)), round.MarkOf(h).Reason});
    return p;
}

}  // namespace

std::string SheetQuestionName(TSheetQuestion type)
{
    // Compare shares the return after the switch, which also gives every path a name.
    switch (type) {
    case TSheetQuestion::Read: return QuestionTypeName(TQuestionType::Read);
    case TSheetQuestion::Match: return QuestionTypeName(TQuestionType::Match);
    case TSheetQuestion::Compare: break;
    }
    return QuestionTypeName(TQuestionType::Compare);
}

std::vector<std::string> VerdictBoxLabels() { return {"正しい", "正しくない", "わからない"}; }

std::string StatementMark(int index) { return "(" + std::to_string(index + 1) + ")"; }

TQuestionSheetProblem QuestionSheetProblemOf(TSheetQuestion type, int number, TPracticeLevel level,
                                             const TPracticeSetting& setting)
{
    return type == TSheetQuestion::Match ? MatchingProblem(number, level, setting)
                                         : StatementsProblem(type, number, level, setting);
}
