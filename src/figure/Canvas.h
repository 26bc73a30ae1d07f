#pragma once
// What the figure draws on: lines and opaque labels in world coordinates,
// mapped to pixels by the world transform. Two canvases stand behind it: the
// bitmap of the figure surface (TMyImage2) and a vector record of the same
// drawing (TVectorCanvas) for files, the clipboard and paper. Both place
// everything at the same pixel coordinates and measure labels with the same
// table of the label font, so the figure is drawn once, by one piece of
// code, for every output.
#include "figure/LabelFont.h"
#include "figure/PixelGeometry.h"
#include "figure/WorldTransform.h"

#include <cstdint>
#include <string>

class TCanvas : public TWorldTransform {
public:
    virtual ~TCanvas() = default;

    void SetFontSize(std::int32_t points) { fontSize_ = points; }
    std::int32_t FontSize() const { return fontSize_; }
    // The canvas's size in pixels, its top-left pixel at 0, 0.
    virtual TSize PixelSize() const = 0;
    // Covers the whole canvas with the colour.
    virtual void Fill(TColour colour) = 0;
    void Clear();  // white

    void MoveTo(double x, double y);
    void LineTo(double x, double y);  // end pixel left out
    void Line(double x1, double y1, double x2, double y2);
    void RectLine(double x1, double x2, double y1, double y2);
    void TextAt(const std::string& text, double x, double y);  // text: UTF-8; opaque, white cell
    void TextAligned(std::int8_t h, std::int8_t v, double x, double y, const std::string& text);

    // Width and height in pixels of a text (UTF-8) in the current canvas
    // font, and the distance from a cell's top to its baseline.
    TSize TextExtent(const std::string& text) const;
    std::int32_t TextAscent() const;
    // The cell that TextAligned would fill, without drawing it.
    TRect AlignedCell(std::int8_t h, std::int8_t v, double x, double y, const std::string& text) const;

    // The pixel-level operations every canvas provides. A line from `from`
    // toward `to` covers the start pixel and leaves out the end pixel; a text
    // cell (TextExtent's size) is filled white and the text drawn on it in
    // the current font.
    virtual void PixelLine(TPoint from, TPoint to) = 0;
    virtual void PixelText(const std::string& text, TPoint topLeft) = 0;

private:
    // The top-left pixel of the cell that TextAligned fills.
    TPoint AlignedTopLeft(std::int8_t h, std::int8_t v, double x, double y, const std::string& text) const;

    TPoint pen_;
    std::int32_t fontSize_ = kLabelPoints;
};
