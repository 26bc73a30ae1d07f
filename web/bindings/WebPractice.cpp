/*
 * Runs the practice panel's round: a problem comes in by number or from the main table, is marked
 * or revealed, and the readers give out what the round lets be shown. Both kinds of problem pass
 * through SetProblem, which applies the table's setting, counts the version and calls Show. Show
 * rebuilds the figure kept in svg_, so a command that alters what the figure shows must end in it.
 * Commands run inside Guard leave their errors in messages_ until TakeMessages empties it. The
 * worksheet methods build their pages from number_ and the round's level, without changing the
 * round.
 */
#include "WebPractice.h"

#include "SheetSvg.h"

#include "figure/Figure.h"
#include "figure/FigureSquare.h"
#include "figure/SvgFigure.h"
#include "figure/VectorCanvas.h"
#include "data/TypedNumber.h"
#include "present/GridModel.h"
#include "practice/MemoProblem.h"
#include "practice/PracticeTexts.h"
#include "practice/ProblemGenerator.h"
#include "runtime/TovariError.h"

#include <algorithm>
#include <utility>

TWebPractice::TWebPractice(TWebSession& main) : main_(main) { main_.AddListener(*this); }

TWebPractice::~TWebPractice() { main_.RemoveListener(*this); }

void TWebPractice::Guard(const std::function<void()>& command) { GuardInto(messages_, command); }

void TWebPractice::Open()
{
    // Opening the panel again keeps the problem, the level and the marks it already has.
    if (round_.HasProblem()) return;
    // The level starts as the main figure's whiskers are drawn; from then on
    // it is practice's own.
    round_.ChooseLevel(StartLevel(main_.Table()));
    // The search looks past the number given, so starting from 0 lets problem 1 be found too.
    Guard([this] { ChooseNumber(NextProblemNumber(0, {kDefaultProblemSize, TDataKind::TestMarks})); });
}

void TWebPractice::ChooseLevel(int level)
{
    Guard([&] {
        // Checked before the cast, which would turn any int into a level without complaint.
        if (level < 0 || level > static_cast<int>(TPracticeLevel::HighSchool)) throw TovariError::RangeCheck();
        if (round_.ChooseLevel(static_cast<TPracticeLevel>(level))) Show();
    });
}

std::vector<bool> TWebPractice::AskedAnswers() const
{
    // One entry for each answer, asked or not, so that the page can use the same index here as in
    // the marks and answers.
    std::vector<bool> asked(kAnswerCount, false);
    for (const TAnswerItem item : AnswerItemsOf(round_.Level())) asked[IndexOf(item)] = true;
    return asked;
}

void TWebPractice::ChooseNumber(int number)
{
    Guard([&] {
        // Made before number_ changes: if ProblemOf throws, the number and the round still belong
        // to the former problem.
        const TPracticeProblem problem = ProblemOf(number);
        number_ = number;
        SetProblem(problem);
    });
}

void TWebPractice::ChooseTypedNumber(const std::string& typed)
{
    if (const auto number = IntegerWithinOfTyped(typed, kFirstProblemNumber, kLastProblemNumber)) ChooseNumber(*number);
}

void TWebPractice::MoveOnTyped(const std::string& typedSize, int kind)
{
    if (const auto size = IntegerWithinOfTyped(typedSize, kLeastProblemSize, kGreatestProblemSize)) MoveOn(*size, kind);
}

void TWebPractice::SetTypedSheetCount(const std::string& typed)
{
    // With 3 held, "5" gives 5, while "9" is out of range and keeps 3.
    sheetCount_ = IntegerWithinOfTyped(typed, 1, kMostWorksheetProblems).value_or(sheetCount_);
}

void TWebPractice::MoveOn(int size, int kind)
{
    Guard([&] {
        // The kind after the drawn ones is the memo's data.
        if (kind == static_cast<int>(kDataKinds.size())) {
            // The memo's n comes from the table itself, so size plays no part.
            ChooseMemo();
            return;
        }
        // The memo's kind has returned above, so whatever passes this line is a valid index into
        // kDataKinds.
        if (kind < 0 || kind > static_cast<int>(kDataKinds.size())) throw TovariError::RangeCheck();
        // From the memo's n, the nearest n a drawn problem has.
        const int drawnSize = std::clamp(size, kLeastProblemSize, kGreatestProblemSize);
        // With n from 5 to 30, a memo of 42 values goes on with problems of 30, and one of 3
        // values with problems of 5.
        ChooseNumber(NextProblemNumber(number_, {drawnSize, kDataKinds[static_cast<std::size_t>(kind)]}));
    });
}

void TWebPractice::ChooseMemo()
{
    Guard([this] {
        const TMemoProblem memo = ProblemFromTable(main_.Table());
        // A table that cannot serve is no exception: its reason becomes the message, and the round
        // keeps its problem.
        if (!memo.Usable()) {
            messages_.push_back(memo.Reason);
            return;
        }
        // number_ is not touched, so Number, the next search and the worksheet go on from the last
        // numbered problem.
        SetProblem(memo.Problem);
    });
}

int TWebPractice::Size() const
{
    // The memo's problem has no number to work its shape out from, so the problem itself is asked.
    if (round_.HasProblem() && round_.Problem().FromMemo()) return round_.Problem().Size();
    // 0 means that no number has been chosen yet; the default stands in, as there is no problem to
    // take a shape from.
    return number_ == 0 ? kDefaultProblemSize : ProblemShapeOf(number_).Size;
}

int TWebPractice::Kind() const
{
    if (round_.HasProblem() && round_.Problem().FromMemo()) return static_cast<int>(kDataKinds.size());
    return number_ == 0 ? 0 : static_cast<int>(ProblemShapeOf(number_).Kind);
}

void TWebPractice::SetProblem(const TPracticeProblem& problem)
{
    // The round comes first: if it throws, the version and the figure stay as they were, and the
    // page does not empty its answer boxes.
    round_.Set(problem, SettingOf(main_.Table(), round_.Level()));
    ++problemVersion_;
    Show();
}

void TWebPractice::Mark(const std::vector<std::string>& typed)
{
    Guard([&] {
        if (!round_.HasProblem()) return;
        TTypedAnswers answers;
        // Both lengths bound the loop: a short list leaves the remaining answers empty, and texts
        // beyond the last answer are ignored.
        for (std::size_t i = 0; i < answers.size() && i < typed.size(); ++i) answers[i] = typed[i];
        // Brings the round to the table's present setting before marking. The result is not
        // needed, since Show runs in either case.
        round_.Follow(SettingOf(main_.Table(), round_.Level()));
        round_.Mark(answers);
        Show();
    });
}

void TWebPractice::RevealAnswers()
{
    Guard([this] {
        if (!round_.HasProblem()) return;
        round_.RevealAnswers();
        Show();
    });
}

void TWebPractice::WantSortedTable(bool wanted) { round_.WantSortedTable(wanted); }

void TWebPractice::StageReached(TStage)
{
    Guard([this] {
        // Redrawn only when Follow reports true, so a stage that leaves the round alone costs no
        // drawing.
        if (round_.HasProblem() && round_.Follow(SettingOf(main_.Table(), round_.Level()))) Show();
    });
}

void TWebPractice::Show()
{
    // Cleared first, so that each early return below leaves no figure instead of the former one.
    svg_.clear();
    if (!round_.FigureShown()) return;
    TVectorCanvas canvas({kPracticeFigureSide, kPracticeFigureSide});
    canvas.SetOrigin(kPracticeFigureOriginX, kPracticeFigureSide / 2);
    canvas.SetUnit(kPracticeFigureUnit);
    canvas.Clear();
    if (!DrawFigureOn(canvas, round_.Solution().Table)) return;
    // Must come after the drawing, which needs the origin and unit set above, and before the
    // square is worked out from the canvas.
    canvas.ResetTransform();
    svg_ = SvgOfFigure(canvas.Drawing(), FigureSquarePixels(canvas, kPracticeFigureShift, -kPracticeFigureShift));
}

// ---- What the panel shows

std::string TWebPractice::Title() const { return round_.HasProblem() ? ProblemTitle(round_.Problem()) : std::string(); }

std::string TWebPractice::Caption() const
{
    return round_.HasProblem() ? ProblemCaption(round_.Problem()) : std::string();
}

std::vector<std::string> TWebPractice::DataLines() const
{
    if (!round_.HasProblem()) return {};
    return ValueLines(ValueTexts(round_.Problem(), false), kValuesOnScreen);
}

std::string TWebPractice::SettingLine() const
{
    // The leading :: is needed: without it the name would find this method, which takes no
    // argument.
    return round_.HasProblem() ? ::SettingLine(round_.Setting()) : std::string();
}

// Tied to the same condition as RowTexts, so the page is offered no rows while the round holds the
// table back.
int TWebPractice::RowCount() const { return round_.SortedTableShown() ? round_.Solution().Table.RowCount : 0; }

std::vector<std::string> TWebPractice::RowTexts(int row) const
{
    if (!round_.SortedTableShown()) return {};
    return GridRowTexts(round_.Solution().Table, row, TGridRows::Sorted);
}

std::vector<std::string> TWebPractice::MarkTexts() const
{
    // Full length even before marking, so each index the page reads exists and is merely empty.
    std::vector<std::string> marks(kAnswerCount);
    if (const auto& marking = round_.Marking())
        for (std::size_t i = 0; i < kAnswerCount; ++i) marks[i] = MarkText(marking->Marks[i].Mark);
    return marks;
}

std::vector<bool> TWebPractice::WrongMarks() const
{
    std::vector<bool> wrong(kAnswerCount, false);
    if (const auto& marking = round_.Marking())
        for (std::size_t i = 0; i < kAnswerCount; ++i) wrong[i] = marking->Marks[i].Mark == TMark::Wrong;
    return wrong;
}

std::vector<std::string> TWebPractice::MarkReasons() const
{
    std::vector<std::string> reasons(kAnswerCount);
    if (const auto& marking = round_.Marking())
        for (std::size_t i = 0; i < kAnswerCount; ++i) reasons[i] = marking->Marks[i].Reason;
    return reasons;
}

std::vector<std::string> TWebPractice::AnswerTexts() const
{
    // Before the reveal the list has its full length but only empty texts, so the answers do not
    // reach the page early.
    if (!round_.HasProblem() || !round_.AnswersRevealed()) return std::vector<std::string>(kAnswerCount);
    const std::array<std::string, kAnswerCount> answers = RightAnswerTexts(round_.Solution());
    return {answers.begin(), answers.end()};
}

std::string TWebPractice::Score() const
{
    const auto& marking = round_.Marking();
    return marking ? ScoreText(*marking) : std::string();
}

TWorksheet TWebPractice::Worksheet(int count, bool sorted, int types)
{
    TWorksheet sheet;
    Guard([&] {
        // Bit 0 and one bit for each entry of kSheetQuestions: three entries would give (1 << 4) -
        // 1 = 15. A bit outside this mask is refused, and so is a value with no bit set.
        constexpr int every = (1 << (std::size(kSheetQuestions) + 1)) - 1;
        if (count < 1 || count > kMostWorksheetProblems || types <= 0 || (types & ~every) != 0)
            throw TovariError::RangeCheck();
        // The problem drawn last, then the next ones of its size and kind;
        // the questions numbered from it on.
        std::vector<int> numbers;
        if ((types & kSheetComputing) != 0) {
            const TProblemShape shape = ProblemShapeOf(number_);
            numbers.push_back(number_);
            // number_ is already in the list, so a count of 4 asks for 3 more.
            for (const int n : NextProblemNumbers(number_, count - 1, {shape.Size, shape.Kind})) numbers.push_back(n);
        }
        std::vector<TSheetQuestion> questions;
        for (std::size_t k = 0; k < std::size(kSheetQuestions); ++k)
            if ((types & (2 << k)) != 0) questions.push_back(kSheetQuestions[k]);
        TWorksheetSetting setting;
        setting.Practice = SettingOf(main_.Table(), round_.Level());
        setting.Sorted = sorted;
        // Assigned last, so a throw anywhere above returns an empty sheet, by which WorksheetPages
        // knows to stop.
        sheet = MakeWorksheet(numbers, SheetQuestionPicks(questions, number_, count), round_.Level(), setting);
    });
    return sheet;
}

std::vector<std::string> TWebPractice::WorksheetPages(int count, bool sorted, int parts, int types)
{
    std::vector<std::string> svgs;
    if (parts < 0 || parts > static_cast<int>(TWorksheetParts::Key)) {
        // Thrown inside Guard only to become a message. The return stands outside, because one in
        // the lambda would not leave this method.
        Guard([] { throw TovariError::RangeCheck(); });
        return svgs;
    }
    const TWorksheet sheet = Worksheet(count, sorted, types);
    if (sheet.Problems.empty() && sheet.Questions.empty()) return svgs;
    for (const TSheetPage& page : WorksheetPrintPages(sheet, static_cast<TWorksheetParts>(parts)))
        svgs.push_back(SheetPageSvg(page));
    return svgs;
}

std::vector<std::string> TWebPractice::MarkedSheetPages() const
{
    if (!round_.Marking()) return {};
    return {SheetPageSvg(MarkedSheetPage(MarkedSheetOf(round_)))};
}

// Hands the messages over and leaves the list empty, so each is given out once.
std::vector<std::string> TWebPractice::TakeMessages() { return std::exchange(messages_, {}); }
