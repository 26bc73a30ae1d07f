#pragma once
// The session as the page drives it: the page forwards the user's commands
// and shows what this answers. Every text is the core's (UTF-8); every
// error of a command, and every message of the session, becomes a message
// for the page's message box. Plain C++: Bindings.cpp gives it to the page
// through embind, and a native build could drive it the same way.
#include "figure/SvgPatch.h"
#include "figure/VectorCanvas.h"
#include "present/FigureArea.h"
#include "present/GridModel.h"
#include "present/MemoDocument.h"
#include "session/SaveQuestions.h"
#include "session/Session.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Runs a command; its error, if any, becomes the message its box shows.
void GuardInto(std::vector<std::string>& messages, const std::function<void()>& command);

// A download: the proposed file name, its type and its bytes.
struct TWebFile {
    std::string Name;
    std::string Type;
    std::string Bytes;
};

class TWebSession : private TSessionListener {
public:
    TWebSession();
    ~TWebSession() override;

    // ---- The memo
    // The text the memo shows (UTF-8, LF). `typed`: the user changed it.
    void SetMemoText(const std::string& text, bool typed);
    const std::string& MemoText() const { return memo_; }
    // The built-in data, then the first reading (the desktop's start-up step).
    void StartUp();
    // Whether typed data would be lost by New or Open: ask ReplaceQuestion first.
    bool MemoEdited() const { return document_.TypedData(memo_.empty()); }
    void New();
    // A file's bytes: decoded, shown in the memo (MemoText), its format and
    // title taken; the data kind is asked next. False when the file was
    // refused (too large, no text): a message says why, nothing changed.
    bool Open(const std::string& fileName, const std::string& bytes);
    std::string FormatLabel() const { return document_.FormatLabel(); }
    std::string FileTitle() const { return session_.FileTitle(); }
    // The page's title: the file title before the program's name, once there is one.
    std::string DocumentTitle() const;
    // The name the print proposes for its PDF, as the desktop's print does.
    std::string PrintDocumentName() const { return area_.PrintDocumentName(); }

    // ---- The data kind
    // Whether the memo's first line is read as a heading line (the check
    // box 「1行目は見出し」): detection's answer until the user's word.
    bool HeadingLine();
    void SetHeadingLine(bool heading);
    void ChooseTable();
    // The columns offered: the spin edit's maximum and the names as the
    // column-name row lists them ("1 国語", or "1" without a name); none
    // without a heading line.
    int OfferedColumnCount();
    std::vector<std::string> OfferedColumnNames() const { return offeredNames_; }
    // 実行 with the column as typed in the spin edit (TypedNumber.h): 0 reads
    // the memo as a distribution table; a value outside 0 to 255 is refused
    // with the range-check error before anything is read. True when taken
    // (the panel closes), false when refused (it stays open).
    bool ChooseTypedColumn(const std::string& typed);
    void ChooseColumn(int column);
    // The column the spin edit shows once the columns offered changed to
    // `count`: the one typed while it still is one (at least 1, as a spin
    // edit holds a value it is given), else 1.
    static int KeptColumn(const std::string& typed, int count);

    // ---- Table and figure
    void ToggleOrder();
    void ChooseMethod(int method);
    int Method() const { return session_.Table().Method; }
    // The class panel's two texts as typed; false when one is no number.
    bool SetClasses(const std::string& width, const std::string& base);
    void ToggleOrientation();
    void ToggleWhiskers();
    // The drawn range's two texts for the range panel; empty when the table
    // does not let it be changed (a message says why).
    std::vector<std::string> RangeTexts();
    // True when the range was taken and the figure drawn with it.
    bool SetRange(const std::string& from, const std::string& to);
    // 境界上の値を外れ値にする: a value exactly on a fence is an outlier.
    void SetOutliersOnFence(bool on);
    bool OutliersOnFence() const { return session_.Table().OutliersOnFence; }
    void SetComparisonShown(bool shown);
    bool ComparisonShown() const { return session_.ComparisonShown(); }
    // The menu items that carry their check now (session/Menus); `working`:
    // the page shows the working.
    std::vector<std::string> CheckedItems(bool working) const;
    // Which of the texts shown beside the grid and the figure differ from
    // what the last call found, by name: "missing" (MissingLine), "titles"
    // (FileTitle, DocumentTitle), "format" (FormatLabel), "checks"
    // (CheckedItems), "live" (LiveMode). The first call names them all, so
    // that the page reads again only what a command changed.
    std::vector<std::string> TakeChanged(bool working);
    // A click at a pixel of the figure's 600 x 600 square: in the comparison
    // the column whose box holds it is read; else the orientation turns.
    void FigureClicked(int x, int y);

    // ---- 動かして調べる: the data explored by moving them (off at start)
    void SetLiveMode(bool on);
    bool LiveMode() const { return session_.LiveMode(); }
    // A press at a pixel of the square: a dot starts to move (true), or the
    // part of the box plot there is counted (false).
    bool FigurePressed(int x, int y);
    // The moved dot follows the pointer; letting go writes the memo's line.
    void FigureDragged(int x, int y);
    void FigureReleased();
    // The figure's keys: 0 the next dot, 1 the previous one (with `step`:
    // move it), 2 write, 3 take back. False when the key is not the figure's.
    bool FigureKey(int key, bool step);
    // What a screen reader says of the mode now (TFigureArea::LiveAnnouncement).
    std::string LiveAnnouncement() const { return area_.LiveAnnouncement(); }
    // The memo's line written by the last let go, once: its 0-based number
    // (-1 for none) and its text, for the page's text area to take with undo.
    int WrittenLineNumber() const { return writtenLine_; }
    std::string TakeWrittenLine();

    // ---- What the page shows
    int RowCount() const { return session_.Table().RowCount; }
    const TTableState& Table() const { return session_.Table(); }
    const TSession& Session() const { return session_; }
    // A listener of the session beside the page's own views (the practice).
    void AddListener(TSessionListener& listener) { session_.AddListener(listener); }
    void RemoveListener(TSessionListener& listener) { session_.RemoveListener(listener); }
    // Counts the times the grid's rows were written (a reading, a sorted
    // table, emptying): a view writes its grid again only when it changed,
    // so that edits of the cells last until then, as in the desktop's grid.
    int TableVersion() const { return grid_.Version(); }
    // Row r (1 to RowCount) of the grid: the class value, the frequency, the ranks.
    std::vector<std::string> RowTexts(int row) const { return grid_.Row(row); }
    // How the grid's rows changed since the page last took them, as runs of
    // rows to take out and put in (a value moved onto its neighbour merges
    // two rows and leaves the rest where they are); none the first time or
    // when most rows changed, when the page writes the texts into the rows
    // it has, as they come (`Whole`).
    struct TRowChange {
        bool Whole = true;
        std::vector<TEditRun> Runs;
    };
    TRowChange TakeRowChange();
    // The user typed into the grid's cell (column 0 to 2, row 1 to
    // RowCount); whether the table was edited by hand since it was written
    // or saved (typed data, as the memo's).
    void CellEdited(int col, int row) { grid_.CellEdited(col, row); }
    bool TableEdited() const { return grid_.Edited(); }
    // Counts the figure area's drawings and clearings: Svg and
    // FigureDescription change only with it.
    int FigureVersion() const { return area_.Version(); }
    // The line under the table: what the last reading skipped, read as
    // seconds or left unread, or that it stopped at the 255-row limit.
    std::string MissingLine() const;
    // The figure's square as SVG; empty while the area shows no figure.
    const std::string& Svg() const { return svg_; }
    // What changed in the figure since the page last took it: `Whole` when
    // the page is to show Svg() as a whole (its first figure, or none now),
    // else the runs of its <svg> element's children to take out and put in
    // (a drag's step changes a few dozen of some 1300).
    struct TSvgChange {
        bool Whole = true;
        std::vector<TSvgRun> Runs;
    };
    TSvgChange TakeSvgChange();
    std::string FigureDescription() const { return area_.Description(); }
    std::string PrintHeading() const { return area_.PrintHeading(); }
    std::vector<std::string> WorkingLines() const;
    std::vector<int> QuartileRows() const;
    // The rows of the part of the box plot counted on the figure.
    std::vector<int> PartRows() const;
    std::vector<int> WhiskerRows() const;
    // The messages since the last call, each as its box shows it.
    std::vector<std::string> TakeMessages();

    // ---- Saves
    // Whether the memo holds anything to save.
    bool CanSaveSamples();
    // The question before the samples are saved (its Text empty when there
    // is none); SampleFile, unless the question was answered no, writes the
    // memo as it is then, under the name of the file opened (extension and
    // all), as the desktop's dialog proposes it, else the file title's.
    TQuestionText SaveQuestion();
    TWebFile SampleFile();
    // The table file: the grid's cells as the table save writes them (CP932,
    // CR LF), from the table as the core has it, or from the cells of rows
    // 1 to RowCount as the grid shows them (UTF-8, edits and all); the grid
    // counts as saved. Named "<title>_分布表.txt", so that it never replaces
    // the samples' file in a folder of downloads.
    TWebFile TableFile();
    TWebFile TableFileOf(const std::vector<std::string>& values, const std::vector<std::string>& freqs);
    // The figure save as SVG: the square as the desktop's figure save writes it.
    TWebFile SvgFile() const;
    std::string FigureFileName(const std::string& extension) const;

private:
    // What TakeChanged found last; empty before its first call.
    struct TShownTexts {
        std::string Missing, FileTitle, DocumentTitle, Format;
        std::vector<std::string> Checked;
        bool Live = false;
    };
    std::optional<TShownTexts> shown_;
    void StageReached(TStage stage) override;
    void Guard(const std::function<void()>& command);
    void FigureChanged();

    std::string memo_;
    int writtenLine_ = -1;
    std::string writtenText_;
    TMemoDocument document_;
    TSaveChoice save_;
    TSession session_;
    TGridModel grid_;
    bool rowLimit_ = false;  // the last reading stopped at the row limit
    std::vector<std::string> offeredNames_;
    TVectorCanvas canvas_;
    TFigureArea area_;
    std::string svg_;
    // The elements of the figure the page showed when it last took a change.
    std::optional<std::vector<std::string>> shownElements_;
    // The rows the page showed when it last took a change, each one text.
    std::optional<std::vector<std::string>> shownRows_;
    std::vector<std::string> messages_;
    std::string sampleName_;  // the name of the file opened, which the sample save proposes
};
