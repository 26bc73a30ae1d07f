/*
 * Builds the SVG text of one worksheet page in two groups: an outlined one without fill for lines,
 * boxes and the shapes of the marks, then a black-filled one for labels and texts. One user unit
 * is one millimetre, since the viewBox and the "mm" width and height use the same numbers.
 */
#include "SheetSvg.h"

#include "MarksSvg.h"
#include "figure/SvgFigure.h"
#include "present/SheetMarks.h"
#include "runtime/Format.h"

namespace {

std::string N(double v) { return ShortestText(v); }

std::string Line(double x1, double y1, double x2, double y2)
{
    return "<line x1=\"" + N(x1) + "\" y1=\"" + N(y1) + "\" x2=\"" + N(x2) + "\" y2=\"" + N(y2) + "\" stroke-width=\"" +
           N(kThinStrokeMm) + "\"/>\n";
}

}  // namespace

std::string SheetPageSvg(const TSheetPage& page)
{
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + N(kSheetWidthMm) + " " +
                      N(kSheetHeightMm) + "\" width=\"" + N(kSheetWidthMm) + "mm\" height=\"" + N(kSheetHeightMm) +
                      "mm\">\n"
                      "<g stroke=\"#000\" fill=\"none\">\n";
    for (const TSheetStroke& s : page.Strokes) svg += Line(s.X1, s.Y1, s.X2, s.Y2);
    for (const TSheetRect& r : page.Boxes)
        svg += "<rect x=\"" + N(r.Left) + "\" y=\"" + N(r.Top) + "\" width=\"" + N(r.Width) + "\" height=\"" +
               N(r.Height) + "\" stroke-width=\"" + N(kThinStrokeMm) + "\"/>\n";
    // Held back until the stroke group is closed: put into svg inside the loop, the labels would
    // inherit its outline and its missing fill.
    std::string labels;
    for (const TPageMarks& drawn : SheetPageMarks(page)) {
        const TMarksSvg marks = MarksSvgElements(drawn);
        svg += marks.Shapes;
        labels += marks.Labels;
    }
    svg += "</g>\n<g fill=\"#000\">\n" + labels;
    for (const TSheetText& t : page.Texts)
        svg += SvgTextElement(t.Text, t.Left, t.Top, t.Size, t.Bold, TLabelAnchor::Left);
    return svg + "</g>\n</svg>\n";
}
