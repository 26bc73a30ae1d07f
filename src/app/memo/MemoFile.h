#pragma once
// The data memo as the text of a file. It knows the format the text was read
// in (shown beside the menus), whether the user edited it since it was last
// filled or saved, and asks before a save would lose characters.
#include "app/memo/MemoRows.h"
#include "io/TextCodec.h"

#include <QTimer>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class TMemoEdit;

class TMemoFile {
public:
    TMemoFile(TMemoEdit* memo, QLabel* formatLabel);
    // The memo may outlive this owner of its text by a moment.
    ~TMemoFile();
    TMemoFile(const TMemoFile&) = delete;
    TMemoFile& operator=(const TMemoFile&) = delete;

    // The memo takes the text of a file (or of none: the built-in data). A
    // long text shows its beginning at once and the rest a part at a time
    // from the event loop, so the window never freezes; until the rest is in,
    // the memo takes no typing, and Text() already gives all of it. A very
    // long line is shown in rows (TMemoRows); while it is, the memo keeps no
    // undo steps, since an undone edit would bring a row break back as a line
    // break.
    void Fill(const TDecodedText& decoded);
    bool Loading() const { return loadedTo_ < pending_.size(); }
    // An empty memo of the program's own format (New).
    void Clear();

    // The memo's text, every line break as LF.
    QString Text() const;
    // The text between two positions of the memo's document.
    QString TextBetween(qsizetype from, qsizetype to) const;
    // Typed into since it was last filled or saved, and not empty.
    bool Edited() const;

    // The bytes the sample save writes: the text in its file's format. When
    // that format cannot keep every character, or the file had bytes that
    // were no characters, the user is asked to save as UTF-8 instead; when
    // the file had characters that the memo shows as line breaks (U+2028,
    // say) and the memo was edited, the user is asked to save them as line
    // breaks; nothing when the user cancels. Unedited, the file's own text
    // is written, those characters included.
    std::optional<std::string> BytesToSave();
    // The bytes from BytesToSave are written: their format becomes the memo's.
    void Saved();


private:
    void ShowFormat();
    // The memo's text is still the text it was filled with or last saved.
    bool Unedited() const;
    void LoadMore();
    void StopLoading();
    // The memo's text as shown, the part still to come included.
    QString Shown() const;
    void InsertOwnText(const std::function<void()>& insert);

    TMemoEdit* memo_;
    QLabel* formatLabel_;
    TTextFormat format_ = kNativeTextFormat;
    bool damaged_ = false;
    // The text the memo was filled with or last saved as, with the codes of
    // its own it was written in, while it has any.
    TFileCodes fileCodes_;
    TTextFormat saving_ = kNativeTextFormat;
    TOwnCodes savingCodes_;
    std::string savingText_;
    // The text of the file the memo was filled from, kept only while the
    // memo shows some of its characters as line breaks (MemoTextOf).
    std::string fileText_;
    TMemoRows rows_;
    QMetaObject::Connection rowsFollowEdits_;
    // Changes to the memo's text that are the program's own, not typing.
    bool ownChange_ = false;
    // The shown text of a long file that the memo does not hold yet, from loadedTo_.
    QString pending_;
    qsizetype loadedTo_ = 0;
    QTimer loadTimer_;
};
