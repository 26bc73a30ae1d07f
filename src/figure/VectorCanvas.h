#pragma once
// The vector canvas: the same world-coordinate drawing as the bitmap canvas,
// kept as lines, text cells and filled rectangles at the pixels the bitmap
// would show them.
#include "figure/Canvas.h"
#include "figure/VectorFigure.h"

class TVectorCanvas : public TCanvas {
public:
    // A canvas of `size` pixels, its origin, scale and transform those of a
    // figure surface of that size.
    explicit TVectorCanvas(TSize size);

    TSize PixelSize() const override { return drawing_.Size; }

    const TVectorFigure& Drawing() const { return drawing_; }

protected:
    void PaintFill(TColour colour) override;
    void PaintLine(TPoint from, TPoint to) override;
    void PaintText(const std::string& text, TPoint topLeft) override;
    void PaintRect(const TRect& rect, TColour colour) override;

private:
    TVectorFigure drawing_;
};
