#pragma once
// What the views of 箱ひげ図を読む and 比べる show beside each question: its
// mark (○, ×, or nothing before marking) and the note under it (for a
// wrong or unanswered one, and for every one once the answers are shown,
// 「答え：」 with the right answer, then the reason after marking); and the
// drawing, which after marking highlights the part that the reason of the
// question in focus concerns. The desktop's page and the web page both
// show these.
#include "data/BoxPlotStrip.h"

#include <string>
#include <vector>

class TReadingRound;

struct TQuestionShown {
    std::string Mark;  // "○", "×" or empty
    bool Wrong = false;
    std::string Note;  // empty: nothing under the question
};

// The statements as the pages list them: 「(1) 70点以上の生徒が半数以上いる」.
std::vector<std::string> NumberedStatements(const TReadingRound& round);

// One per statement, then the count question.
std::vector<TQuestionShown> ReadingShown(const TReadingRound& round);

// The box plots as drawn with question `focused` in focus (the count
// question at the statements' count; -1 for none).
TBoxPlotStrip ReadingStripShown(const TReadingRound& round, int focused);
