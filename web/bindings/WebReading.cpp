/*
 * Drives one reading round for the page: Set chooses a problem of one of two types, Choose and
 * TypeCount take the answers, and Mark or Reveal settles them. The readers build their texts,
 * marks and drawing from the round at each call, so nothing shown is cached here. Level and
 * setting are also fetched afresh, from the practice panel and the main session's table, which
 * must both outlive this object.
 */
#include "WebReading.h"

#include "MarksSvg.h"
#include "ShownLists.h"

#include "data/TypedNumber.h"
#include "practice/PracticeRound.h"
#include "practice/ProblemGenerator.h"
#include "present/QuestionFigures.h"
#include "present/ReadingShown.h"
#include "runtime/TovariError.h"

#include <utility>

TWebReading::TWebReading(TWebSession& main, const TWebPractice& practice) : main_(main), practice_(practice)
{
    main_.AddListener(*this);
}

TWebReading::~TWebReading() { main_.RemoveListener(*this); }

void TWebReading::Guard(const std::function<void()>& command) { GuardInto(messages_, command); }

TPracticeLevel TWebReading::Level() const { return static_cast<TPracticeLevel>(practice_.Level()); }

void TWebReading::Set(int type, int number)
{
    Guard([&] {
        // The page sends a plain int, so it is checked before the cast; a refused type leaves the
        // round and the version alone.
        if (type < 0 || type > static_cast<int>(TReadingType::Compare)) throw TovariError::RangeCheck();
        round_.Set(static_cast<TReadingType>(type), number, Level(), SettingOf(main_.Table(), Level()));
        ++problemVersion_;
    });
}

void TWebReading::SetTyped(int type, const std::string& typed)
{
    if (const auto number = IntegerWithinOfTyped(typed, kFirstProblemNumber, kLastProblemNumber)) Set(type, *number);
}

// The type is the caller's, but the number runs on from the round's: from 41 it is 42 even if the
// type changes, and from 9999 it is 9999 % 9999 + 1 = 1.
void TWebReading::Next(int type) { Set(type, round_.Number() % kLastProblemNumber + kFirstProblemNumber); }

std::string TWebReading::Caption() const { return round_.HasProblem() ? round_.Caption() : std::string(); }

std::vector<std::string> TWebReading::Statements() const { return NumberedStatements(round_); }

int TWebReading::Chosen(int statement) const
{
    const std::optional<TVerdict> chosen = round_.Chosen(statement);
    if (!chosen) return -1;
    // The reverse of Choose: both go by the place in kVerdicts, not by the enum's value, so
    // reordering that table changes the numbers the page must use.
    for (std::size_t i = 0; i < std::size(kVerdicts); ++i)
        if (kVerdicts[i] == *chosen) return static_cast<int>(i);
    return -1;
}

void TWebReading::Choose(int statement, int verdict)
{
    Guard([&] {
        // Checked first, because verdict indexes kVerdicts below and a negative one would become a
        // huge std::size_t.
        if (verdict < 0 || verdict >= static_cast<int>(std::size(kVerdicts))) throw TovariError::RangeCheck();
        round_.Choose(statement, kVerdicts[static_cast<std::size_t>(verdict)]);
    });
}

std::string TWebReading::CountQuestion() const { return round_.HasProblem() ? round_.CountQuestion() : std::string(); }

std::string TWebReading::CountUnit() const { return round_.HasProblem() ? round_.CountUnit() : std::string(); }

void TWebReading::TypeCount(const std::string& text)
{
    Guard([&] { round_.TypeCount(text); });
}

void TWebReading::Mark()
{
    Guard([this] {
        if (!round_.HasProblem()) return;
        // Takes up the present level and setting first, so that the answers are judged by what
        // holds now.
        round_.Follow(Level(), SettingOf(main_.Table(), Level()));
        round_.Mark();
    });
}

void TWebReading::Reveal()
{
    if (round_.HasProblem()) round_.Reveal();
}

// The three lists come from separate calls, so they match by index only while the round does not
// change between them.
std::vector<std::string> TWebReading::MarkTexts() const { return MarksOf(ReadingShown(round_)); }

std::vector<bool> TWebReading::WrongMarks() const { return WrongOf(ReadingShown(round_)); }

std::vector<std::string> TWebReading::Notes() const { return NotesOf(ReadingShown(round_)); }

std::string TWebReading::Score() const { return round_.ScoreText(); }

std::string TWebReading::Svg(int focused) const
{
    if (!round_.HasProblem()) return {};
    const TScreenFigure figure = StripOnScreen(ReadingStripShown(round_, focused));
    // No title goes into the document; the words for a screen reader are given by Description.
    return MarksSvgDocument(figure.Marks, figure.Width, figure.Height, {});
}

std::string TWebReading::Description() const { return round_.HasProblem() ? round_.Description() : std::string(); }

void TWebReading::StageReached(TStage) { Follow(); }

// Public besides serving StageReached, because practice_ is only read here and does not report a
// changed level: the page has to call this after one.
void TWebReading::Follow()
{
    Guard([this] {
        // Without a problem there is nothing to set again; the next Set reads the level and
        // setting itself.
        if (round_.HasProblem()) round_.Follow(Level(), SettingOf(main_.Table(), Level()));
    });
}

// The list is emptied as it is handed over, so no message appears twice.
std::vector<std::string> TWebReading::TakeMessages() { return std::exchange(messages_, {}); }
