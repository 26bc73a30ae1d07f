#pragma once
// What the figure draws on: lines, opaque labels and filled marks (a
// rectangle, a dot) in world coordinates, mapped to pixels by the world
// transform. Two canvases stand behind it: the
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
#include <vector>

class TCanvas : public TWorldTransform {
public:
    virtual ~TCanvas() = default;

    void SetFontSize(std::int32_t points) { fontSize_ = points; }
    std::int32_t FontSize() const { return fontSize_; }
    // The canvas's size in pixels, its top-left pixel at 0, 0.
    virtual TSize PixelSize() const = 0;
    // Covers the whole canvas with the colour; every element's box is forgotten.
    void Fill(TColour colour);
    void Clear();  // white

    void MoveTo(double x, double y);
    void LineTo(double x, double y);  // end pixel left out
    void Line(double x1, double y1, double x2, double y2);
    void RectLine(double x1, double x2, double y1, double y2);
    void TextAt(const std::string& text, double x, double y);  // text: UTF-8; opaque, white cell
    void TextAligned(std::int8_t h, std::int8_t v, double x, double y, const std::string& text);
    // Filled marks: the rectangle between two world corners, both corner
    // pixels included; a dot of `radius` pixels around a world point.
    void FillRect(double x1, double x2, double y1, double y2, TColour colour);
    void Dot(double x, double y, std::int32_t radius, TColour colour);

    // Width and height in pixels of a text (UTF-8) in the current canvas
    // font, and the distance from a cell's top to its baseline.
    TSize TextExtent(const std::string& text) const;
    std::int32_t TextAscent() const;
    // The cell that TextAligned would fill, without drawing it.
    TRect AlignedCell(std::int8_t h, std::int8_t v, double x, double y, const std::string& text) const;

    // The pixel-level operations. A line from `from` toward `to` covers the
    // start pixel and leaves out the end pixel; a text cell (TextExtent's
    // size) is filled white and the text drawn on it in the current font; a
    // filled rectangle covers its pixels in the colour; a dot is the pixels
    // no farther than `radius` from its centre (DiscRows).
    void PixelLine(TPoint from, TPoint to);
    void PixelText(const std::string& text, TPoint topLeft);
    void PixelRect(const TRect& rect, TColour colour);
    void PixelDisc(TPoint centre, std::int32_t radius, TColour colour);

    // Which drawn element a pixel falls in. Everything drawn while an
    // element is named (not 0) widens that element's box to the pixels it
    // covers; a fill forgets every box.
    void SetElement(std::uint32_t element) { element_ = element; }
    // The element named last among those whose box holds the pixel, 0 for none.
    std::uint32_t ElementAt(TPoint pixel) const;
    // The pixels an element covers, from the first to the last; null when it drew nothing.
    TRect ElementBox(std::uint32_t element) const;

protected:
    // What each canvas does for the operations above.
    virtual void PaintFill(TColour colour) = 0;
    virtual void PaintLine(TPoint from, TPoint to) = 0;
    virtual void PaintText(const std::string& text, TPoint topLeft) = 0;
    virtual void PaintRect(const TRect& rect, TColour colour) = 0;

private:
    struct THitBox {
        std::uint32_t Element;
        TRect Pixels;
    };
    void Covered(const TRect& pixels);

    // The top-left pixel of the cell that TextAligned fills.
    TPoint AlignedTopLeft(std::int8_t h, std::int8_t v, double x, double y, const std::string& text) const;

    TPoint pen_;
    std::int32_t fontSize_ = kLabelPoints;
    std::uint32_t element_ = 0;
    std::vector<THitBox> hitBoxes_;  // in the order the elements were first named
};

// The rows of pixels of a dot: for each row from centre - radius to centre +
// radius, the pixels whose distance from the centre is at most `radius`.
std::vector<TRect> DiscRows(TPoint centre, std::int32_t radius);
