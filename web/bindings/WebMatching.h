#pragma once
// ヒストグラムと箱ひげ図 as the page's practice panel drives it: the round of
// practice/MatchingRound over the main session's method and fence rule,
// and what the panel shows (present/MatchingShown): the histograms' names,
// the box plots to choose from, the choices, the marks with the notes
// under them, the score, the drawing as SVG with its description. Plain
// C++: Bindings.cpp gives it to the page by embind.
#include "WebPractice.h"
#include "WebSession.h"

#include "practice/MatchingRound.h"

#include <string>
#include <vector>

class TWebMatching : private TSessionListener {
public:
    // `practice`: the practice panel's round, whose level (中学 or 高校) this
    // round is set for.
    TWebMatching(TWebSession& main, const TWebPractice& practice);
    ~TWebMatching() override;

    void Set(int number);
    // The number as typed: taken when it is an integer from 1 to 9999.
    void SetTyped(const std::string& typed);
    // 次の問題: the number after the one shown (after 9999, 1).
    void Next();
    bool HasProblem() const { return round_.HasProblem(); }
    int Number() const { return round_.Number(); }
    int ProblemVersion() const { return problemVersion_; }
    std::string Caption() const;

    std::vector<std::string> HistogramNames() const;
    std::vector<std::string> BoxPlotNames() const;
    // Histogram `h`'s box plot by its place among ア, イ, …; -1 for none.
    int Chosen(int h) const;
    void Choose(int h, int box);
    std::string AnswerText() const;

    void Mark();
    void Reveal();
    std::vector<std::string> MarkTexts() const;
    std::vector<bool> WrongMarks() const;
    std::vector<std::string> Notes() const;
    std::string Score() const;

    // The drawing with histogram `focused` in focus (-1 none), and its words.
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
    TMatchingRound round_;
    int problemVersion_ = 0;
    std::vector<std::string> messages_;
};
