/*
 * Turns the state of a reading round into texts and a drawing: numbered statements, one mark and
 * note per question, and the box plots for the question in focus. Before marking or revealing,
 * marks and notes stay empty.
 */
#include "present/ReadingShown.h"

#include "practice/PracticeTexts.h"
#include "practice/QuestionSheet.h"
#include "practice/ReadingRound.h"

std::vector<std::string> NumberedStatements(const TReadingRound& round)
{
    std::vector<std::string> statements = round.HasProblem() ? round.Statements() : std::vector<std::string>{};
    for (std::size_t i = 0; i < statements.size(); ++i)
        statements[i] = StatementMark(static_cast<int>(i)) + " " + statements[i];
    return statements;
}

std::vector<TQuestionShown> ReadingShown(const TReadingRound& round)
{
    std::vector<TQuestionShown> shown;
    if (!round.HasProblem()) return shown;
    const int statements = static_cast<int>(round.Statements().size());
    const bool answered = round.Marked() || round.Revealed();
    // Runs one past the last statement: with four statements, i = 4 is the count question.
    for (int i = 0; i <= statements; ++i) {
        TQuestionShown question;
        // False until marking, so revealing without marking puts the answer under every question.
        const bool right = round.Marked() && round.MarkOf(i).Right;
        if (round.Marked()) {
            question.Mark = MarkText(right ? TMark::Right : TMark::Wrong);
            question.Wrong = !right;
        }
        if (answered && !right)
            question.Note = PracticeText("LabelAnswerIs") +
                            (i == statements ? round.CountAnswerText() : VerdictText(round.Answer(i)));
        if (round.Marked() && !right && !round.MarkOf(i).Reason.empty()) question.Note += "　" + round.MarkOf(i).Reason;
        shown.push_back(std::move(question));
    }
    return shown;
}

TBoxPlotStrip ReadingStripShown(const TReadingRound& round, int focused)
{
    const int questions = static_cast<int>(round.Statements().size()) + 1;
    // A focus before marking, or one outside the questions, falls back to the plain drawing.
    if (round.Marked() && focused >= 0 && focused < questions) return round.StripFor(focused);
    return round.Strip();
}
