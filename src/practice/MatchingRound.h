#pragma once
// One round of ヒストグラムと箱ひげ図 on screen: the histograms A, B, C … of a
// problem set by its number and its box plots ア, イ, ウ … in a shuffled
// order; the student picks a box plot for each histogram (the answer
// 「A–ウ」); the marking gives each histogram ○ or × with the reason in
// textbook words and the parts of both drawings it concerns; a description
// for a screen reader. A changed level or method takes back the choices
// and the marks.
#include "data/BoxPlotStrip.h"
#include "data/HistogramRow.h"
#include "practice/MatchingProblem.h"

#include <optional>
#include <string>
#include <vector>

// The mark of one histogram after marking.
struct TMatchingMark {
    bool Right = false;
    // Why its box plot is the one it is, in textbook words; for a wrong
    // choice also why the chosen one is not.
    std::string Reason;
    // The parts the reason speaks of: the box plot's part, the histogram's class.
    TStripHighlight BoxHighlight;
    THistogramHighlight HistogramHighlight;
};

class TMatchingRound {
public:
    // Sets problem `number` (1 .. 9999), worked out at `level` by the
    // setting's method and fence rule; the choices and marks are taken back.
    // A number outside 1 .. 9999 raises the range-check error and leaves the
    // round as it was.
    void Set(int number, TPracticeLevel level, const TPracticeSetting& setting);
    // Sets the same problem again when the level or the setting differs,
    // taking the choices and marks back; whether it did.
    bool Follow(TPracticeLevel level, const TPracticeSetting& setting);

    bool HasProblem() const { return problem_.has_value(); }
    int Number() const { return problem_ ? problem_->Number : 0; }
    TPracticeLevel Level() const { return level_; }
    const TPracticeSetting& Setting() const { return setting_; }
    const TMatchingProblem& Problem() const;

    // The histograms and the box plots as drawn; after marking, with the
    // parts that the first wrong histogram's reason concerns highlighted.
    THistogramRow Histograms() const;
    TBoxPlotStrip Strip() const;
    // The same, highlighting what histogram `h`'s reason concerns.
    THistogramRow HistogramsFor(int h) const;
    TBoxPlotStrip StripFor(int h) const;
    std::string Caption() const;  // 「どれも 30 人のテストの得点（点）」

    // 「A」, 「B」 …; 「ア」, 「イ」 … as listed for each histogram's choice.
    std::vector<std::string> HistogramNames() const;
    std::vector<std::string> BoxPlotNames() const;

    // Picks box plot `box` (its place among ア, イ, …; -1 takes the choice
    // back) for histogram `h`; a choice after marking takes the marks back.
    void Choose(int h, int box);
    std::optional<int> Chosen(int h) const;
    // 「A–ウ　B–ア　C–」: the choices as the answer reads.
    std::string AnswerText() const;

    // Marks every histogram; an unanswered one is ×.
    void Mark();
    bool Marked() const { return marked_; }
    const TMatchingMark& MarkOf(int h) const;
    // 「3 問中 2 問正解」, empty before marking.
    std::string ScoreText() const;

    // 答えを見る: the key shown beside the choices.
    void Reveal() { revealed_ = true; }
    bool Revealed() const { return revealed_; }
    // The box plot of histogram `h`, and the whole key 「A–ウ　B–ア　C–イ」.
    int Answer(int h) const;
    std::string KeyText() const;

    std::string Description() const;

private:
    void Withdraw();
    int FirstWrong() const;

    TPracticeLevel level_ = TPracticeLevel::JuniorHigh;
    TPracticeSetting setting_;
    std::optional<TMatchingProblem> problem_;
    std::vector<int> chosen_;  // -1: none
    std::vector<TMatchingMark> marks_;
    bool marked_ = false;
    bool revealed_ = false;
};

// 「A–ウ」 for histogram `h` with box plot `box` (-1: 「A–」).
std::string PairText(int h, int box);
