/*
 * Draws the session's table or column comparison on the attached canvas as stages arrive, and
 * turns presses, drags and keys into calls on the session. Draw keeps what it drew, and the hit
 * tests, dot names and descriptions work from that copy together with the session's present mode.
 * HitAt only interprets a press; Follow carries it out, and when that starts a dot's move, DragTo
 * and Release continue it. Stages that arrive before Attach are ignored.
 */
#include "present/FigureArea.h"

#include "data/Reader.h"
#include "figure/Canvas.h"
#include "figure/Dots.h"
#include "figure/Figure.h"
#include "figure/FigurePanels.h"
#include "session/FigureWords.h"
#include "session/LiveTexts.h"
#include "session/Session.h"

#include <algorithm>
#include <cstdlib>

TFigureArea::TFigureArea(TSession& session) : session_(session) {}

void TFigureArea::StageReached(TStage stage)
{
    if (!canvas_) return;
    switch (stage) {
    case TStage::Figure: Draw(); break;
    case TStage::Read:
    case TStage::FigureCleared:
    case TStage::Emptied: Clear(); break;
    // When the comparison ends only its boxes go; the drawing and shown_ stay until a later stage
    // draws or clears.
    case TStage::Comparison:
        if (!session_.ComparisonShown()) boxes_.clear();
        break;
    default: break;
    }
}

void TFigureArea::Draw()
{
    if (session_.ComparisonShown()) {
        // Forgotten first: a failing drawing leaves no boxes to press.
        boxes_.clear();
        columns_ = session_.CompareColumns();
        boxes_ = DrawComparisonOn(*canvas_, columns_, session_.Table());
        shown_ = TShown::Comparison;
    } else if (DrawFigureOn(*canvas_, session_.Table(), session_.LiveMarks())) {
        // drawn_ is set together with TShown::Figure and reset together with TShown::Nothing, so
        // code that finds Figure shown may dereference it.
        drawn_ = session_.Table();
        shown_ = TShown::Figure;
    } else {
        // The figure was not drawn: the earlier state and version stand, and the follower is not
        // told.
        return;
    }
    Changed();
}

void TFigureArea::Clear()
{
    canvas_->Clear();
    drawn_.reset();
    columns_ = {};
    shown_ = TShown::Nothing;
    Changed();
}

void TFigureArea::Changed()
{
    ++version_;
    if (follow_) follow_();
}

TFigureHit TFigureArea::HitAt(TPoint pixel, TPress press) const
{
    if (press == TPress::Primary && session_.ComparisonShown()) {
        const std::uint8_t column = ColumnAtPixel(boxes_, pixel.x(), pixel.y());
        // Column 0 means the press met no box, and it then falls through to the meanings below.
        if (column != 0) return {TFigureAction::ReadColumn, column};
    }
    if (press == TPress::Primary && session_.LiveMode() && drawn_) return LiveHitAt(pixel);
    return {press == TPress::Secondary ? TFigureAction::Whiskers : TFigureAction::Turn, 0};
}

// The order decides what wins: a dot first, then an outlier's mark, then the part of the box plot
// at that value. HitAt calls this only while drawn_ holds a table.
TFigureHit TFigureArea::LiveHitAt(TPoint pixel) const
{
    const TTableState& s = *drawn_;
    if (const TDotPlace dot = DotAtPixel(*canvas_, s, pixel); dot.Rank != 0)
        return {TFigureAction::MoveDot, 0, dot.Rank, 0, pixel};
    const double across = AcrossAtPixel(*canvas_, s, pixel);
    if (across < -1 || across > 1) return {TFigureAction::Nothing};
    // An outlier's mark is a few pixels wide: a press near its value counts it.
    constexpr int kMarkReach = 4;
    const double value = ValueAtPixel(*canvas_, s, pixel);
    // Taking the press's value back to a pixel drops its distance across the axis, so only the
    // distance along it counts against kMarkReach: a mark 4 pixels away is hit, one 5 away is not.
    const TPoint at = PixelOfValue(*canvas_, s, value);
    for (int i = 1; i <= s.RowCount; ++i) {
        if (s.Rows[i].Freq <= 0 || !IsOutlierRow(s, i)) continue;
        const TPoint mark = PixelOfValue(*canvas_, s, s.Rows[i].Value);
        if (std::abs(mark.x() - at.x()) <= kMarkReach && std::abs(mark.y() - at.y()) <= kMarkReach)
            return {TFigureAction::CountPart, 0, 0, s.Rows[i].Value};
    }
    if (PartAt(s, value) == TBoxPart::None) return {TFigureAction::Nothing};
    return {TFigureAction::CountPart, 0, 0, value};
}

void TFigureArea::Follow(const TFigureHit& hit)
{
    switch (hit.Action) {
    case TFigureAction::ReadColumn: session_.ChooseColumn(hit.Column); break;
    case TFigureAction::Whiskers: session_.ToggleWhiskers(); break;
    case TFigureAction::Turn: session_.ToggleOrientation(); break;
    case TFigureAction::MoveDot:
        session_.ChooseDot(hit.Rank);
        // Measured only once the move has started. With the dot at 129.2 and 128.9 under the
        // pointer, grab_ is 0.3, and a drag to 131.0 then moves the dot to 131.3.
        if (session_.StartMove() && canvas_)
            grab_ = NumberAtFront(session_.MovedValueText()) - ValueAtPixel(*canvas_, session_.Table(), hit.Pixel);
        break;
    case TFigureAction::CountPart: session_.CountPartAt(hit.Value); break;
    case TFigureAction::Nothing: break;
    }
}

void TFigureArea::DragTo(TPoint pixel)
{
    if (!session_.Moving() || !canvas_) return;
    session_.MoveDotTo(ValueAtPixel(*canvas_, session_.Table(), pixel) + grab_);
}

void TFigureArea::Release() { session_.ReleaseDot(); }

// Next and Previous are taken whenever the data are explored; Write and TakeBack only during a
// move, so otherwise they stay free for other uses.
bool TFigureArea::TakesKey(TFigureKey key) const
{
    if (!session_.LiveMode() || !drawn_) return false;
    return key == TFigureKey::Next || key == TFigureKey::Previous || session_.Moving();
}

bool TFigureArea::Key(TFigureKey key, bool step)
{
    if (!TakesKey(key)) return false;
    switch (key) {
    case TFigureKey::Write: session_.ReleaseDot(); return true;
    case TFigureKey::TakeBack: session_.CancelMove(); return true;
    case TFigureKey::Next:
    case TFigureKey::Previous: break;
    }
    const int along = key == TFigureKey::Next ? 1 : -1;
    const std::int32_t chosen = session_.ChosenDot();
    if (step) {
        // With no dot chosen, Next begins at the first rank and Previous at the last.
        if (chosen == 0) session_.ChooseDot(along > 0 ? 1 : session_.Table().Total);
        // If the move cannot start, the key still counts as used.
        if (!session_.Moving() && !session_.StartMove()) return true;
        session_.MoveDot(along);
        return true;
    }
    // Without the step key a moving dot stays the chosen one; the key is used up without effect.
    if (session_.Moving()) return true;
    const std::int32_t total = session_.Table().Total;
    // The choice stops at the ends: with 30 observations, Next on rank 30 stays at 30.
    const std::int32_t next = chosen == 0 ? (along > 0 ? 1 : total) : std::clamp(chosen + along, 1, total);
    session_.ChooseDot(next);
    return true;
}

std::string TFigureArea::LiveAnnouncement() const
{
    if (!session_.LiveMode() || !drawn_) return {};
    // A move or a count says what the figure writes in its corner.
    if (std::string words = session_.LiveMarks().Words; !words.empty()) return words;
    if (session_.ChosenDot() != 0) return DotName(*drawn_, session_.ChosenDot());
    return {};
}

std::vector<TNamedDot> TFigureArea::NamedDots() const
{
    std::vector<TNamedDot> dots;
    if (!session_.LiveMode() || shown_ != TShown::Figure || !canvas_) return dots;
    for (const TDotPlace& dot : DotPlaces(*canvas_, *drawn_))
        dots.push_back(
            {dot.Centre, dot.Rank, DotName(*drawn_, dot.Rank), IsChosenDot(*drawn_, dot, session_.ChosenDot())});
    return dots;
}

std::string TFigureArea::Description() const
{
    switch (shown_) {
    case TShown::Comparison: return ComparisonDescription(columns_);
    case TShown::Figure: {
        const std::string live = LiveAnnouncement();
        return live.empty() ? FigureDescription(*drawn_) : FigureDescription(*drawn_) + live + "。";
    }
    case TShown::Nothing: break;
    }
    return NoFigureDescription();
}

std::string TFigureArea::PrintHeading() const
{
    // Heading and document name use the session's present table, not the copy in drawn_.
    const std::string& title = session_.FileTitle();
    return session_.ComparisonShown() ? ComparisonHeading(title, columns_, session_.Table())
                                      : FigureHeading(title, session_.Table());
}

std::string TFigureArea::PrintDocumentName() const
{
    // The leading :: reaches the free function, which this member's own name would otherwise hide.
    return ::PrintDocumentName(session_.FileTitle(), session_.Table(), session_.ComparisonShown());
}
