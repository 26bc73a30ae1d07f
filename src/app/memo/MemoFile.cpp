/*
 * Fills the memo from decoded text, keeps the row breaks and the edited state in step with the
 * widget, and gives the data's text back for copying and saving. Fill shows the first piece and
 * leaves the rest in pending_, which LoadMore appends from a zero-delay timer until StopLoading
 * gives back typing and undo. The row breaks are positions in the whole shown text, so a reader
 * first joins the document and the part still to come. A save takes two calls: BytesToSave hands
 * out the bytes, then Saved takes over their format.
 */
#include "app/memo/MemoFile.h"

#include "app/dialogs/UiSeam.h"
#include "app/files/AskedQuestion.h"
#include "app/memo/MemoEdit.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A part of a long file goes into the memo per turn of the event loop: as
// many pieces of about kPieceChars characters as fit in kTurnBudgetMs. Each
// piece ends at a line or row break, so no line is laid out twice.
constexpr qsizetype kPieceChars = 64 * 1024;
constexpr qint64 kTurnBudgetMs = 20;

// The end lies past `from` while text is left, so loading always advances. With a break at 65,600,
// a long text's first piece ends at 65,601 and takes the break with it.
qsizetype PieceEnd(const QString& text, qsizetype from)
{
    if (text.size() - from <= kPieceChars) return text.size();
    const qsizetype lineEnd = text.indexOf(u'\n', from + kPieceChars);
    return lineEnd < 0 ? text.size() : lineEnd + 1;
}

}  // namespace

TMemoFile::TMemoFile(TMemoEdit* memo, QLabel* formatLabel) : memo_(memo), formatLabel_(formatLabel)
{
    loadTimer_.setSingleShot(true);
    QObject::connect(&loadTimer_, &QTimer::timeout, memo_, [this] { LoadMore(); });
    QTextDocument* document = memo_->document();
    const std::function<bool(qsizetype)> isBreakAt = [document](qsizetype at) {
        return document->characterAt(int(at)) == QChar::ParagraphSeparator;
    };
    rowsFollowEdits_ = QObject::connect(document, &QTextDocument::contentsChange, memo_,
                                        [this, isBreakAt](int at, int removed, int added) {
                                            // Show has already placed the breaks for the whole
                                            // text, so following the program's own insertions
                                            // would shift or drop them.
                                            if (ownChange_) return;
                                            // What the user typed is new text throughout, even
                                            // where it replaced as many characters as it brought.
                                            const std::function<bool(qsizetype)> typed;
                                            rows_.Changed(at, removed, added, memo_->Typing() ? typed : isBreakAt);
                                        });
    editedFollows_ = QObject::connect(document, &QTextDocument::modificationChanged, memo_,
                                      [this](bool modified) { document_.SetEdited(modified); });
    memo_->SetTextBetween([this](int from, int to) { return TextBetween(from, to); });
    ShowFormat();
}

TMemoFile::~TMemoFile()
{
    // Both handlers hold `this` but are tied to the memo's lifetime, so they would run on a
    // destroyed object if the memo outlived it.
    QObject::disconnect(rowsFollowEdits_);
    QObject::disconnect(editedFollows_);
    memo_->SetTextBetween(nullptr);
}

void TMemoFile::InsertOwnText(const std::function<void()>& insert)
{
    ownChange_ = true;
    insert();
    ownChange_ = false;
}

void TMemoFile::Fill(const TDecodedText& decoded)
{
    // Ends an earlier load first, so that its timer cannot append old text to the new.
    StopLoading();
    const QString shown = rows_.Show(QString::fromStdString(document_.Fill(decoded)));
    const qsizetype firstEnd = PieceEnd(shown, 0);
    InsertOwnText([&] { memo_->setPlainText(firstEnd == shown.size() ? shown : shown.left(firstEnd)); });
    memo_->document()->setModified(false);
    memo_->document()->setUndoRedoEnabled(rows_.None());
    ShowFormat();
    if (firstEnd < shown.size()) {
        pending_ = shown;
        loadedTo_ = firstEnd;
        // The parts come in without undo steps of their own and untouched by typing.
        memo_->document()->setUndoRedoEnabled(false);
        memo_->setReadOnly(true);
        loadTimer_.start(0);
    }
}

void TMemoFile::LoadMore()
{
    QElapsedTimer turn;
    turn.start();
    QTextCursor end(memo_->document());
    end.movePosition(QTextCursor::End);
    while (Loading() && turn.elapsed() < kTurnBudgetMs) {
        const qsizetype pieceEnd = PieceEnd(pending_, loadedTo_);
        InsertOwnText([&] { end.insertText(pending_.mid(loadedTo_, pieceEnd - loadedTo_)); });
        loadedTo_ = pieceEnd;
    }
    if (Loading())
        loadTimer_.start(0);
    else
        StopLoading();
}

void TMemoFile::StopLoading()
{
    loadTimer_.stop();
    // Fill calls this with nothing pending too; the memo's state is then left alone.
    if (pending_.isEmpty()) return;
    pending_.clear();
    loadedTo_ = 0;
    // The inserted parts marked the document as modified, which would count as the user's edit.
    memo_->document()->setModified(false);
    memo_->document()->setUndoRedoEnabled(rows_.None());
    memo_->setReadOnly(false);
}

void TMemoFile::Clear() { Fill(TDecodedText{}); }

QString TMemoFile::Shown() const
{
    QString shown = memo_->document()->toRawText();
    // The loaded part has paragraph separators and the pending part LF; TextOf turns both into LF.
    if (Loading()) shown += QStringView(pending_).mid(loadedTo_);
    return shown;
}

QString TMemoFile::Text() const
{
    const QString shown = Shown();
    return rows_.TextOf(shown, 0, shown.size());
}

QString TMemoFile::TextBetween(qsizetype from, qsizetype to) const { return rows_.TextOf(Shown(), from, to); }

bool TMemoFile::WriteLine(std::size_t line, const QString& text)
{
    // With rows shown, a block may be part of a line, so block numbers would no longer be line
    // numbers.
    if (Loading() || !rows_.None()) return false;
    const QTextBlock block = memo_->document()->findBlockByNumber(static_cast<int>(line));
    if (!block.isValid()) return false;
    QTextCursor cursor(block);
    // The selection stops before the block's separator, so the line break survives the
    // replacement.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    return true;
}

// Loading is ruled out because the arriving parts set the modified state themselves.
bool TMemoFile::Edited() const { return !Loading() && document_.TypedData(memo_->document()->isEmpty()); }

std::optional<std::string> TMemoFile::BytesToSave()
{
    TSaveChoice choice = document_.SaveChoice(Text().toStdString());
    // Answer 0 goes on with the save; any other cancels it and leaves saving_ as it was.
    if (!choice.Question.Text.empty() && UiSeam().Ask(AskedQuestion(choice.Question)) != 0) return std::nullopt;
    // The bytes go to the file; the rest is what the memo holds once they are written.
    saving_ = std::move(choice);
    // Moves out the bytes alone; Saved still needs the other fields.
    return std::move(saving_.Bytes);
}

void TMemoFile::Saved()
{
    document_.Saved(saving_);
    memo_->document()->setModified(false);
    ShowFormat();
}

void TMemoFile::ShowFormat() { formatLabel_->setText(QString::fromStdString(document_.FormatLabel())); }
