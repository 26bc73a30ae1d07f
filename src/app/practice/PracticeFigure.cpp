#include "app/practice/PracticeFigure.h"

#include "figure/Figure.h"
#include "plot/MyImage.h"

namespace {

// The figure square at 33 pixels per world unit instead of the main
// window's 60: 330 x 330 pixels, so that the window fits a 1024 x 768
// screen, with its labels at their own size and still readable.
constexpr int kUnit = 33;
constexpr int kSide = 10 * kUnit;

}  // namespace

TPracticeFigure::TPracticeFigure(QWidget* parent) : image_(new TMyImage2(parent, QRect(0, 0, kSide, kSide)))
{
    image_->setObjectName(QStringLiteral("ImagePractice"));
    image_->setAccessibleName(QStringLiteral("練習の箱ひげ図"));
    image_->SetUnit(kUnit);
    image_->setFixedSize(kSide, kSide);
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
