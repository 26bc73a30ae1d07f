#pragma once
// One session of the program: the data memo's text as the program reads it,
// the distribution table with its summary, and every setting that decides
// what the table and the figure show. Each command changes some of this
// state and enters the reading chain (Chain.h) at the step the change
// needs; the session tells its listeners which stage it reached, and they
// show it. Plain C++: the desktop window, the web page and the tests drive
// the same session, and nothing here knows a widget.
#include "data/BoxParts.h"
#include "data/ColumnReading.h"
#include "data/ColumnSummary.h"
#include "data/LiveMarks.h"
#include "data/TableState.h"
#include "session/Chain.h"
#include "session/ReadingText.h"
#include "session/Stage.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the data-kind panel offers when the memo is read as samples.
struct TColumnOffer {
    std::uint8_t Count = 0;          // columns of the memo
    std::vector<std::string> Names;  // their names on the heading line (UTF-8), none without one
};

// The ends of the drawn value range (PlotFrom, PlotTo).
struct TDrawnRange {
    double From = 0;
    double To = 0;
};

class TSession : private TChainObserver {
public:
    // `memoText` gives the memo's text when the session reads it after a change.
    explicit TSession(TReadingText::TSource memoText);
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    void AddListener(TSessionListener& listener);
    void RemoveListener(TSessionListener& listener);
    // Says an expected condition (the one-line message box); UTF-8.
    void SetMessageSink(std::function<void(const std::string&)> sink);

    // ---- State
    // Views read the state; only the commands below change it.
    const TTableState& Table() const { return table_; }
    // What the reading that filled the table reported.
    const TColumnReport& Report() const { return report_; }
    // Whether the last reading stopped at the 255-row limit (TStage::RowLimit),
    // leaving the table as it was.
    bool RowLimitReached() const { return rowLimitReached_; }
    // The name of the column read (UTF-8), empty without a heading line.
    std::string ColumnHeading() const;
    // True while the rows are regrouped by the last class change, false
    // while they are the values as read.
    bool RowsGrouped() const { return table_.Regrouped; }
    bool ComparisonShown() const { return comparisonShown_; }
    // Whether the figure area can show a figure: the comparison, or a table
    // of more than three classes.
    bool FigureDrawable() const { return comparisonShown_ || HasFigureClasses(table_); }
    // The memo as read; MemoHasLines takes its text when it changed.
    const TReadingText& Memo() const { return memo_; }
    bool MemoHasLines() { return memo_.HasLines(); }
    // The bare name of the file last opened or saved (FileTitleOf).
    const std::string& FileTitle() const { return fileTitle_; }
    void SetFileTitle(std::string title);

    // ---- The start-up step: defaults, then the first reading.
    void StartUp();

    // ---- The memo
    // Typed into: the text is taken again at the next reading; a move under
    // way is forgotten.
    void MemoChanged()
    {
        move_.reset();
        memo_.Changed();
    }
    // Writes one line of the memo where the user edits it (0-based, UTF-8):
    // a moved value let go is typed data.
    void SetMemoWriter(std::function<void(std::size_t line, const std::string& text)> writer);
    // New: the memo is emptied, and with it the table and the figure.
    void New();
    // A file's text replaced the memo's: no class width chosen for it yet.
    void Opened();

    // ---- The heading line
    // Whether the memo's first line is read as a heading line: detection's
    // answer (LayoutOf) until the user says otherwise, the user's word from
    // then until the memo is replaced (New, Opened). Every reading follows
    // it: the table, the columns offered, the comparison and the working.
    bool HeadingLine();
    // The user's word: the first line is a heading line (`heading`) or data.
    // Nothing is read here; the next reading follows it, and a comparison
    // on show is drawn again.
    void SetHeadingLine(bool heading);
    THeadingChoice HeadingChoice() const { return heading_; }

    // ---- The processing chain
    void LoadData();
    void SortTable();
    void DrawFigure();
    // Regroups by ClassWidth and ClassBase, always from the data as read.
    void ChangeClasses();

    // ---- Commands
    // The memo holds a distribution table.
    void ChooseTable();
    // The memo holds samples: the columns to choose from.
    TColumnOffer OfferColumns();
    // Column `column` of the memo, read as samples.
    void ChooseColumn(std::uint8_t column);
    void ToggleOrder();
    // One of QuartileMethods; raises the range-check error for a number
    // that is none, and keeps the method.
    void ChooseMethod(std::uint8_t method);
    void SetClasses(double width, double base);
    void ToggleOrientation();
    void ToggleWhiskers();
    // Whether a value exactly on a fence is an outlier (off: inside, the
    // whisker's end). The summary, the figure, the working and the
    // comparison follow.
    void SetOutliersOnFence(bool on);
    // Whether the drawn range may be changed now. Says nothing.
    bool RangeChangeable() const;
    // The command that opens the range panel: the range drawn now, to be
    // edited; nothing when it may not be changed, and the message says why.
    std::optional<TDrawnRange> OfferRange();
    // The drawn range is taken only when it holds the table's default range
    // and runs the table's way, from the first row's end to the last row's,
    // with two different ends, and the figure is drawn with it; otherwise
    // says "不適切な範囲です", keeps the range drawn and returns false.
    bool SetRange(double from, double to);
    // Shows or hides the comparison of the memo's columns.
    void SetComparisonShown(bool shown);
    // Hides the comparison, if shown, and shows the table's figure again.
    void LeaveComparison();
    // Every column of the memo read, grouped and summarised as the table is.
    TColumnSummaries CompareColumns();

    // ---- Exploring by moving the data (off at start)
    // The table's figure shows a dot per observation: the mode is on and the
    // comparison is not shown.
    bool LiveMode() const { return liveMode_ && !comparisonShown_; }
    void SetLiveMode(bool on);
    // Whether the dots can be moved: the values as read (samples or a
    // distribution table's rows, no class width chosen); regrouped classes
    // show and count but do not move.
    bool DotsMovable() const { return LiveMode() && !table_.Regrouped && HasFigureClasses(table_); }
    // Chooses the dot of rank `rank` (the keyboard's choice; no move yet).
    void ChooseDot(std::int32_t rank);
    std::int32_t ChosenDot() const { return chosen_; }
    // Starts moving the chosen dot: its entry in the memo is found, the
    // step is the data's finest decimal and the axis is frozen, widened to
    // both fences and a margin. False when the entry cannot be rewritten.
    bool StartMove();
    bool Moving() const { return move_.has_value(); }
    // Moves it by `steps` steps, or to the step nearest `value`, never off
    // the frozen axis; the table, the summary and the figure follow.
    void MoveDot(std::int64_t steps);
    void MoveDotTo(double value);
    // The moved value as it will be written ("129.3").
    std::string MovedValueText() const;
    // Lets go: the entry's line is written into the memo (the writer), which
    // is read again; the same value writes nothing.
    void ReleaseDot();
    // Takes the move back: the table of the memo as it is.
    void CancelMove();
    // Counts the part of the box plot at `value`, and tints its dots.
    std::optional<TPartCount> CountPartAt(double value);
    std::optional<TPartCount> CountedPart() const;
    // What the figure shows of the mode.
    TLiveMarks LiveMarks() const;

private:
    void Notify(TStage stage);
    void Say(const std::string& message);
    void RunTableChain(TChainRun run);
    // Hides the comparison without drawing: a reading follows.
    void HideComparison();

    // A move under way: the memo's lines with the moved entry, and its steps.
    struct TMove {
        std::vector<std::string> Lines;
        std::size_t Line = 0;
        std::string Before, After;  // the line around the entry
        int Decimals = 0;
        std::int64_t Units = 0, StartUnits = 0, LowUnits = 0, HighUnits = 0;
        double PlotFrom = 0, PlotTo = 0;  // the frozen axis
        std::int32_t StartRank = 0;       // the dot chosen when the move began
    };
    void ApplyMove();
    void FollowMovedDot();
    // Ends a move and a count: the table is read anew by another command.
    void ForgetLive();

    void RowsRead(const TColumnReport& report) override;
    bool SummaryAhead(const TTableState& table) override;

    TReadingText memo_;
    TTableState table_;
    TColumnReport report_;
    bool rowLimitReached_ = false;
    bool comparisonShown_ = false;
    THeadingChoice heading_ = THeadingChoice::Detect;
    std::string fileTitle_;
    std::vector<TSessionListener*> listeners_;
    std::function<void(const std::string&)> say_;
    std::function<void(std::size_t, const std::string&)> writeLine_;
    bool liveMode_ = false;
    std::int32_t chosen_ = 0;
    std::optional<TMove> move_;
    std::optional<std::pair<TBoxPart, double>> counted_;
};
