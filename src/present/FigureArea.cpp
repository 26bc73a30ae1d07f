#include "present/FigureArea.h"

#include "figure/Canvas.h"
#include "figure/Figure.h"
#include "session/FigureWords.h"
#include "session/Session.h"

TFigureArea::TFigureArea(TSession& session) : session_(session) {}

void TFigureArea::StageReached(TStage stage)
{
    if (!canvas_)
        return;
    switch (stage) {
    case TStage::Figure: Draw(); break;
    case TStage::Read:
    case TStage::FigureCleared:
    case TStage::Emptied: Clear(); break;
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
    } else if (DrawFigureOn(*canvas_, session_.Table())) {
        drawn_ = session_.Table();
        shown_ = TShown::Figure;
    } else {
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
    if (follow_)
        follow_();
}

TFigureHit TFigureArea::HitAt(TPoint pixel, TPress press) const
{
    if (press == TPress::Primary && session_.ComparisonShown()) {
        const std::uint8_t column = ColumnAtPixel(boxes_, pixel.x(), pixel.y());
        if (column != 0)
            return {TFigureAction::ReadColumn, column};
    }
    return {press == TPress::Secondary ? TFigureAction::Whiskers : TFigureAction::Turn, 0};
}

void TFigureArea::Follow(const TFigureHit& hit)
{
    switch (hit.Action) {
    case TFigureAction::ReadColumn: session_.ChooseColumn(hit.Column); break;
    case TFigureAction::Whiskers: session_.ToggleWhiskers(); break;
    case TFigureAction::Turn: session_.ToggleOrientation(); break;
    }
}

std::string TFigureArea::Description() const
{
    switch (shown_) {
    case TShown::Comparison: return ComparisonDescription(columns_);
    case TShown::Figure: return FigureDescription(*drawn_);
    case TShown::Nothing: break;
    }
    return NoFigureDescription();
}

std::string TFigureArea::PrintHeading() const
{
    const std::string& title = session_.FileTitle();
    return session_.ComparisonShown() ? ComparisonHeading(title, columns_, session_.Table()) : FigureHeading(title, session_.Table());
}

std::string TFigureArea::PrintDocumentName() const
{
    return ::PrintDocumentName(session_.FileTitle(), session_.Table(), session_.ComparisonShown());
}
