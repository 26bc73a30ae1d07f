#include "app/practice/PracticeFigure.h"

#include "figure/Figure.h"
#include "plot/MyImage.h"

namespace {

// The figure square's pixels (600 x 600), shown at a little over half size
// so that the window fits a 1024 x 768 screen.
constexpr int kSide = 600;
constexpr double kShownScale = 0.55;

}  // namespace

TPracticeFigure::TPracticeFigure(QWidget* parent) : image_(new TMyImage2(parent, QRect(0, 0, kSide, kSide)))
{
    image_->setObjectName(QStringLiteral("ImagePractice"));
    image_->setAccessibleName(QStringLiteral("練習の箱ひげ図"));
    image_->SetDisplayScale(kShownScale);
    // Held at the shown size in the window's layout.
    image_->setFixedSize(image_->size());
}

void TPracticeFigure::Draw(const TTableState& table)
{
    drawn_ = DrawFigureOn(*image_, table);
    image_->update();
}

void TPracticeFigure::Clear()
{
    image_->Clear();
    drawn_ = false;
    image_->update();
}
