#pragma once
// A drawing kept as what was drawn, in order: one-pixel lines, opaque text
// cells and filled rectangles at pixel coordinates of the canvas. The figure surface keeps one
// beside its bitmap, so that files, the clipboard and paper get exactly what
// the surface shows, as lines and texts instead of pixels.
#include "figure/PixelGeometry.h"

#include <cstdint>
#include <string>
#include <vector>

struct TVectorItem {
    enum class TKind { Line, Text, Rect };
    TKind Kind = TKind::Line;
    // Line: from the start pixel to the end pixel (left out on the bitmap).
    TPoint From, To;
    // Text: UTF-8, its cell's top-left pixel and size, the baseline's
    // distance below the top, the font size in points.
    std::string Text;
    TPoint TopLeft;
    TSize Extent;
    std::int32_t Ascent = 0;
    std::int32_t Points = 0;
    // Rect: the pixels it covers, and their colour.
    TRect Pixels;
    TColour Colour;
};

class TVectorFigure {
public:
    // The pixel size of the canvas the drawing was made on.
    TSize Size;
    // The colour of the last fill; everything drawn before it is gone.
    TColour Background = kWhite;
    std::vector<TVectorItem> Items;

    void Fill(TColour colour);
    void AddLine(TPoint from, TPoint to);
    void AddText(const std::string& text, TPoint topLeft, TSize extent, std::int32_t ascent, std::int32_t points);
    void AddRect(const TRect& pixels, TColour colour);
};
