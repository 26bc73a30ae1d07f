/*
 * Builds what stands beside each histogram of a matching round, and picks the plain or the
 * highlighted drawing. Both read the round's state afresh on each call and keep nothing.
 */
#include "present/MatchingShown.h"

#include "practice/MatchingRound.h"
#include "practice/PracticeTexts.h"

std::vector<TQuestionShown> MatchingShown(const TMatchingRound& round)
{
    std::vector<TQuestionShown> shown;
    if (!round.HasProblem()) return shown;
    const bool answered = round.Marked() || round.Revealed();
    const int histograms = static_cast<int>(round.HistogramNames().size());
    for (int h = 0; h < histograms; ++h) {
        TQuestionShown question;
        // MarkOf is asked only after marking. If the key is shown without marking, right stays
        // false, so every histogram gets the answer note but no mark.
        const bool right = round.Marked() && round.MarkOf(h).Right;
        if (round.Marked()) {
            question.Mark = MarkText(right ? TMark::Right : TMark::Wrong);
            question.Wrong = !right;
        }
        if (answered && !right) question.Note = PracticeText("LabelAnswerIs") + PairText(h, round.Answer(h));
        if (round.Marked() && !right && !round.MarkOf(h).Reason.empty()) question.Note += "　" + round.MarkOf(h).Reason;
        shown.push_back(std::move(question));
    }
    return shown;
}

TScreenFigure MatchingFigureShown(const TMatchingRound& round, int focused)
{
    const int histograms = static_cast<int>(round.HistogramNames().size());
    // Before marking, or with a focus outside the histograms such as -1, the plain drawing is
    // used.
    if (round.Marked() && focused >= 0 && focused < histograms)
        return MatchingOnScreen(round.HistogramsFor(focused), round.StripFor(focused));
    return MatchingOnScreen(round.Histograms(), round.Strip());
}
