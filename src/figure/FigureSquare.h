#pragma once
// The square that the figure's outputs take (file, clipboard, paper): 10
// world units on each side around the pixel origin under the identity
// transform, that is 600 x 600 pixels at 60 pixels per unit.
#include "figure/PixelGeometry.h"

class TWorldTransform;

// A world rectangle, both x bounds first, then both y bounds.
struct TWorldBounds {
    double X1, X2, Y1, Y2;
};

inline constexpr TWorldBounds kFigureSquare{-5, 5, -5, 5};

// The pixels of the figure square on a surface with `surface`'s origin and
// scale, from its top-left pixel to its bottom-right one; `left` pixels
// more on the left and `right` more on the right (fewer when negative).
TRect FigureSquarePixels(const TWorldTransform& surface, int left = 0, int right = 0);
