#include "session/Session.h"

#include "data/Classes.h"
#include "data/EntrySpan.h"
#include "data/LoadRows.h"
#include "data/MemoHeading.h"
#include "data/QuartileMethods.h"
#include "data/Reader.h"
#include "data/Summary.h"
#include "runtime/ReadingBytes.h"
#include "runtime/TovariError.h"
#include "session/ColumnSummaries.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const std::vector<std::string> kNoLines;

}  // namespace

TSession::TSession(TReadingText::TSource memoText) : memo_(std::move(memoText)) {}

// Only the address is kept, so a listener must be removed before it is destroyed.
void TSession::AddListener(TSessionListener& listener) { listeners_.push_back(&listener); }

void TSession::RemoveListener(TSessionListener& listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

void TSession::SetMessageSink(std::function<void(const std::string&)> sink) { say_ = std::move(sink); }

void TSession::Notify(TStage stage)
{
    // A listener may add or remove listeners while it is told.
    const std::vector<TSessionListener*> listeners = listeners_;
    for (TSessionListener* listener : listeners) listener->StageReached(stage);
}

void TSession::Say(const std::string& message)
{
    if (say_) say_(message);
}

std::string TSession::ColumnHeading() const { return ReadingToUtf8(report_.Heading); }

void TSession::SetFileTitle(std::string title)
{
    fileTitle_ = std::move(title);
    Notify(TStage::FileTitle);
}

// ---- Start-up and the memo

void TSession::StartUp()
{
    table_.ColumnCount = 1;
    table_.SampleColumn = 1;
    table_.FenceWhiskers = true;
    table_.Method = kStartMethod;
    LoadData();
}

void TSession::New()
{
    ForgetLive();
    HideComparison();
    memo_.Changed();
    heading_ = THeadingChoice::Detect;
    table_.RowCount = 0;
    report_ = {};
    rowLimitReached_ = false;
    Notify(TStage::Memo);
    Notify(TStage::Emptied);
}

void TSession::Opened()
{
    ForgetLive();
    memo_.Changed();
    heading_ = THeadingChoice::Detect;
    table_.ClassWidth = 0.0;
    Notify(TStage::Memo);
}

// ---- The heading line

bool TSession::HeadingLine() { return LayoutOf(memo_.Lines(), heading_).HasHeading; }

void TSession::SetHeadingLine(bool heading)
{
    heading_ = heading ? THeadingChoice::Heading : THeadingChoice::NoHeading;
    Notify(TStage::Heading);
    if (comparisonShown_) DrawFigure();
}

// ---- The processing chain

void TSession::RowsRead(const TColumnReport& report)
{
    report_ = report;
    rowLimitReached_ = false;
    Notify(TStage::Read);
}

bool TSession::SummaryAhead(const TTableState&)
{
    Notify(TStage::Summary);
    // The chain goes on even with too few classes; DrawFigure gives the message for that
    // afterwards.
    return true;
}

void TSession::RunTableChain(TChainRun run)
{
    run.Heading = heading_;
    const std::vector<std::string>& lines = run.From != TChainStep::Read ? kNoLines
                                            : move_                      ? move_->Lines
                                                                         : memo_.Lines();
    std::optional<TSummaryResult> result;
    try {
        result = RunChain(table_, lines, run, *this);
    } catch (const TRowLimitError&) {
        // The message box says the overflow; the views say the limit.
        rowLimitReached_ = true;
        Notify(TStage::RowLimit);
        throw;
    }
    if (result == TSummaryResult::NoQuartile) {
        Say(kNoQuartileMessage);
        return;
    }
    // The axis stays still while a value moves along it.
    if (move_) {
        table_.PlotFrom = move_->PlotFrom;
        table_.PlotTo = move_->PlotTo;
        FollowMovedDot();
    }
    Notify(TStage::Table);
    DrawFigure();
}

void TSession::LoadData() { RunTableChain({TChainStep::Read}); }

void TSession::SortTable() { RunTableChain({TChainStep::Sort}); }

void TSession::DrawFigure()
{
    // Three classes or fewer have no figure, and the area shows none: a
    // class change draws the rows as read before it regroups them, and that
    // figure must not stay beside a grid of the new classes.
    if (!FigureDrawable()) {
        Notify(TStage::FigureCleared);
        Say(kFewClassesMessage);
        return;
    }
    Notify(TStage::Figure);
}

void TSession::ChangeClasses()
{
    // Reading first undoes an earlier grouping, so that going from width 5 to width 2 groups the
    // original values and not the classes of 5. With an empty memo the rows in the table are used
    // as they are.
    if (memo_.HasLines()) LoadData();
    // Width 0 asks for no grouping: the values stay as just read, and the width is derived from
    // them.
    if (table_.ClassWidth == 0) {
        DeriveClassWidth(table_);
        return;
    }
    RunTableChain({TChainStep::Regroup});
}

// ---- Commands

void TSession::HideComparison()
{
    if (!comparisonShown_) return;
    comparisonShown_ = false;
    Notify(TStage::Comparison);
}

void TSession::ChooseTable()
{
    ForgetLive();
    table_.SampleColumn = 0;
    HideComparison();
    LoadData();
}

TColumnOffer TSession::OfferColumns()
{
    const std::vector<std::string>& lines = memo_.Lines();
    TColumnOffer offer;
    offer.Count = table_.ColumnCount = ColumnCountOf(lines, heading_);
    for (const std::string& name : ColumnNames(lines, heading_)) offer.Names.push_back(ReadingToUtf8(name));
    return offer;
}

void TSession::ChooseColumn(std::uint8_t column)
{
    ForgetLive();
    table_.SampleColumn = column;
    HideComparison();
    LoadData();
}

void TSession::ToggleOrder()
{
    ForgetLive();
    // The width's sign follows: SignedClassWidth.
    table_.Descending = !table_.Descending;
    SortTable();
}

void TSession::ChooseMethod(std::uint8_t method)
{
    if (!QuartileMethodOf(method)) throw TovariError::RangeCheck();
    table_.Method = method;
    if (!HasFigureClasses(table_)) {
        if (comparisonShown_) DrawFigure();
        Say(kFewClassesMessage);
        return;
    }
    RunTableChain({TChainStep::Summary});
}

void TSession::SetClasses(double width, double base)
{
    ForgetLive();
    table_.ClassWidth = width;
    table_.ClassBase = base;
    ChangeClasses();
}

void TSession::ToggleOrientation()
{
    table_.Horizontal = !table_.Horizontal;
    DrawFigure();
}

void TSession::ToggleWhiskers()
{
    table_.FenceWhiskers = !table_.FenceWhiskers;
    DrawFigure();
}

void TSession::SetOutliersOnFence(bool on)
{
    if (table_.OutliersOnFence == on) return;
    table_.OutliersOnFence = on;
    // Without a summary there are no fences to apply it to: the figure area
    // says why as the whisker switch does, and the comparison is redrawn.
    if (!HasFigureClasses(table_)) {
        DrawFigure();
        return;
    }
    RunTableChain({TChainStep::Summary});
}

bool TSession::RangeChangeable() const { return HasFigureClasses(table_); }

std::optional<TDrawnRange> TSession::OfferRange()
{
    if (!RangeChangeable()) {
        Say(kFewClassesMessage);
        return std::nullopt;
    }
    return TDrawnRange{table_.PlotFrom, table_.PlotTo};
}

bool TSession::SetRange(double from, double to)
{
    // The default ends come from the table, not from the range now drawn.
    const double defaultFrom = DefaultPlotFrom(table_);
    const double defaultTo = DefaultPlotTo(table_);
    // A range may only be widened, and its ends run the way the table does:
    // from the first row's side to the last row's. The order is the table's
    // own, not the class width's sign, which is 0 until classes are formed.
    const bool down = table_.Descending;
    const bool ordered = down ? from > to : from < to;
    const bool fromOk = down ? from >= defaultFrom : from <= defaultFrom;
    const bool toOk = down ? to <= defaultTo : to >= defaultTo;
    // Nothing is stored unless the whole range is accepted.
    if (!ordered || !fromOk || !toOk) {
        Say("不適切な範囲です");
        return false;
    }
    table_.PlotFrom = from;
    table_.PlotTo = to;
    DrawFigure();
    return true;
}

void TSession::SetComparisonShown(bool shown)
{
    if (shown) ForgetLive();
    comparisonShown_ = shown;
    Notify(TStage::Comparison);
    if (shown) {
        DrawFigure();
        return;
    }
    // The table's own figure, or an empty area when the table has none.
    Notify(TStage::FigureCleared);
    if (HasFigureClasses(table_)) DrawFigure();
}

void TSession::LeaveComparison()
{
    if (comparisonShown_) SetComparisonShown(false);
}

TColumnSummaries TSession::CompareColumns()
{
    return SummariseColumns(memo_.Lines(), table_, table_.Regrouped, heading_);
}
