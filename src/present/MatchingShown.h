#pragma once
// What the views of ヒストグラムと箱ひげ図 show beside each histogram's
// choice: its mark and the note under it (for a wrong or unanswered one,
// and for every one once the key is shown, 「答え：A–ウ」, then the reason
// after marking); and the drawing, which after marking highlights what the
// reason of the histogram in focus concerns.
#include "present/QuestionFigures.h"
#include "present/ReadingShown.h"

#include <vector>

class TMatchingRound;

// One per histogram.
std::vector<TQuestionShown> MatchingShown(const TMatchingRound& round);

// The histograms and box plots as drawn with histogram `focused` in focus (-1 none).
TScreenFigure MatchingFigureShown(const TMatchingRound& round, int focused);
