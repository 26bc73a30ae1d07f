/*
 * Keeps a text control and the format its contents were decoded from in step. Fill sets the text,
 * the format and the damaged mark together; BytesToSave encodes the text, asking before it turns
 * to UTF-8 when something would be lost. Saved adopts the format that BytesToSave chose, so it
 * belongs after a BytesToSave that returned bytes. Edited and MayDiscard rest on the document's
 * modified flag, which Fill and Saved clear.
 */
#include "app/MemoFile.h"

#include "app/UiSeam.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Enough characters to recognise; the rest are summed up.
constexpr qsizetype kUnkeptShown = 20;

QString UnkeptList(const QString& unkept)
{
    QString shown;
    qsizetype count = 0;
    for (qsizetype i = 0; i < unkept.size(); ++count) {
        // Tested before a character is added: exactly 20 end without the ellipsis, a 21st brings
        // it.
        if (count == kUnkeptShown)
            return shown + QStringLiteral(" …");
        // A surrogate pair is copied whole and counts as one character, so three code units can
        // make a count of 2.
        const qsizetype length = unkept[i].isHighSurrogate() && i + 1 < unkept.size() ? 2 : 1;
        shown += (count ? QStringLiteral(" ") : QString()) + unkept.mid(i, length);
        i += length;
    }
    return shown;
}

TQuestion LossyQuestion(const TTextFormat& format, QString unkept, bool damaged)
{
    // The replacement characters of damaged bytes are told about as bytes.
    if (damaged)
        unkept.remove(QChar(QChar::ReplacementCharacter));
    QString text;
    if (!unkept.isEmpty())
        text += QStringLiteral("次の文字は %1 で保存できません: %2\n").arg(EncodingName(format), UnkeptList(unkept));
    if (damaged)
        text += QStringLiteral("ファイルを読んだとき文字にならなかったバイトは元に戻せません。\n");
    text += QStringLiteral("UTF-8 で保存しますか？");
    return {text, {QStringLiteral("UTF-8 で保存(&U)"), QStringLiteral("キャンセル")}, 0, 1};
}

}  // namespace

TMemoFile::TMemoFile(QPlainTextEdit* memo, QLabel* formatLabel) : memo_(memo), formatLabel_(formatLabel)
{
    ShowFormat();
}

void TMemoFile::Fill(const TDecodedText& decoded)
{
    memo_->setPlainText(decoded.Text);
    memo_->document()->setModified(false);
    format_ = decoded.Format;
    damaged_ = decoded.Damaged;
    ShowFormat();
}

void TMemoFile::Clear()
{
    Fill(TDecodedText{});
}

QString TMemoFile::Text() const
{
    // The raw text keeps no-break spaces, which toPlainText would turn into ordinary ones; its
    // separators become line feeds here.
    QString text = memo_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

bool TMemoFile::Edited() const
{
    // A memo emptied by the user does not count as edited, so MayDiscard lets it go without
    // asking.
    return memo_->document()->isModified() && !memo_->document()->isEmpty();
}

std::optional<std::string> TMemoFile::BytesToSave()
{
    const QString text = Text();
    TEncodedText encoded = EncodeText(text, format_);
    // Kept apart from format_, so a cancelled question leaves the memo's format and label as they
    // were.
    saving_ = format_;
    if (encoded.Unkept.isEmpty() && !damaged_)
        return std::move(encoded.Bytes);
    const TQuestion question = LossyQuestion(format_, encoded.Unkept, damaged_);
    if (UiSeam().Ask(question) != 0)
        return std::nullopt;
    // UTF-8 holds every character; a byte order mark only if the file had one.
    saving_ = {TEncoding::Utf8, format_.Bom, format_.LineBreak};
    return EncodeText(text, saving_).Bytes;
}

void TMemoFile::Saved()
{
    format_ = saving_;
    damaged_ = false;
    memo_->document()->setModified(false);
    ShowFormat();
}

bool TMemoFile::MayDiscard(const std::function<bool()>& save)
{
    if (!Edited())
        return true;
    const TQuestion question{QStringLiteral("データが変更されています。保存しますか？"),
                             {QStringLiteral("保存する(&S)"), QStringLiteral("保存しない(&N)"), QStringLiteral("キャンセル")},
                             0,
                             2};
    // Choosing to save lets the caller go on only if save() succeeds; Escape gives index 2 and
    // lands in the default.
    switch (UiSeam().Ask(question)) {
    case 0: return save();
    case 1: return true;
    default: return false;
    }
}

void TMemoFile::ShowFormat()
{
    formatLabel_->setText(FormatName(format_));
}
