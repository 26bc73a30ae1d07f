/*
 * Sets up a small square drawing surface for a practice problem and draws or empties it on demand.
 * The surface is created with the given parent, and Drawn tells whether the last drawing
 * succeeded.
 */
#include "app/practice/PracticeFigure.h"

#include "figure/Figure.h"
#include "plot/MyImage.h"
#include "practice/PracticeRound.h"
#include "practice/PracticeTexts.h"

TPracticeFigure::TPracticeFigure(QWidget* parent)
    : image_(new TMyImage2(parent, QRect(0, 0, kPracticeFigureSide, kPracticeFigureSide)))
{
    image_->setObjectName(QStringLiteral("ImagePractice"));
    image_->setAccessibleName(QString::fromStdString(PracticeText("NameImagePractice")));
    image_->SetOrigin(kPracticeFigureOriginX, kPracticeFigureSide / 2);
    image_->SetUnit(kPracticeFigureUnit);
    image_->setFixedSize(kPracticeFigureSide, kPracticeFigureSide);
}

void TPracticeFigure::Draw(const TTableState& table)
{
    // Keeps DrawFigureOn's result, so Drawn need not be true after a call.
    drawn_ = DrawFigureOn(*image_, table);
    image_->update();
}

void TPracticeFigure::Clear()
{
    image_->Clear();
    drawn_ = false;
    image_->update();
}
