#pragma once
// One round of practice on screen: the problem set, how it is worked out,
// what the student's answers were marked, and what the window may show of
// the answers, so that nothing is given away. The right answers stay hidden
// until the student asks for them (答えを見る). The sorted table with its
// ranks does the first step for the student: it shows once marked, or
// before when the student asks for it (並べた表を表示). The figure shows
// every answer at once: it shows after 答えを見る, or once every answer has
// been typed and marked. A changed method, fence rule or level takes back
// the marks, the answers and the figure alike.
#include "data/TableState.h"
#include "practice/Marking.h"
#include "practice/PracticeSolution.h"

#include <optional>
#include <string>
#include <vector>

// The problem's figure at 33 pixels per world unit instead of the main
// figure's 60: a square of 330 x 330 pixels, so that the practice window fits
// a 1024 x 768 screen, its labels at their own size and still readable.
inline constexpr int kPracticeFigureUnit = 33;
inline constexpr int kPracticeFigureSide = 10 * kPracticeFigureUnit;
// The labels keep the label font's size at the smaller scale, so a value
// written left of the histogram's axis reaches past the square's left edge
// ("61.00" cut to its last four characters would read as another number),
// while the label layout keeps the box's labels on the right inside the
// surface. So the drawing stands this many pixels right of the centre of a
// surface of the square's size, and the window still fits a 1024-pixel
// screen.
inline constexpr int kPracticeFigureShift = 12;
// The pixel origin on that surface.
inline constexpr int kPracticeFigureOriginX = kPracticeFigureSide / 2 + kPracticeFigureShift;

// The level practice opens with, as the main table's whiskers say: to the
// data's ends 中学, to the fences 高校. From then on the level is
// practice's own and never changes the main table's whiskers.
TPracticeLevel StartLevel(const TTableState& table);

// The method and the fence rule of the main table, which practice follows,
// at practice's own level.
TPracticeSetting SettingOf(const TTableState& table, TPracticeLevel level);

// How the round works its problems out, in the worksheet's words:
// "方式６，境界ちょうどの値は外れ値とせず，ひげの内側とします。" (高校), "方式６。" (中学).
std::string SettingText(const TPracticeSetting& setting);

class TPracticeRound {
public:
    // Sets a problem and works it out. The marking, the shown answers and
    // the figure are taken back (the wish for the sorted table stays); an
    // error of the solving leaves the round as it was.
    void Set(const TPracticeProblem& problem, const TPracticeSetting& setting);

    // Takes the setting and, when it works the problem out otherwise, works
    // it out again, taking the marks, the answers and the figure back;
    // whether it did. At 中学 the fence rule alone changes nothing. Without
    // a problem the setting is kept for the next one.
    bool Follow(const TPracticeSetting& setting);
    // The same for another level, the method and the fence rule kept.
    bool ChooseLevel(TPracticeLevel level);
    TPracticeLevel Level() const { return setting_.Level; }

    bool HasProblem() const { return solution_.has_value(); }
    const TPracticeProblem& Problem() const { return problem_; }
    const TPracticeSetting& Setting() const { return setting_; }
    const TPracticeSolution& Solution() const { return *solution_; }

    // Marks the typed answers; the sorted table shows from then on, and the
    // figure when every answer the level asks for was typed.
    void Mark(const TTypedAnswers& typed);
    const std::optional<TMarking>& Marking() const { return marking_; }
    // The answers as typed when they were marked last.
    const TTypedAnswers& MarkedAnswers() const { return markedAnswers_; }

    void RevealAnswers() { revealed_ = true; }
    bool AnswersRevealed() const { return revealed_; }

    // 並べた表を表示: off until the student asks for it.
    void WantSortedTable(bool wanted) { sortedTableWanted_ = wanted; }
    bool SortedTableWanted() const { return sortedTableWanted_; }
    bool SortedTableShown() const;
    bool FigureShown() const;

    // The working's steps of the wrong answers, each under the answer's
    // name ("下の境界："), a step that serves two answers once, and the
    // reason of each answer right from the student's own answers under its
    // name, in the sheet's order; empty before marking or when nothing is
    // wrong.
    std::vector<std::string> WrongWorking() const;
    // The table rows of all the wrong answers' steps, ascending, each once.
    std::vector<int> WrongRows() const;

private:
    TPracticeProblem problem_;
    TPracticeSetting setting_;
    std::optional<TPracticeSolution> solution_;
    std::optional<TMarking> marking_;
    TTypedAnswers markedAnswers_;
    bool revealed_ = false;
    bool sortedTableWanted_ = false;
};
