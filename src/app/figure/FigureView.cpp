/*
 * Ties the figure area to its surface: the follower set here updates the words first, then
 * schedules a repaint.
 */
#include "app/figure/FigureView.h"

#include "app/figure/FigureWords.h"
#include "plot/MyImage.h"

TFigureView::TFigureView(TSession& session) : area_(session) {}

void TFigureView::Attach(TMyImage& image)
{
    image_ = &image;
    words_ = new TFigureWords(&image, area_);
    area_.Attach(image);
    area_.SetFollower([this] {
        words_->Changed();
        image_->update();
    });
}
