/*
 * Runs a page's commands on one session and keeps the answers for the page to fetch. The session
 * reads memo_ through a callback, so code that replaces memo_ then notifies the session. A command
 * run through Guard turns its error into a queued message, and its result variable keeps the value
 * it had when the error came. Figure changes come back through the area's follower, which renews
 * svg_. The Take methods hand over what is new and remember it, so the page must apply what they
 * return.
 */
#include "WebSession.h"

#include "data/FileText.h"
#include "data/TypedNumber.h"
#include "data/WorkingText.h"
#include "figure/FigureSquare.h"
#include "figure/SvgFigure.h"
#include "io/MemoText.h"
#include "io/TextCodec.h"
#include "present/ColumnNames.h"
#include "runtime/Checked.h"
#include "runtime/Cp932.h"
#include "runtime/Format.h"
#include "runtime/TovariError.h"
#include "session/BuiltInData.h"
#include "session/Menus.h"
#include "session/ReportText.h"
#include "session/WindowTexts.h"

#include <algorithm>
#include <utility>

namespace {

// A download's name: the file title, or the program's name before any file.
// What the table file's name adds to the file title.
const std::string kTableFileWord = "_分布表";

// The extension comes without its dot: an empty title and "svg" give "tovari.svg".
std::string FileName(const std::string& title, const std::string& extension)
{
    return (title.empty() ? std::string("tovari") : title) + "." + extension;
}

}  // namespace

// memo_ is declared before session_, and session_ before grid_ and area_, so members are built in
// the order these initializers need.
TWebSession::TWebSession()
    : session_([this] { return memo_; }), grid_(session_), canvas_(kFigureAreaPixels), area_(session_)
{
    area_.Attach(canvas_);
    area_.SetFollower([this] { FigureChanged(); });
    session_.AddListener(grid_);
    session_.AddListener(area_);
    session_.AddListener(*this);
    session_.SetMessageSink([this](const std::string& text) { messages_.push_back(text); });
    // A moved value let go is typed data: the page's text area takes the
    // line too (TakeWrittenLine), so that its undo takes it back.
    session_.SetMemoWriter([this](std::size_t line, const std::string& text) {
        std::size_t start = 0;
        for (std::size_t k = 0; k < line && start != std::string::npos; ++k) {
            start = memo_.find('\n', start);
            if (start != std::string::npos) ++start;
        }
        // Without such a line nothing is written: no edited mark, and no line left for the page to
        // take.
        if (start == std::string::npos) return;
        const std::size_t end = memo_.find('\n', start);
        // The line break stays outside the replaced part, so the lines after it keep their
        // numbers. The last line has no break and is replaced up to the memo's end.
        memo_.replace(start, (end == std::string::npos ? memo_.size() : end) - start, text);
        // One line is kept at a time: a second write before the page takes the first replaces it.
        writtenLine_ = static_cast<int>(line);
        writtenText_ = text;
        document_.SetEdited(true);
        session_.MemoChanged();
    });
    canvas_.Clear();
}

TWebSession::~TWebSession()
{
    // The session holds references to these listeners, and members are destroyed after this body,
    // area_ and grid_ before session_. Taking them out here leaves it none that is already gone.
    session_.RemoveListener(*this);
    session_.RemoveListener(area_);
    session_.RemoveListener(grid_);
}

void GuardInto(std::vector<std::string>& messages, const std::function<void()>& command)
{
    // An error ends the command where it was thrown; what it did before that stays done.
    // Exceptions of other types pass through to the caller.
    try {
        command();
    } catch (const TovariError& error) {
        messages.push_back(ErrorBoxText(error.Message()));
    } catch (const std::exception& error) {
        messages.push_back(ErrorBoxText(error.what()));
    }
}

void TWebSession::Guard(const std::function<void()>& command) { GuardInto(messages_, command); }

// ---- The memo

void TWebSession::SetMemoText(const std::string& text, bool typed)
{
    // Lines of the memo are found by '\n' alone when a moved value is written back, so other line
    // breaks are turned into it here.
    memo_ = LfLineBreaks(text);
    // A text set without typing leaves the edited mark as it was, rather than clearing it.
    if (typed) document_.SetEdited(true);
    session_.MemoChanged();
}

void TWebSession::StartUp()
{
    // The memo is filled before the session hears of it, since the session's callback returns
    // memo_ as it is at the time of the call.
    memo_ = BuiltInSampleText();
    session_.MemoChanged();
    Guard([this] { session_.StartUp(); });
}

void TWebSession::New()
{
    Guard([this] {
        memo_.clear();
        document_.Clear();
        // The memo holds other data from here on: not to be saved over the file opened.
        sampleName_.clear();
        session_.New();
    });
}

bool TWebSession::Open(const std::string& fileName, const std::string& bytes)
{
    bool opened = false;
    Guard([&] {
        // A file refused changes nothing.
        const TDecodedText decoded = DecodeMemoFile(bytes, fileName);
        session_.LeaveComparison();
        session_.SetFileTitle(FileTitleOf(fileName));
        memo_ = document_.Fill(decoded);
        sampleName_ = fileName;
        session_.Opened();
        // Reached only when no step above threw, so an error anywhere in the command gives false.
        opened = true;
    });
    return opened;
}

std::string TWebSession::DocumentTitle() const
{
    const std::string program = WindowText("FormMain");
    return session_.FileTitle().empty() ? program : session_.FileTitle() + " - " + program;
}

// ---- The data kind

bool TWebSession::HeadingLine()
{
    bool heading = false;
    Guard([&] { heading = session_.HeadingLine(); });
    return heading;
}

void TWebSession::SetHeadingLine(bool heading)
{
    Guard([&] { session_.SetHeadingLine(heading); });
}

void TWebSession::ChooseTable()
{
    Guard([this] { session_.ChooseTable(); });
}

int TWebSession::OfferedColumnCount()
{
    int count = 0;
    // Cleared before the offer, so that a failing one leaves a count of 0 and no names from an
    // earlier call.
    offeredNames_.clear();
    Guard([&] {
        const TColumnOffer offer = session_.OfferColumns();
        count = offer.Count;
        offeredNames_ = ColumnChoices(offer);
    });
    return count;
}

bool TWebSession::ChooseTypedColumn(const std::string& typed)
{
    bool taken = false;
    Guard([&] {
        const std::uint8_t column = SampleColumnOfTyped(typed);
        // Set between the conversion and the reading: an entry that cannot be converted keeps the
        // panel open, while an error of the reading itself still closes it and shows its message.
        taken = true;
        session_.ChooseColumn(column);
    });
    return taken;
}

void TWebSession::ChooseColumn(int column)
{
    // A plain cast would turn 256 into 0, which stands for a distribution table, so the number
    // goes through the range check first.
    Guard([&] { session_.ChooseColumn(RangeChecked<std::uint8_t>(column)); });
}

int TWebSession::KeptColumn(const std::string& typed, int count)
{
    // With 5 columns, 3 stays 3, while 0 and 7 both become 1. With a count of 0 the result is 1
    // too.
    const int chosen = IntegerOfTyped(typed, 1);
    return chosen <= count ? std::max(chosen, 1) : 1;
}

// ---- Table and figure

void TWebSession::ToggleOrder()
{
    Guard([this] { session_.ToggleOrder(); });
}

void TWebSession::ChooseMethod(int method)
{
    Guard([&] { session_.ChooseMethod(RangeChecked<std::uint8_t>(method)); });
}

bool TWebSession::SetClasses(const std::string& width, const std::string& base)
{
    bool converted = false;
    Guard([&] {
        // Both texts are converted before either is stored.
        const double w = NumberOfTyped(width);
        const double b = NumberOfTyped(base);
        // Tells only that both texts were numbers; an error from the session's SetClasses after
        // this still returns true, with its message queued.
        converted = true;
        session_.SetClasses(w, b);
    });
    return converted;
}

void TWebSession::ToggleOrientation()
{
    Guard([this] { session_.ToggleOrientation(); });
}

void TWebSession::ToggleWhiskers()
{
    Guard([this] { session_.ToggleWhiskers(); });
}

std::vector<std::string> TWebSession::RangeTexts()
{
    std::vector<std::string> texts;
    Guard([&] {
        // Gives either no texts or exactly two, the start before the end, so the page can test for
        // emptiness alone.
        if (const std::optional<TDrawnRange> range = session_.OfferRange())
            texts = {FloatToStr(range->From), FloatToStr(range->To)};
    });
    return texts;
}

bool TWebSession::SetRange(const std::string& from, const std::string& to)
{
    bool taken = false;
    Guard([&] {
        const double f = NumberOfTyped(from);
        const double t = NumberOfTyped(to);
        // Unlike SetClasses, the answer is the session's own: two good numbers can still give
        // false.
        taken = session_.SetRange(f, t);
    });
    return taken;
}

void TWebSession::SetOutliersOnFence(bool on)
{
    Guard([&] { session_.SetOutliersOnFence(on); });
}

std::vector<std::string> TWebSession::CheckedItems(bool working) const
{
    std::vector<std::string> checked;
    for (const TMenuEntry& entry : MenuEntries())
        if (Includes(entry.ShownIn, TView::Page) && MenuChecked(entry, session_, working))
            checked.push_back(entry.Name);
    return checked;
}

void TWebSession::SetComparisonShown(bool shown)
{
    Guard([&] { session_.SetComparisonShown(shown); });
}

void TWebSession::FigureClicked(int x, int y)
{
    Guard([&] {
        // The page counts pixels from the square's corner, the area from the canvas's. With the
        // corner at (40, 20), a click at (10, 5) is looked up at (50, 25).
        const TRect square = FigureSquarePixels(canvas_);
        area_.Follow(area_.HitAt({square.left() + x, square.top() + y}, TPress::Primary));
    });
}

void TWebSession::SetLiveMode(bool on)
{
    Guard([&] { session_.SetLiveMode(on); });
}

bool TWebSession::FigurePressed(int x, int y)
{
    Guard([&] {
        const TRect square = FigureSquarePixels(canvas_);
        area_.Follow(area_.HitAt({square.left() + x, square.top() + y}, TPress::Primary));
    });
    // Asked after the guarded press, so it gives the session's state as the press left it, even
    // when the press failed.
    return session_.Moving();
}

void TWebSession::FigureDragged(int x, int y)
{
    Guard([&] {
        const TRect square = FigureSquarePixels(canvas_);
        area_.DragTo({square.left() + x, square.top() + y});
    });
}

void TWebSession::FigureReleased()
{
    Guard([&] { area_.Release(); });
}

bool TWebSession::FigureKey(int key, bool step)
{
    // Checked before the cast, so that no number outside the four keys reaches the area as a
    // TFigureKey.
    if (key < 0 || key > 3) return false;
    bool used = false;
    Guard([&] { used = area_.Key(static_cast<TFigureKey>(key), step); });
    return used;
}

std::string TWebSession::TakeWrittenLine()
{
    // The number is reset here together with the text, so WrittenLineNumber must be read before
    // this call; afterwards it gives -1.
    writtenLine_ = -1;
    return std::exchange(writtenText_, {});
}

void TWebSession::StageReached(TStage stage)
{
    // Stages other than these three leave the flag alone, so the row-limit line stays until a
    // reading goes through or the table is emptied.
    if (stage == TStage::RowLimit)
        rowLimit_ = true;
    else if (stage == TStage::Read || stage == TStage::Emptied)
        rowLimit_ = false;
}

void TWebSession::FigureChanged()
{
    // An empty svg_ is the sign for no figure, which TakeSvgChange relies on.
    if (!area_.ShowsFigure()) {
        svg_.clear();
        return;
    }
    // The transform is reset first, so that the square and the drawing are taken without one left
    // over from earlier drawing.
    canvas_.ResetTransform();
    svg_ = SvgOfFigure(canvas_.Drawing(), FigureSquarePixels(canvas_));
}

// ---- What the page shows

TWebSession::TRowChange TWebSession::TakeRowChange()
{
    // Past a third of 255 rows changed (a regrouping, another reading) the
    // page writes the texts into the rows it has, as they come.
    constexpr int kMostChanged = 170;
    std::vector<std::string> rows;
    for (int r = 1; r <= RowCount(); ++r) {
        std::string row;
        // The tab after each cell keeps neighbours apart: "1", "23" and "12", "3" would otherwise
        // join into the same row text.
        for (const std::string& cell : grid_.Row(r)) row += cell + '\t';
        rows.push_back(std::move(row));
    }
    TRowChange change;
    if (shownRows_) {
        change.Runs = EditRuns(*shownRows_, rows, kMostChanged);
        int changed = 0;
        // Rows taken out and rows put in both count. Two rows merged into one make 3; 100 rows
        // replaced by 100 others make 200, which is over the limit and sends the whole.
        for (const TEditRun& run : change.Runs) changed += run.Remove + run.Count;
        change.Whole = changed > kMostChanged;
        if (change.Whole) change.Runs.clear();
    }
    // Remembered even when the whole is sent. A change the page took but did not apply would make
    // the next runs refer to rows it does not show.
    shownRows_ = std::move(rows);
    return change;
}

TWebSession::TSvgChange TWebSession::TakeSvgChange()
{
    // Past a third of a figure of 255 dots the page parses the whole faster.
    constexpr int kMostChanged = 400;
    TSvgChange change;
    if (svg_.empty()) {
        // Forgetting the elements makes the next figure arrive as a whole, as the page then has no
        // children to patch.
        shownElements_.reset();
        return change;
    }
    std::vector<std::string> drawn = SvgElements(svg_);
    if (shownElements_) {
        change.Whole = false;
        change.Runs = SvgRuns(*shownElements_, drawn, kMostChanged);
    }
    shownElements_ = std::move(drawn);
    return change;
}

std::vector<std::string> TWebSession::TakeChanged(bool working)
{
    // The values follow the order of TShownTexts' fields. The first four are strings, so two
    // swapped ones would still compile.
    TShownTexts now{MissingLine(), FileTitle(), DocumentTitle(), FormatLabel(), CheckedItems(working), LiveMode()};
    const bool first = !shown_;
    std::vector<std::string> changed;
    // first is tested before shown_ is read, because on the first call shown_ holds nothing. The
    // same order guards the tests below.
    if (first || now.Missing != shown_->Missing) changed.push_back("missing");
    if (first || now.FileTitle != shown_->FileTitle || now.DocumentTitle != shown_->DocumentTitle)
        changed.push_back("titles");
    if (first || now.Format != shown_->Format) changed.push_back("format");
    if (first || now.Checked != shown_->Checked) changed.push_back("checks");
    if (first || now.Live != shown_->Live) changed.push_back("live");
    shown_ = std::move(now);
    return changed;
}

std::string TWebSession::MissingLine() const
{
    // The row limit takes precedence: while it is set, the report of skipped values is not shown.
    if (rowLimit_) return RowLimitText();
    return MissingReportText(session_.Report(), session_.ColumnHeading(), session_.Table().SampleColumn);
}

std::vector<std::string> TWebSession::WorkingLines() const
{
    // The leading :: is needed: inside the class the plain name finds this method, which takes no
    // arguments, instead of the free function.
    return ::WorkingLines(session_.Table(), session_.Report());
}

std::vector<int> TWebSession::QuartileRows() const { return WorkingRowsOf(session_.Table()).Quartiles; }

std::vector<int> TWebSession::PartRows() const
{
    const std::optional<TPartCount> part = session_.CountedPart();
    return part ? RowsInPart(session_.Table(), *part) : std::vector<int>{};
}

std::vector<int> TWebSession::WhiskerRows() const { return WorkingRowsOf(session_.Table()).WhiskerEnds; }

std::vector<std::string> TWebSession::TakeMessages() { return std::exchange(messages_, {}); }

// ---- Saves

bool TWebSession::CanSaveSamples() { return session_.MemoHasLines(); }

TQuestionText TWebSession::SaveQuestion()
{
    // The choice is kept in save_ as well as asked about, because SampleFile takes the bytes from
    // there.
    save_ = document_.SaveChoice(memo_);
    return save_.Question;
}

TWebFile TWebSession::SampleFile()
{
    SaveQuestion();  // what the save writes, and in which format
    // Asking again just above renews save_ from the present memo, so edits made since the page
    // showed the question are in the file.
    TWebFile file{sampleName_.empty() ? FileName(session_.FileTitle(), "txt") : sampleName_, "text/plain",
                  std::move(save_.Bytes)};
    document_.Saved(save_);
    return file;
}

TWebFile TWebSession::TableFile()
{
    std::vector<std::string> values, freqs;
    for (int r = 1; r <= RowCount(); ++r) {
        const std::vector<std::string> cells = RowTexts(r);
        // Cells 0 and 1 are the class value and the frequency; the ranks are left out of the table
        // file.
        values.push_back(cells[0]);
        freqs.push_back(cells[1]);
    }
    return TableFileOf(values, freqs);
}

TWebFile TWebSession::TableFileOf(const std::vector<std::string>& values, const std::vector<std::string>& freqs)
{
    grid_.Saved();
    std::string lines;
    // The shortest of the three decides: 5 values, 4 frequencies and 6 rows write 4 lines, and no
    // index runs past a list.
    const std::size_t rows = std::min({values.size(), freqs.size(), static_cast<std::size_t>(RowCount())});
    for (std::size_t r = 0; r < rows; ++r)
        lines += TableFileLine(Utf8ToCp932(values[r]), Utf8ToCp932(freqs[r])) + "\r\n";
    const std::string& title = session_.FileTitle();
    // The fallback name is needed here too: with the added word the title is no longer empty, so
    // FileName alone would give "_分布表.txt" instead of "tovari_分布表.txt".
    return {FileName((title.empty() ? std::string("tovari") : title) + kTableFileWord, "txt"), "text/plain", lines};
}

TWebFile TWebSession::SvgFile() const { return {FileName(session_.FileTitle(), "svg"), "image/svg+xml", svg_}; }

std::string TWebSession::FigureFileName(const std::string& extension) const
{
    return FileName(session_.FileTitle(), extension);
}
