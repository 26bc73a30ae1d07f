#include "present/MemoDocument.h"

#include "io/MemoText.h"

std::string TypedMemoText(const std::string& typed) { return MemoTextOf(typed).Text; }

std::string TMemoDocument::Fill(const TDecodedText& decoded)
{
    TMemoText memoText = MemoTextOf(decoded.Text);
    fileText_ = memoText.Broken.empty() ? std::string() : decoded.Text;
    format_ = decoded.Format;
    damaged_ = decoded.Damaged;
    fileCodes_ = decoded.OwnCodes.empty() ? TFileCodes{} : TFileCodes{decoded.Text, decoded.OwnCodes};
    edited_ = false;
    return std::move(memoText.Text);
}

TSaveChoice TMemoDocument::SaveChoice(const std::string& memoText) const
{
    // Unedited, the memo shows the file's text; the file's own text also
    // keeps the characters the memo shows as line breaks.
    const bool fileTextKept = !fileText_.empty();
    const std::string& text = fileTextKept && !edited_ ? fileText_ : memoText;
    const std::string broken = fileTextKept && edited_ ? MemoTextOf(fileText_).Broken : std::string();
    TEncodedText encoded = EncodeText(text, format_, fileCodes_);
    TSaveChoice choice{std::move(encoded.Bytes), format_, {}, {}};
    if (!encoded.OwnCodes.empty()) choice.Codes = {LfLineBreaks(text), std::move(encoded.OwnCodes)};
    if (encoded.Unkept.empty() && !damaged_ && broken.empty()) return choice;
    choice.Question = LossySaveQuestion(format_, encoded.Unkept, damaged_, broken);
    if (NeedsUtf8(encoded.Unkept, damaged_)) {
        // UTF-8 holds every character; a byte order mark only if the file had one.
        choice.Format = {TEncoding::Utf8, format_.Bom, format_.LineBreak};
        choice.Bytes = EncodeText(text, choice.Format).Bytes;
        choice.Codes = {};
    }
    return choice;
}

void TMemoDocument::Saved(const TSaveChoice& written)
{
    // An edited memo's text was written: from here on the file's text is the memo's.
    if (edited_) fileText_.clear();
    format_ = written.Format;
    fileCodes_ = written.Codes;
    damaged_ = false;
    edited_ = false;
}
