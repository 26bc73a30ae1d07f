#pragma once
// The data memo as the text of a file: the format it was read in (shown
// beside the menus), whether the user edited it since it was last filled or
// saved, and what the sample save writes and asks first. The window's memo
// and the page's text area hold the text the user edits; this holds what a
// save needs besides it.
#include "io/TextCodec.h"
#include "session/SaveQuestions.h"

#include <string>

// What the sample save writes once the question, if any, is answered yes.
struct TSaveChoice {
    std::string Bytes;
    TTextFormat Format;      // the format of Bytes: the file's own, or UTF-8 when it could not keep the text
    TQuestionText Question;  // its Text is empty when the save asks nothing
    TFileCodes Codes;        // the text written and the CP932 codes of its own it was written in, if any
};

// Text typed or pasted into the memo as the memo takes it: each character
// the memo shows as a line break (U+2028, say) as LF.
std::string TypedMemoText(const std::string& typed);

class TMemoDocument {
public:
    // A file's text (or none: an empty memo of the program's own format, the
    // built-in data): returns the text the memo shows, each character it
    // shows as a line break as LF.
    std::string Fill(const TDecodedText& decoded);
    void Clear() { Fill(TDecodedText{}); }

    // Typed into since it was last filled or saved.
    void SetEdited(bool edited) { edited_ = edited; }
    bool Edited() const { return edited_; }
    // Typed data that New, Open or closing would lose.
    bool TypedData(bool memoEmpty) const { return edited_ && !memoEmpty; }

    const TTextFormat& Format() const { return format_; }
    // The format's name as shown beside the menus.
    std::string FormatLabel() const { return FormatName(format_); }

    // The save of the memo's text (`memoText`, LF line breaks): in its file's
    // format; when that format cannot keep every character, or the file had
    // bytes that were no characters, the user is asked to save as UTF-8
    // instead; when the file had characters that the memo shows as line
    // breaks (U+2028, say) and the memo was edited, the user is asked to save
    // them as line breaks. Unedited, the file's own text is written, those
    // characters included. A CP932 file's characters keep the codes of its
    // own they were written in (CarryOwnCodes), so that no question is asked
    // for them.
    TSaveChoice SaveChoice(const std::string& memoText) const;
    // The bytes of a save choice were written: its format becomes the memo's,
    // and its codes the file's.
    void Saved(const TSaveChoice& written);

private:
    TTextFormat format_ = kNativeTextFormat;
    bool damaged_ = false;
    bool edited_ = false;
    // The text of the file the memo was filled from, kept only while the
    // memo shows some of its characters as line breaks (MemoTextOf).
    std::string fileText_;
    // The text the memo was filled with or last saved as, with the codes of
    // its own it was written in, while it has any.
    TFileCodes fileCodes_;
};
