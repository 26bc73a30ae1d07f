#pragma once
// Page marks (figure/PageMarks) as SVG elements: the number lines, box
// plots and histograms of the page's practice and of its printed
// worksheets, drawn as the desktop paints them. The marks are made in
// millimetres (scale 1); a viewBox scales them to the screen.
#include "figure/PageMarks.h"

#include <string>

// The strokes and fills (inside a group that sets stroke and no fill) and,
// apart, the labels (inside a group that fills with ink).
struct TMarksSvg {
    std::string Shapes, Labels;
};
TMarksSvg MarksSvgElements(const TPageMarks& marks);

// A whole SVG document of `width` × `height` units holding the marks, with
// `title` for a screen reader (empty: none).
std::string MarksSvgDocument(const TPageMarks& marks, double width, double height, const std::string& title);

// A text's SVG element: its top at `top`, anchored at x as `anchor` says.
std::string SvgTextElement(const std::string& text, double x, double top, double size, bool bold, TLabelAnchor anchor);
