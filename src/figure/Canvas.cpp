/*
 * Maps world coordinates to pixels and passes them to the Pixel operations, which first record the
 * covered pixels and then call the Paint function of the concrete canvas. Recording widens one box
 * for the element set at that moment, so SetElement must come before the drawing it names. Text is
 * measured and placed by the current font size, which must likewise be set first.
 */
#include "figure/Canvas.h"

#include "figure/LabelFont.h"
#include "runtime/Checked.h"

#include <algorithm>

void TCanvas::Fill(TColour colour)
{
    hitBoxes_.clear();
    PaintFill(colour);
}

void TCanvas::Clear() { Fill(kWhite); }

void TCanvas::PixelLine(TPoint from, TPoint to)
{
    // The end pixel is left out; a line of one point draws nothing.
    if (from != to) {
        // The recorded box stops one pixel short of `to`: a line from (2, 5) to (6, 5) records
        // columns 2 to 5.
        const TPoint last(to.x() == from.x() ? to.x() : to.x() - (to.x() > from.x() ? 1 : -1),
                          to.y() == from.y() ? to.y() : to.y() - (to.y() > from.y() ? 1 : -1));
        Covered(TRect(from, last).normalized());
    }
    PaintLine(from, to);
}

void TCanvas::PixelText(const std::string& text, TPoint topLeft)
{
    Covered(TRect(topLeft, TextExtent(text)));
    PaintText(text, topLeft);
}

void TCanvas::PixelRect(const TRect& rect, TColour colour)
{
    // Corners may arrive in either order, since the transform can flip an axis; the same ordered
    // rectangle is recorded and painted.
    const TRect pixels = rect.normalized();
    Covered(pixels);
    PaintRect(pixels, colour);
}

void TCanvas::PixelDisc(TPoint centre, std::int32_t radius, TColour colour)
{
    for (const TRect& row : DiscRows(centre, radius)) PixelRect(row, colour);
}

void TCanvas::FillRect(double x1, double x2, double y1, double y2, TColour colour)
{
    std::int32_t X1, Y1, X2, Y2;
    ToScreen(x1, y1, X1, Y1);
    ToScreen(x2, y2, X2, Y2);
    PixelRect(TRect(TPoint(X1, Y1), TPoint(X2, Y2)), colour);
}

void TCanvas::Dot(double x, double y, std::int32_t radius, TColour colour)
{
    std::int32_t X, Y;
    ToScreen(x, y, X, Y);
    PixelDisc(TPoint(X, Y), radius, colour);
}

void TCanvas::Covered(const TRect& pixels)
{
    if (element_ == 0 || pixels.isEmpty()) return;
    const auto box =
        std::find_if(hitBoxes_.begin(), hitBoxes_.end(), [this](const THitBox& b) { return b.Element == element_; });
    // A known element keeps its position in the list however often it is drawn again, and
    // ElementAt depends on that order.
    if (box == hitBoxes_.end()) {
        hitBoxes_.push_back({element_, pixels});
        return;
    }
    const TRect& had = box->Pixels;
    box->Pixels = TRect(TPoint(std::min(had.left(), pixels.left()), std::min(had.top(), pixels.top())),
                        TPoint(std::max(had.right(), pixels.right()), std::max(had.bottom(), pixels.bottom())));
}

std::uint32_t TCanvas::ElementAt(TPoint pixel) const
{
    // Searched backwards, so where boxes overlap the element named last wins.
    for (auto box = hitBoxes_.rbegin(); box != hitBoxes_.rend(); ++box)
        if (box->Pixels.contains(pixel)) return box->Element;
    return 0;
}

TRect TCanvas::ElementBox(std::uint32_t element) const
{
    for (const THitBox& box : hitBoxes_)
        if (box.Element == element) return box.Pixels;
    return {};
}

// Radius 2 gives rows of 1, 3, 5, 3 and 1 pixels; radius 0 gives the centre alone and a negative
// radius no rows. The squares are taken in 64 bits so that a large radius does not overflow them.
std::vector<TRect> DiscRows(TPoint centre, std::int32_t radius)
{
    std::vector<TRect> rows;
    for (std::int32_t dy = -radius; dy <= radius; ++dy) {
        std::int32_t dx = 0;
        while (std::int64_t(dx + 1) * (dx + 1) + std::int64_t(dy) * dy <= std::int64_t(radius) * radius) ++dx;
        rows.emplace_back(TPoint(centre.x() - dx, centre.y() + dy), TPoint(centre.x() + dx, centre.y() + dy));
    }
    return rows;
}

void TCanvas::MoveTo(double x, double y)
{
    std::int32_t X, Y;
    ToScreen(x, y, X, Y);
    // The pen is kept in pixels, so a transform changed before LineTo does not move the line's
    // start.
    pen_ = TPoint(X, Y);
}

void TCanvas::LineTo(double x, double y)
{
    std::int32_t X, Y;
    ToScreen(x, y, X, Y);
    const TPoint to(X, Y);
    PixelLine(pen_, to);
    // The next segment starts on the pixel this one left out, so joined segments have no gap at
    // the corner.
    pen_ = to;
}

void TCanvas::Line(double x1, double y1, double x2, double y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void TCanvas::RectLine(double x1, double x2, double y1, double y2)
{
    // The last side ends on the starting pixel, which the first side has already drawn unless y1
    // and y2 share a pixel row.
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

// The sign of `h` picks the side and its size the gap in pixels: at X = 100 a text 20 wide starts
// at 90 for 0, at 107 for 7 and at 73 for -7.
TPoint TCanvas::AlignedTopLeft(std::int8_t h, std::int8_t v, double x, double y, const std::string& text) const
{
    std::int32_t X, Y;
    ToScreen(x, y, X, Y);
    const TSize extent = TextExtent(text);
    const std::int32_t W = extent.width();
    const std::int32_t H = extent.height();
    const std::int32_t dh = h;
    const std::int32_t dv = v;

    if (h == 0)
        X = CheckedSub(X, W / 2);
    else if (h > 0)
        X = CheckedAdd(X, dh);
    else
        X = CheckedAdd(CheckedSub(X, W), dh);

    // Positive `v` puts the cell above the point, negative below: at Y = 50 a height of 12 gives a
    // top of 34 for 4 and 53 for -3.
    if (v == 0)
        Y = CheckedSub(Y, H / 2);
    else if (v > 0)
        Y = CheckedSub(CheckedSub(Y, H), dv);
    else
        Y = CheckedSub(Y, dv);

    return TPoint(X, Y);
}

TRect TCanvas::AlignedCell(std::int8_t h, std::int8_t v, double x, double y, const std::string& text) const
{
    // Matches what TextAligned fills only while the font size and transform stay the same between
    // the two calls.
    return TRect(AlignedTopLeft(h, v, x, y, text), TextExtent(text));
}

void TCanvas::TextAligned(std::int8_t h, std::int8_t v, double x, double y, const std::string& text)
{
    PixelText(text, AlignedTopLeft(h, v, x, y, text));
}
