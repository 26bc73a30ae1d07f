/*
 * Records each drawing call as an item at the end of one list, so the order of the calls is the
 * order in which the items are to be painted.
 */
#include "figure/VectorFigure.h"

void TVectorFigure::Fill(TColour colour)
{
    Background = colour;
    Items.clear();
}

void TVectorFigure::AddLine(TPoint from, TPoint to)
{
    // A line whose ends coincide leaves out its only pixel: nothing to keep.
    if (from == to) return;
    TVectorItem item;
    item.Kind = TVectorItem::TKind::Line;
    item.From = from;
    item.To = to;
    Items.push_back(std::move(item));
}

void TVectorFigure::AddText(const std::string& text, TPoint topLeft, TSize extent, std::int32_t ascent,
                            std::int32_t points)
{
    // Only the members of its own kind are set; the others keep their defaults, so Kind must be
    // checked before reading them.
    TVectorItem item;
    item.Kind = TVectorItem::TKind::Text;
    item.Text = text;
    item.TopLeft = topLeft;
    item.Extent = extent;
    item.Ascent = ascent;
    item.Points = points;
    Items.push_back(std::move(item));
}

void TVectorFigure::AddRect(const TRect& pixels, TColour colour)
{
    // An empty rectangle covers no pixel, so no item is kept.
    if (pixels.isEmpty()) return;
    TVectorItem item;
    item.Kind = TVectorItem::TKind::Rect;
    item.Pixels = pixels;
    item.Colour = colour;
    Items.push_back(std::move(item));
}
