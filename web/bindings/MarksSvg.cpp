/*
 * Turns the marks of a page into SVG text. MarksSvgElements writes shapes and labels into two
 * separate strings, and MarksSvgDocument sets each into a group that gives the default colours.
 * The elements state only what departs from those defaults, so a caller that uses them without the
 * document must supply like groups.
 */
#include "MarksSvg.h"

#include "figure/SvgFigure.h"
#include "runtime/Format.h"

#include <cstdio>

namespace {

// The share of a text's size above its baseline in the Gothic fonts.
constexpr double kAscent = 0.88;

std::string N(double v) { return ShortestText(v); }

std::string Colour(std::uint32_t rgb)
{
    // Room for "#", six digits and the closing zero; the mask keeps it to six, so 0xFF00000A gives
    // #00000A.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

std::string Stroke(bool highlighted, bool bold)
{
    // Highlighting wins over bold; otherwise the colour comes from the group.
    if (highlighted)
        return " stroke=\"" + Colour(kHighlightColour) + "\" stroke-width=\"" + N(kHighlightStrokeMm) + "\"";
    return " stroke-width=\"" + N(bold ? kBoldStrokeMm : kThinStrokeMm) + "\"";
}

}  // namespace

std::string SvgTextElement(const std::string& text, double x, double top, double size, bool bold, TLabelAnchor anchor)
{
    const char* anchored = anchor == TLabelAnchor::Centre  ? " text-anchor=\"middle\""
                           : anchor == TLabelAnchor::Right ? " text-anchor=\"end\""
                                                           : "";
    // SVG places text by its baseline: top 10 and size 5 give y = 10 + 4.4 = 14.4.
    return "<text x=\"" + N(x) + "\" y=\"" + N(top + size * kAscent) + "\" font-size=\"" + N(size) + "\"" +
           (bold ? " font-weight=\"bold\"" : "") + anchored + " xml:space=\"preserve\">" + SvgEscaped(text) +
           "</text>\n";
}

TMarksSvg MarksSvgElements(const TPageMarks& marks)
{
    TMarksSvg svg;
    // Later elements cover earlier ones, so the bars go first, under lines and circles.
    for (const TPageMarks::TBar& b : marks.Bars)
        svg.Shapes += "<rect x=\"" + N(b.Left) + "\" y=\"" + N(b.Top) + "\" width=\"" + N(b.Width) + "\" height=\"" +
                      N(b.Height) + "\" fill=\"" + Colour(b.Highlighted ? kHighlightFillColour : kBarFillColour) +
                      "\" stroke=\"none\"/>\n";
    for (const TLineMark& m : marks.Lines)
        svg.Shapes += "<line x1=\"" + N(m.X1) + "\" y1=\"" + N(m.Y1) + "\" x2=\"" + N(m.X2) + "\" y2=\"" + N(m.Y2) +
                      "\"" + Stroke(m.Highlighted, m.Bold) + "/>\n";
    for (const auto& c : marks.Circles)
        svg.Shapes += "<circle cx=\"" + N(c.X) + "\" cy=\"" + N(c.Y) + "\" r=\"" + N(c.Radius) + "\"" +
                      Stroke(c.Highlighted, true) + "/>\n";
    for (const auto& label : marks.Labels)
        svg.Labels += SvgTextElement(label.Text, label.X, label.Top, label.Size, label.Bold, label.Anchor);
    return svg;
}

std::string MarksSvgDocument(const TPageMarks& marks, double width, double height, const std::string& title)
{
    const TMarksSvg parts = MarksSvgElements(marks);
    // Without a width or height attribute the picture scales to its place.
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + N(width) + " " + N(height) + "\" role=\"img\">\n";
    if (!title.empty()) svg += "<title>" + SvgEscaped(title) + "</title>\n";
    return svg + "<g stroke=\"#000\" fill=\"none\">\n" + parts.Shapes + "</g>\n<g fill=\"#000\">\n" + parts.Labels +
           "</g>\n</svg>\n";
}
