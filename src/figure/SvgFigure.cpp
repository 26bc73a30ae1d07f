#include "figure/SvgFigure.h"

#include "figure/LabelFont.h"
#include "runtime/Format.h"

namespace {

// The shortest text that reads back as the same number, whatever the locale
// and the toolchain (the web build's library has no floating-point to_chars).
std::string Number(double v) { return ShortestText(v); }

std::string Attribute(const char* name, double v) { return std::string(" ") + name + "=\"" + Number(v) + "\""; }

// Pixels of the bitmap stand at 96 dots per inch: a point is 4/3 pixel.
double PixelsOfPoints(std::int32_t points) { return points * 96.0 / 72.0; }

}  // namespace

std::string SvgEscaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string SvgOfFigure(const TVectorFigure& figure, TRect area)
{
    const double left = area.left();
    const double top = area.top();
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    svg += Attribute("width", area.width()) + Attribute("height", area.height());
    svg += " viewBox=\"0 0 " + Number(area.width()) + " " + Number(area.height()) + "\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + figure.Background.Name() + "\"/>\n";
    for (const TVectorItem& item : figure.Items) {
        if (item.Kind == TVectorItem::TKind::Line) {
            // A one-pixel line runs through the centres of its pixels.
            svg += "<line" + Attribute("x1", item.From.x() - left + 0.5) + Attribute("y1", item.From.y() - top + 0.5) +
                   Attribute("x2", item.To.x() - left + 0.5) + Attribute("y2", item.To.y() - top + 0.5) +
                   " stroke=\"#000000\" stroke-width=\"1\" stroke-linecap=\"square\"/>\n";
            continue;
        }
        if (item.Kind == TVectorItem::TKind::Rect) {
            // Whole pixels, edge to edge, as the bitmap fills them.
            svg += "<rect" + Attribute("x", item.Pixels.left() - left) + Attribute("y", item.Pixels.top() - top) +
                   Attribute("width", item.Pixels.width()) + Attribute("height", item.Pixels.height()) + " fill=\"" +
                   item.Colour.Name() + "\" shape-rendering=\"crispEdges\"/>\n";
            continue;
        }
        const double x = item.TopLeft.x() - left;
        const double y = item.TopLeft.y() - top;
        svg += "<rect" + Attribute("x", x) + Attribute("y", y) + Attribute("width", item.Extent.width()) +
               Attribute("height", item.Extent.height()) + " fill=\"#ffffff\"/>\n";
        svg += "<text" + Attribute("x", x) + Attribute("y", y + item.Ascent) + " font-family=\"" + kLabelFontFamily +
               "\"" + Attribute("font-size", PixelsOfPoints(item.Points)) +
               " fill=\"#000000\" xml:space=\"preserve\">" + SvgEscaped(item.Text) + "</text>\n";
    }
    svg += "</svg>\n";
    return svg;
}
