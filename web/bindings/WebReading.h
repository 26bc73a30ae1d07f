#pragma once
// 箱ひげ図を読む and 比べる as the page's practice panel drives them: the
// round of practice/ReadingRound over the main session's method and fence
// rule, and what the panel shows (present/ReadingShown): the statements,
// the student's choices, the count question, the marks with the notes
// under them, the score, the drawing as SVG with its description. Every
// text is the core's (UTF-8); an error becomes a message for the page's
// message box. Plain C++: Bindings.cpp gives it to the page by embind.
#include "WebPractice.h"
#include "WebSession.h"

#include "practice/ReadingRound.h"

#include <string>
#include <vector>

class TWebReading : private TSessionListener {
public:
    // `practice`: the practice panel's round, whose level (中学 or 高校) this
    // round is set for.
    TWebReading(TWebSession& main, const TWebPractice& practice);
    ~TWebReading() override;

    // Problem `number` of `type` (0 箱ひげ図を読む, 1 比べる); the choices and
    // the typed count taken back.
    void Set(int type, int number);
    // The number as typed in its box: taken when it is an integer from 1 to
    // 9999; any other text leaves the problem as it is.
    void SetTyped(int type, const std::string& typed);
    // 次の問題: the number after the one shown (after 9999, 1).
    void Next(int type);
    bool HasProblem() const { return round_.HasProblem(); }
    int Type() const { return static_cast<int>(round_.Type()); }
    int Number() const { return round_.Number(); }
    // Counts the problems set: the page lays the statements out anew for each.
    int ProblemVersion() const { return problemVersion_; }
    std::string Caption() const;

    // 「(1) 70点以上の生徒が半数以上いる」, …
    std::vector<std::string> Statements() const;
    // The statement's choice as an index into the three verdicts, -1 for none.
    int Chosen(int statement) const;
    void Choose(int statement, int verdict);
    std::string CountQuestion() const;
    std::string CountUnit() const;
    void TypeCount(const std::string& text);
    std::string TypedCount() const { return round_.TypedCount(); }

    void Mark();
    void Reveal();
    // Per statement, then the count question: "○", "×" or empty; whether
    // wrong; the note under it.
    std::vector<std::string> MarkTexts() const;
    std::vector<bool> WrongMarks() const;
    std::vector<std::string> Notes() const;
    std::string Score() const;

    // The drawing with question `focused` in focus (-1 none), and what a
    // screen reader says of it.
    std::string Svg(int focused) const;
    std::string Description() const;

    // The practice's level changed: the problem set again at it, the marks taken back.
    void Follow();

    std::vector<std::string> TakeMessages();

private:
    void StageReached(TStage stage) override;
    void Guard(const std::function<void()>& command);
    TPracticeLevel Level() const;

    TWebSession& main_;
    const TWebPractice& practice_;
    TReadingRound round_;
    int problemVersion_ = 0;
    std::vector<std::string> messages_;
};
