#include "figure/VectorCanvas.h"

TVectorCanvas::TVectorCanvas(TSize size)
{
    drawing_.Size = size;
    // As a figure surface of that size: the origin in its centre, 60 pixels
    // per unit, the identity transform.
    SetOrigin(size.width() / 2, size.height() / 2);
    SetUnit(60);
    InitTransform();
}

void TVectorCanvas::PaintFill(TColour colour) { drawing_.Fill(colour); }

void TVectorCanvas::PaintLine(TPoint from, TPoint to) { drawing_.AddLine(from, to); }

void TVectorCanvas::PaintText(const std::string& text, TPoint topLeft)
{
    drawing_.AddText(text, topLeft, TextExtent(text), TextAscent(), FontSize());
}

void TVectorCanvas::PaintRect(const TRect& rect, TColour colour) { drawing_.AddRect(rect, colour); }
