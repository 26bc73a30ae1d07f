#include "SheetSvg.h"

#include "figure/NumberLine.h"
#include "figure/SvgFigure.h"
#include "runtime/Format.h"

namespace {

// The share of a text's size above its baseline in the Gothic fonts.
constexpr double kAscent = 0.88;

std::string N(double v) { return ShortestText(v); }

std::string Line(double x1, double y1, double x2, double y2, double width)
{
    return "<line x1=\"" + N(x1) + "\" y1=\"" + N(y1) + "\" x2=\"" + N(x2) + "\" y2=\"" + N(y2) + "\" stroke-width=\"" +
           N(width) + "\"/>\n";
}

std::string Text(const std::string& text, double x, double top, double size, bool bold, bool centred)
{
    return "<text x=\"" + N(x) + "\" y=\"" + N(top + size * kAscent) + "\" font-size=\"" + N(size) + "\"" +
           (bold ? " font-weight=\"bold\"" : "") + (centred ? " text-anchor=\"middle\"" : "") +
           " xml:space=\"preserve\">" + SvgEscaped(text) + "</text>\n";
}

}  // namespace

std::string SheetPageSvg(const TSheetPage& page)
{
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + N(kSheetWidthMm) + " " +
                      N(kSheetHeightMm) + "\" width=\"" + N(kSheetWidthMm) + "mm\" height=\"" + N(kSheetHeightMm) +
                      "mm\">\n"
                      "<g stroke=\"#000\" fill=\"none\">\n";
    for (const TSheetStroke& s : page.Strokes) svg += Line(s.X1, s.Y1, s.X2, s.Y2, 0.25);
    for (const TSheetRect& r : page.Boxes)
        svg += "<rect x=\"" + N(r.Left) + "\" y=\"" + N(r.Top) + "\" width=\"" + N(r.Width) + "\" height=\"" +
               N(r.Height) + "\" stroke-width=\"0.25\"/>\n";
    std::string labels;
    for (const TSheetNumberLine& line : page.NumberLines) {
        const TNumberLineMarks marks =
            NumberLineMarks({line.Left, line.Right, line.AxisY, line.PlotTop, line.From, line.To, line.Plot});
        for (const TLineMark& m : marks.Lines) svg += Line(m.X1, m.Y1, m.X2, m.Y2, m.Bold ? 0.35 : 0.25);
        for (const auto& c : marks.Circles)
            svg += "<circle cx=\"" + N(c.X) + "\" cy=\"" + N(c.Y) + "\" r=\"" + N(c.Radius) +
                   "\" stroke-width=\"0.35\"/>\n";
        for (const auto& label : marks.Labels)
            labels += Text(label.Text, label.CentreX, label.Top, label.Size, false, true);
    }
    svg += "</g>\n<g fill=\"#000\">\n" + labels;
    for (const TSheetText& t : page.Texts) svg += Text(t.Text, t.Left, t.Top, t.Size, t.Bold, false);
    return svg + "</g>\n</svg>\n";
}
