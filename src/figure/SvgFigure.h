#pragma once
// A kept drawing as an SVG document: every line a <line>, every label a
// white cell and a <text> naming the canvas font, in the pixel coordinates
// of the area (its top-left corner is 0, 0), so the picture matches the
// bitmap of the same area pixel for pixel in where things are.
#include "figure/PixelGeometry.h"
#include "figure/VectorFigure.h"

#include <string>

std::string SvgOfFigure(const TVectorFigure& figure, TRect area);

// A text as SVG's character data or attribute value: & < > " escaped.
std::string SvgEscaped(const std::string& text);
