/*
 * Maps the square's corners through a reset copy of the surface; the 1 taken off makes 600 pixels
 * run from 0 to 599.
 */
#include "figure/FigureSquare.h"

#include "figure/WorldTransform.h"

TRect FigureSquarePixels(const TWorldTransform& surface, int left, int right)
{
    TWorldTransform identity = surface;
    identity.ResetTransform();
    std::int32_t X1, Y1, X2, Y2;
    identity.ToScreen(kFigureSquare.X1, kFigureSquare.Y2, X1, Y1);
    identity.ToScreen(kFigureSquare.X2, kFigureSquare.Y1, X2, Y2);
    return TRect(TPoint(X1 - left, Y1), TPoint(X2 - 1 + right, Y2 - 1));
}
