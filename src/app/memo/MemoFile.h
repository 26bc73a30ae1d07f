#pragma once
// The data memo as the text of a file: the memo widget shows the text of the
// core's memo document (present/MemoDocument), which knows its format (shown
// beside the menus), whether the user edited it since it was last filled or
// saved, and what a save writes and asks first.
#include "app/memo/MemoRows.h"
#include "io/TextCodec.h"
#include "present/MemoDocument.h"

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
    // Writes line `line` (0-based) anew, as typing would: one step of the
    // memo's undo, and typed data. Not while a long file is still coming in
    // or a long line is shown in rows; false then.
    bool WriteLine(std::size_t line, const QString& text);
    // Typed into since it was last filled or saved, and not empty.
    bool Edited() const;

    // The bytes the sample save writes (TMemoDocument::SaveChoice), after
    // its question if it asks one; nothing when the user cancels.
    std::optional<std::string> BytesToSave();
    // The bytes from BytesToSave are written: their format becomes the memo's.
    void Saved();

private:
    void ShowFormat();
    void LoadMore();
    void StopLoading();
    // The memo's text as shown, the part still to come included.
    QString Shown() const;
    void InsertOwnText(const std::function<void()>& insert);

    TMemoEdit* memo_;
    QLabel* formatLabel_;
    TMemoDocument document_;
    TSaveChoice saving_;  // what the sample save writes, until it is written
    TMemoRows rows_;
    QMetaObject::Connection rowsFollowEdits_;
    QMetaObject::Connection editedFollows_;  // the document's edited state follows the memo's
    // Changes to the memo's text that are the program's own, not typing.
    bool ownChange_ = false;
    // The shown text of a long file that the memo does not hold yet, from loadedTo_.
    QString pending_;
    qsizetype loadedTo_ = 0;
    QTimer loadTimer_;
};
