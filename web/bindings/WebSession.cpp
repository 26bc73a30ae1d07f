#include "WebSession.h"

#include "data/FileText.h"
#include "data/TableText.h"
#include "data/TypedNumber.h"
#include "runtime/Checked.h"
#include "data/WorkingText.h"
#include "figure/Figure.h"
#include "figure/FigureSquare.h"
#include "figure/SvgFigure.h"
#include "io/MemoText.h"
#include "io/TextCodec.h"
#include "runtime/Cp932.h"
#include "runtime/Format.h"
#include "runtime/TovariError.h"
#include "session/BuiltInData.h"
#include "session/FigureWords.h"
#include "session/ReportText.h"
#include "session/SaveQuestions.h"
#include "session/WindowTexts.h"

#include <algorithm>
#include <utility>

namespace {

// The figure area of the desktop window as laid out (unscaled): the figure
// is drawn there and its outputs take the 600 x 600 square of it.
constexpr TSize kFigureArea{595, 615};

// A download's name: the file title, or the program's name before any file.
// What the table file's name adds to the file title.
const std::string kTableFileWord = "_分布表";

std::string FileName(const std::string& title, const std::string& extension)
{
    return (title.empty() ? std::string("tovari") : title) + "." + extension;
}

}  // namespace

TWebSession::TWebSession() : session_([this] { return memo_; }), canvas_(kFigureArea)
{
    session_.AddListener(*this);
    session_.SetMessageSink([this](const std::string& text) { messages_.push_back(text); });
    canvas_.Clear();
}

TWebSession::~TWebSession() { session_.RemoveListener(*this); }

void GuardInto(std::vector<std::string>& messages, const std::function<void()>& command)
{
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
    memo_ = LfLineBreaks(text);
    if (typed) edited_ = true;
    session_.MemoChanged();
}

void TWebSession::StartUp()
{
    memo_ = BuiltInSampleText();
    session_.MemoChanged();
    Guard([this] { session_.StartUp(); });
}

void TWebSession::New()
{
    Guard([this] {
        memo_.clear();
        edited_ = false;
        format_ = kNativeTextFormat;
        damaged_ = false;
        fileCodes_ = {};
        // The memo holds other data from here on: not to be saved over the file opened.
        sampleName_.clear();
        fileText_.clear();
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
        const TMemoText memoText = MemoTextOf(decoded.Text);
        fileText_ = memoText.Broken.empty() ? std::string() : decoded.Text;
        memo_ = memoText.Text;
        edited_ = false;
        format_ = decoded.Format;
        damaged_ = decoded.Damaged;
        fileCodes_ = decoded.OwnCodes.empty() ? TFileCodes{} : TFileCodes{decoded.Text, decoded.OwnCodes};
        sampleName_ = fileName;
        session_.Opened();
        opened = true;
    });
    return opened;
}

std::string TWebSession::DocumentTitle() const
{
    const std::string program = WindowText("FormMain");
    return session_.FileTitle().empty() ? program : session_.FileTitle() + " - " + program;
}

std::string TWebSession::PrintDocumentName() const
{
    return ::PrintDocumentName(session_.FileTitle(), session_.Table(), session_.ComparisonShown());
}

std::string TWebSession::FormatLabel() const { return FormatName(format_); }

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
    offeredNames_.clear();
    Guard([&] {
        const TColumnOffer offer = session_.OfferColumns();
        count = offer.Count;
        for (std::size_t i = 0; i < offer.Names.size(); ++i) {
            const std::string number = std::to_string(i + 1);
            offeredNames_.push_back(offer.Names[i].empty() ? number : number + " " + offer.Names[i]);
        }
    });
    return count;
}

bool TWebSession::ChooseTypedColumn(const std::string& typed)
{
    bool taken = false;
    Guard([&] {
        const std::uint8_t column = SampleColumnOfTyped(typed);
        taken = true;
        session_.ChooseColumn(column);
    });
    return taken;
}

void TWebSession::ChooseColumn(int column)
{
    Guard([&] { session_.ChooseColumn(RangeChecked<std::uint8_t>(column)); });
}

int TWebSession::KeptColumn(const std::string& typed, int count)
{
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
    Guard([&] {
        if (method < 1 || method > 6) throw TovariError::RangeCheck();
        session_.ChooseMethod(static_cast<std::uint8_t>(method));
    });
}

bool TWebSession::SetClasses(const std::string& width, const std::string& base)
{
    bool converted = false;
    Guard([&] {
        // Both texts are converted before either is stored.
        const double w = NumberOfTyped(width);
        const double b = NumberOfTyped(base);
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
        if (!session_.RangeChangeable()) return;
        texts = {FloatToStr(session_.Table().PlotFrom), FloatToStr(session_.Table().PlotTo)};
    });
    return texts;
}

bool TWebSession::SetRange(const std::string& from, const std::string& to)
{
    bool taken = false;
    Guard([&] {
        const double f = NumberOfTyped(from);
        const double t = NumberOfTyped(to);
        if (!session_.SetRange(f, t)) return;
        taken = true;
        session_.DrawFigure();
    });
    return taken;
}

void TWebSession::SetOutliersOnFence(bool on)
{
    Guard([&] { session_.SetOutliersOnFence(on); });
}

void TWebSession::SetComparisonShown(bool shown)
{
    Guard([&] { session_.SetComparisonShown(shown); });
}

void TWebSession::FigureClicked(int x, int y)
{
    Guard([&] {
        const TRect square = FigureSquarePixels(canvas_);
        const std::uint8_t column =
            session_.ComparisonShown() ? ColumnAtPixel(boxes_, square.left() + x, square.top() + y) : 0;
        if (column != 0)
            session_.ChooseColumn(column);
        else
            session_.ToggleOrientation();
    });
}

void TWebSession::StageReached(TStage stage)
{
    switch (stage) {
    case TStage::Read: tableStage_ = 2; ++tableVersion_; rowLimit_ = false; ClearFigure(); break;
    case TStage::Table: tableStage_ = 3; ++tableVersion_; break;
    case TStage::Emptied: tableStage_ = 3; ++tableVersion_; rowLimit_ = false; ClearFigure(); break;
    case TStage::RowLimit: rowLimit_ = true; break;
    case TStage::FigureCleared: ClearFigure(); break;
    case TStage::Figure: DrawFigure(); break;
    case TStage::Comparison:
        if (!session_.ComparisonShown()) boxes_.clear();
        break;
    default: break;
    }
}

void TWebSession::DrawFigure()
{
    if (session_.ComparisonShown()) {
        boxes_.clear();
        boxes_ = DrawComparisonOn(canvas_, session_.CompareColumns(), session_.Table());
    } else if (DrawFigureOn(canvas_, session_.Table())) {
        describe_ = true;
        described_ = session_.Table();
    } else {
        return;
    }
    canvas_.ResetTransform();
    svg_ = SvgOfFigure(canvas_.Drawing(), FigureSquarePixels(canvas_));
}

void TWebSession::ClearFigure()
{
    canvas_.Clear();
    describe_ = false;
    svg_.clear();
}

// ---- What the page shows

std::vector<std::string> GridRowTexts(const TTableState& table, int row, int stage)
{
    if (row < 1 || row > table.RowCount) return {};
    const TRowTexts texts = RowTexts(table.Rows[static_cast<std::size_t>(row)], table.Total, stage);
    return {Cp932ToUtf8(texts.Value), Cp932ToUtf8(texts.Freq), Cp932ToUtf8(texts.Ranks)};
}

std::vector<std::string> TWebSession::RowTexts(int row) const { return GridRowTexts(session_.Table(), row, tableStage_); }

std::string TWebSession::MissingLine() const
{
    if (rowLimit_) return RowLimitText();
    return MissingReportText(session_.Report(), session_.ColumnHeading(), session_.Table().SampleColumn);
}

std::string TWebSession::FigureDescription() const
{
    return describe_ ? ::FigureDescription(described_) : NoFigureDescription();
}

std::string TWebSession::PrintHeading() const { return FigureHeading(session_.FileTitle(), session_.Table()); }

std::vector<std::string> TWebSession::WorkingLines() const
{
    return ::WorkingLines(session_.Table(), session_.Report());
}

std::vector<int> TWebSession::QuartileRows() const { return WorkingRowsOf(session_.Table()).Quartiles; }

std::vector<int> TWebSession::WhiskerRows() const { return WorkingRowsOf(session_.Table()).WhiskerEnds; }

std::vector<std::string> TWebSession::TakeMessages() { return std::exchange(messages_, {}); }

// ---- Saves

bool TWebSession::CanSaveSamples() { return session_.Memo().HasLines(); }

TQuestionText TWebSession::SaveQuestion()
{
    // Unedited, the memo shows the file's text; the file's own text also
    // keeps the characters the memo shows as line breaks.
    const bool fileTextKept = !fileText_.empty();
    const std::string text = fileTextKept && !edited_ ? fileText_ : memo_;
    const std::string broken = fileTextKept && edited_ ? MemoTextOf(fileText_).Broken : std::string();
    const TEncodedText encoded = EncodeText(text, format_, fileCodes_);
    saveText_ = text;
    saving_ = NeedsUtf8(encoded.Unkept, damaged_) ? TTextFormat{TEncoding::Utf8, format_.Bom, format_.LineBreak} : format_;
    if (encoded.Unkept.empty() && !damaged_ && broken.empty()) return {};
    return LossySaveQuestion(format_, encoded.Unkept, damaged_, broken);
}

TWebFile TWebSession::SampleFile()
{
    SaveQuestion();  // what the save writes, and in which format
    TEncodedText encoded = EncodeText(saveText_, saving_, fileCodes_);
    TWebFile file{sampleName_.empty() ? FileName(session_.FileTitle(), "txt") : sampleName_, "text/plain",
                  std::move(encoded.Bytes)};
    // What the file holds from here on.
    fileCodes_ = encoded.OwnCodes.empty() ? TFileCodes{} : TFileCodes{LfLineBreaks(saveText_), std::move(encoded.OwnCodes)};
    // An edited memo's text was written: from here on the file's text is the memo's.
    if (edited_) fileText_.clear();
    format_ = saving_;
    damaged_ = false;
    edited_ = false;
    return file;
}

TWebFile TWebSession::TableFile() const
{
    std::vector<std::string> values, freqs;
    for (int r = 1; r <= RowCount(); ++r) {
        const std::vector<std::string> cells = RowTexts(r);
        values.push_back(cells[0]);
        freqs.push_back(cells[1]);
    }
    return TableFileOf(values, freqs);
}

TWebFile TWebSession::TableFileOf(const std::vector<std::string>& values, const std::vector<std::string>& freqs) const
{
    std::string lines;
    const std::size_t rows = std::min({values.size(), freqs.size(), static_cast<std::size_t>(RowCount())});
    for (std::size_t r = 0; r < rows; ++r) lines += TableFileLine(Utf8ToCp932(values[r]), Utf8ToCp932(freqs[r])) + "\r\n";
    const std::string& title = session_.FileTitle();
    return {FileName((title.empty() ? std::string("tovari") : title) + kTableFileWord, "txt"), "text/plain", lines};
}

TWebFile TWebSession::SvgFile() const { return {FileName(session_.FileTitle(), "svg"), "image/svg+xml", svg_}; }

std::string TWebSession::FigureFileName(const std::string& extension) const
{
    return FileName(session_.FileTitle(), extension);
}
