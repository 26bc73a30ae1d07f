/*
 * Turns world coordinates into pixels with the inherited transform and leaves the drawing itself
 * to the virtual PixelLine, PixelText and Fill. The pen is kept in pixels, so a transform changed
 * between MoveTo and LineTo affects only the line's end. Labels are aligned after the transform,
 * so their gaps do not scale.
 */
#include "figure/Canvas.h"

#include "figure/LabelFont.h"
#include "runtime/Checked.h"

void TCanvas::Clear() { Fill(kWhite); }

void TCanvas::MoveTo(double x, double y)
{
    std::int32_t X, Y;
    ToScreen(x, y, X, Y);
    pen_ = TPoint(X, Y);
}

void TCanvas::LineTo(double x, double y)
{
    std::int32_t X, Y;
    ToScreen(x, y, X, Y);
    const TPoint to(X, Y);
    PixelLine(pen_, to);
    pen_ = to;
}

void TCanvas::Line(double x1, double y1, double x2, double y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

// Each side leaves out its end pixel, which the next side draws as its start; the last one ends
// where the first began.
void TCanvas::RectLine(double x1, double x2, double y1, double y2)
{
    MoveTo(x1, y1);
    LineTo(x1, y2);
    LineTo(x2, y2);
    LineTo(x2, y1);
    LineTo(x1, y1);
}

TSize TCanvas::TextExtent(const std::string& text) const { return LabelTextExtent(text, fontSize_); }

std::int32_t TCanvas::TextAscent() const { return LabelFontSize(fontSize_).Ascent; }

void TCanvas::TextAt(const std::string& text, double x, double y)
{
    std::int32_t X, Y;
    ToScreen(x, y, X, Y);
    PixelText(text, TPoint(X, Y));
}

TPoint TCanvas::AlignedTopLeft(std::int8_t h, std::int8_t v, double x, double y, const std::string& text) const
{
    std::int32_t X, Y;
    ToScreen(x, y, X, Y);
    const TSize extent = TextExtent(text);
    const std::int32_t W = extent.width();
    const std::int32_t H = extent.height();
    const std::int32_t dh = h;
    const std::int32_t dv = v;

    // The sign of h picks the side, its size is the gap: X = 100 and W = 30 give 105 for h = 5, 65
    // for −5 and 85 for 0.
    if (h == 0) X = CheckedSub(X, W / 2);
    else if (h > 0) X = CheckedAdd(X, dh);
    else X = CheckedAdd(CheckedSub(X, W), dh);

    // Pixel Y grows downward, so a positive v puts the cell above the point: Y = 100, H = 12 and v
    // = 3 give a top of 85.
    if (v == 0) Y = CheckedSub(Y, H / 2);
    else if (v > 0) Y = CheckedSub(CheckedSub(Y, H), dv);
    else Y = CheckedSub(Y, dv);

    return TPoint(X, Y);
}

TRect TCanvas::AlignedCell(std::int8_t h, std::int8_t v, double x, double y, const std::string& text) const
{
    return TRect(AlignedTopLeft(h, v, x, y, text), TextExtent(text));
}

void TCanvas::TextAligned(std::int8_t h, std::int8_t v, double x, double y, const std::string& text)
{
    PixelText(text, AlignedTopLeft(h, v, x, y, text));
}
