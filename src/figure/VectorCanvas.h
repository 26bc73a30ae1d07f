#pragma once
// The vector canvas: the same world-coordinate drawing as the bitmap canvas,
// kept as lines and text cells at the pixels the bitmap would show them.
#include "figure/Canvas.h"
#include "figure/VectorFigure.h"

class TVectorCanvas : public TCanvas {
public:
    // A canvas of `size` pixels, its origin, scale and transform those of a
    // figure surface of that size.
    explicit TVectorCanvas(TSize size);

    TSize PixelSize() const override { return drawing_.Size; }
    void Fill(TColour colour) override;
    void PixelLine(TPoint from, TPoint to) override;
    void PixelText(const std::string& text, TPoint topLeft) override;

    const TVectorFigure& Drawing() const { return drawing_; }

private:
    TVectorFigure drawing_;
};
