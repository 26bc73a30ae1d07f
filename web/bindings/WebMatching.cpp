/*
 * Drives one matching round for the page: commands change the round, and the readers hand out its
 * texts, marks and drawing. The level is read from the practice panel and the setting from the
 * main session's table each time a problem is set, marked or followed, so neither is stored here.
 * The object listens to the main session from construction to destruction, and both references
 * must outlive it.
 */
#include "WebMatching.h"

#include "MarksSvg.h"
#include "ShownLists.h"

#include "data/TypedNumber.h"
#include "practice/PracticeRound.h"
#include "practice/ProblemGenerator.h"
#include "present/MatchingShown.h"

#include <utility>

TWebMatching::TWebMatching(TWebSession& main, const TWebPractice& practice) : main_(main), practice_(practice)
{
    main_.AddListener(*this);
}

TWebMatching::~TWebMatching() { main_.RemoveListener(*this); }

void TWebMatching::Guard(const std::function<void()>& command) { GuardInto(messages_, command); }

TPracticeLevel TWebMatching::Level() const { return static_cast<TPracticeLevel>(practice_.Level()); }

void TWebMatching::Set(int number)
{
    Guard([&] {
        round_.Set(number, Level(), SettingOf(main_.Table(), Level()));
        // Counted after round_.Set, so a call that throws there leaves the version as it was.
        ++problemVersion_;
    });
}

void TWebMatching::SetTyped(const std::string& typed)
{
    if (const auto number = IntegerWithinOfTyped(typed, kFirstProblemNumber, kLastProblemNumber)) Set(*number);
}

// With numbers 1 to 9999, 41 gives 41 % 9999 + 1 = 42, and 9999 gives 0 + 1 = 1.
void TWebMatching::Next() { Set(round_.Number() % kLastProblemNumber + kFirstProblemNumber); }

std::string TWebMatching::Caption() const { return round_.HasProblem() ? round_.Caption() : std::string(); }

std::vector<std::string> TWebMatching::HistogramNames() const
{
    return round_.HasProblem() ? round_.HistogramNames() : std::vector<std::string>{};
}

std::vector<std::string> TWebMatching::BoxPlotNames() const
{
    return round_.HasProblem() ? round_.BoxPlotNames() : std::vector<std::string>{};
}

// The missing choice becomes -1, which cannot be mistaken for a box's place, as these count from
// 0.
int TWebMatching::Chosen(int h) const { return round_.Chosen(h).value_or(-1); }

void TWebMatching::Choose(int h, int box)
{
    Guard([&] { round_.Choose(h, box); });
}

std::string TWebMatching::AnswerText() const { return round_.HasProblem() ? round_.AnswerText() : std::string(); }

void TWebMatching::Mark()
{
    Guard([this] {
        if (!round_.HasProblem()) return;
        // The round takes up the present level and setting before it is marked, so the marks do
        // not rest on older ones.
        round_.Follow(Level(), SettingOf(main_.Table(), Level()));
        round_.Mark();
    });
}

void TWebMatching::Reveal()
{
    if (round_.HasProblem()) round_.Reveal();
}

std::vector<std::string> TWebMatching::MarkTexts() const { return MarksOf(MatchingShown(round_)); }

std::vector<bool> TWebMatching::WrongMarks() const { return WrongOf(MatchingShown(round_)); }

std::vector<std::string> TWebMatching::Notes() const { return NotesOf(MatchingShown(round_)); }

std::string TWebMatching::Score() const { return round_.ScoreText(); }

std::string TWebMatching::Svg(int focused) const
{
    if (!round_.HasProblem()) return {};
    const TScreenFigure figure = MatchingFigureShown(round_, focused);
    return MarksSvgDocument(figure.Marks, figure.Width, figure.Height, {});
}

std::string TWebMatching::Description() const { return round_.HasProblem() ? round_.Description() : std::string(); }

// Which stage was reached does not matter here: the level and setting are read anew for each.
void TWebMatching::StageReached(TStage) { Follow(); }

void TWebMatching::Follow()
{
    Guard([this] {
        if (round_.HasProblem()) round_.Follow(Level(), SettingOf(main_.Table(), Level()));
    });
}

std::vector<std::string> TWebMatching::TakeMessages() { return std::exchange(messages_, {}); }
