#pragma once
// One round of 箱ひげ図を読む or 比べる on screen: the box plots of a problem
// set by its number, the statements the student judges 正しい, 正しくない or
// この図からはわからない, the count question with a number to type, the
// marking with a reason for each wrong answer and the part of the figure it
// concerns, and the description a screen reader gives of the drawing. The
// data behind the box plots are never shown. A changed level or method
// takes back the choices' marks and the answers.
#include "data/BoxPlotStrip.h"
#include "practice/PracticeLevel.h"
#include "practice/PracticeSolution.h"
#include "practice/ReadingProblems.h"

#include <optional>
#include <string>
#include <vector>

// The mark of one statement or of the count question after marking.
struct TReadingMark {
    bool Right = false;
    // Empty for a right answer; for a wrong or missing one, why the answer
    // is what it is, in textbook words.
    std::string Reason;
    // The part of the figure the reason speaks of.
    TStripHighlight Highlight;
};

class TReadingRound {
public:
    // Sets problem `number` (1 .. 9999) of `type`, worked out at `level` by
    // the setting's method and fence rule; the choices, the typed count and
    // the marks are taken back. A number outside 1 .. 9999 raises the
    // range-check error and leaves the round as it was.
    void Set(TReadingType type, int number, TPracticeLevel level, const TPracticeSetting& setting);
    // Sets the same problem again when the level or the setting differs,
    // taking the choices' marks and the answers back; whether it did.
    bool Follow(TPracticeLevel level, const TPracticeSetting& setting);

    bool HasProblem() const { return problem_.has_value(); }
    TReadingType Type() const { return type_; }
    int Number() const { return number_; }
    TPracticeLevel Level() const { return level_; }
    const TPracticeSetting& Setting() const { return setting_; }

    // The box plots as drawn; after marking, highlighting the part that the
    // first wrong statement's reason concerns (none while nothing is wrong).
    TBoxPlotStrip Strip() const;
    // The box plots highlighting the part statement `index`'s reason
    // concerns (the count question at index Statements().size()).
    TBoxPlotStrip StripFor(int index) const;
    // How many values each box plot is drawn from, top to bottom.
    std::vector<int> GroupSizes() const;
    // What the problem is about: "30 人のテストの得点（点）".
    std::string Caption() const;

    // The statements' texts, in order.
    std::vector<std::string> Statements() const;
    // The student's choice for statement `index`; a choice after marking
    // takes the marks back.
    void Choose(int index, TVerdict verdict);
    std::optional<TVerdict> Chosen(int index) const;

    // 「70点以上の生徒は少なくとも何人いますか。」
    std::string CountQuestion() const;
    // The unit after the count's box: "人".
    std::string CountUnit() const;
    void TypeCount(const std::string& text);
    const std::string& TypedCount() const { return typedCount_; }

    // Marks every choice and the typed count; an unanswered one is ×.
    void Mark();
    bool Marked() const { return marked_; }
    // The mark of statement `index` (the count question at index
    // Statements().size()); marked only.
    const TReadingMark& MarkOf(int index) const;
    // "5 問中 4 問正解", empty before marking.
    std::string ScoreText() const;

    // 答えを見る: the right verdicts and the count shown beside the choices.
    void Reveal() { revealed_ = true; }
    bool Revealed() const { return revealed_; }
    // The right verdict of statement `index`, and the count's right answer
    // as text: shown after Reveal or after marking.
    TVerdict Answer(int index) const;
    std::string CountAnswerText() const;

    // What a screen reader says of the drawing: n, the five numbers (and the
    // 外れ値) of each box plot, each group's name.
    std::string Description() const;

private:
    void Withdraw();

    TReadingType type_ = TReadingType::Read;
    int number_ = 0;
    TPracticeLevel level_ = TPracticeLevel::JuniorHigh;
    TPracticeSetting setting_;
    std::optional<TReadingProblem> problem_;
    std::vector<std::optional<TVerdict>> chosen_;
    std::string typedCount_;
    std::vector<TReadingMark> marks_;
    bool marked_ = false;
    bool revealed_ = false;
};
