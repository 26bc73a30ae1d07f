/*
 * Redraws the figure surface in answer to the session's stages, and maps a pixel back to a
 * compared column. Until Attach supplies the surface every stage is ignored, which lets Draw and
 * Clear use both pointers unchecked. Draw leaves in boxes_ the layout that ColumnAt later
 * searches.
 */
#include "app/figure/FigureView.h"

#include "app/figure/FigureWords.h"
#include "figure/Figure.h"
#include "plot/MyImage.h"
#include "session/Session.h"

TFigureView::TFigureView(TSession& session) : session_(session) {}

void TFigureView::Attach(TMyImage& image)
{
    image_ = &image;
    words_ = new TFigureWords(&image);
}

void TFigureView::StageReached(TStage stage)
{
    if (!image_) return;
    switch (stage) {
    case TStage::Figure: Draw(); break;
    case TStage::Read:
    case TStage::FigureCleared:
    case TStage::Emptied: Clear(); break;
    case TStage::Comparison:
        // Leaving the comparison only drops its boxes; the surface is not repainted at this stage.
        if (!session_.ComparisonShown()) boxes_.clear();
        break;
    default: break;
    }
}

void TFigureView::Draw()
{
    if (session_.ComparisonShown()) {
        // Forgotten first: a failing drawing leaves no boxes to click.
        boxes_.clear();
        boxes_ = DrawComparisonOn(*image_, session_.CompareColumns(), session_.Table());
    } else if (DrawFigureOn(*image_, session_.Table())) {
        words_->Drawn(session_.Table());
    }
    image_->update();
}

void TFigureView::Clear()
{
    image_->Clear();
    words_->Cleared();
    image_->update();
}

std::uint8_t TFigureView::ColumnAt(int X, int Y) const
{
    return session_.ComparisonShown() ? ColumnAtPixel(boxes_, X, Y) : 0;
}
