#include "plot/VectorCanvas.h"

TVectorCanvas::TVectorCanvas(QSize size)
{
    drawing_.Size = size;
    // As a figure surface of that size: the origin in its centre, 60 pixels
    // per unit, the identity transform.
    SetOrigin(size.width() / 2, size.height() / 2);
    SetUnit(60);
    InitTransform();
}

void TVectorCanvas::Fill(QColor colour) { drawing_.Fill(colour); }

void TVectorCanvas::PixelLine(QPoint from, QPoint to) { drawing_.AddLine(from, to); }

void TVectorCanvas::PixelText(const std::string& text, QPoint topLeft)
{
    drawing_.AddText(text, topLeft, TextExtent(text), CanvasMetricsNow().ascent(), FontSize());
}
