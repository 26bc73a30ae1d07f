#pragma once
// Where the figure's panels stand, and the map between a pixel and a value
// along the value axis. Both panels share the value scale (TValueScale);
// across the value axis each panel has a frame of its own, placed here:
//   the box plot: its frame's x from -1 to 1 is the box, centred on
//     world x = kBoxPlotCentre, kBoxPlotHalfWidth world units either side;
//   the histogram: its frame's x is the frequency, from its base line at
//     world x = kHistogramBase upright (world y = 0 lying) to a bar of every
//     observation kHistogramSpan world units away.
// Lying, each panel turns as a whole: the box plot reflected by
// kLayDownAngle, the histogram turned a quarter. A new element of the
// figure (dots per observation, say) enters the panel it belongs to and
// draws in its frame on the canvas, so that the window, the page, the SVG,
// the bitmaps and paper all show it; one beside the panels takes its place
// in this list.
#include "data/TableState.h"
#include "figure/BoxShape.h"
#include "figure/PixelGeometry.h"

class TWorldTransform;

inline constexpr double kBoxPlotCentre = 2.5;
inline constexpr double kBoxPlotHalfWidth = 0.5;
inline constexpr double kHistogramBase = -4;
inline constexpr double kHistogramSpan = 10;

// What places the panels on a surface: the shared value scale, and whether
// the figure lies.
struct TFigureFrame {
    TValueScale Scale;
    bool Lying = false;
};

// The frame of the figure of `s` on a surface (its origin and unit; the
// transform is reset here).
TFigureFrame FigureFrameOf(TWorldTransform& surface, const TTableState& s);

// Each sets the surface's transform to the panel's frame, from the identity.
void EnterBoxPlotPanel(TWorldTransform& surface, const TFigureFrame& frame);
void EnterHistogramPanel(TWorldTransform& surface, const TFigureFrame& frame, std::int32_t total);

// The value along the figure's axis at a pixel of the surface the figure of
// `s` was drawn on, and the pixel of a value on the box plot's centre line.
double ValueAtPixel(const TWorldTransform& surface, const TTableState& s, TPoint pixel);
TPoint PixelOfValue(const TWorldTransform& surface, const TTableState& s, double value);
// Across the value axis at a pixel, in the box plot's frame: from -1 to 1 on the box.
double AcrossAtPixel(const TWorldTransform& surface, const TTableState& s, TPoint pixel);
