/*
 * Builds the transforms that carry each panel's own frame to the world, and runs the box plot's
 * one backwards to read values from pixels. FigureFrameOf comes first, as both panels need its
 * value scale; each Enter function then starts from a reset transform, so the panels can be
 * entered in either order. The pixel queries do both steps on a copy and leave the caller's
 * surface as it was.
 */
#include "figure/FigurePanels.h"

#include "figure/WorldTransform.h"
#include "runtime/Extended.h"

namespace {

// The quarter turn that stands the histogram on the value axis.
constexpr double kQuarterTurn = 1.5707963267948966;  // pi/2

}  // namespace

TFigureFrame FigureFrameOf(TWorldTransform& surface, const TTableState& s)
{
    // Without the reset, the world y of pixel row 0 would be read through whatever panel was
    // entered last.
    surface.ResetTransform();
    double x0, y0;
    surface.ToWorld(0, 0, x0, y0);
    return {ValueScaleFor(y0, s.PlotFrom, s.PlotTo), s.Horizontal};
}

void EnterBoxPlotPanel(TWorldTransform& surface, const TFigureFrame& frame)
{
    surface.ResetTransform();
    // Centred on its line: (x + centre / half width) * half width.
    surface.Translate(kBoxPlotCentre / kBoxPlotHalfWidth, -frame.Scale.M);
    // Frame x = -1 becomes (-1 + 5) * 0.5 = 2 and x = 1 becomes 3; a value v becomes (v - M) * F.
    surface.Scale(kBoxPlotHalfWidth, frame.Scale.F);
    if (frame.Lying) surface.Reflect(kLayDownAngle);
}

void EnterHistogramPanel(TWorldTransform& surface, const TFigureFrame& frame, std::int32_t total)
{
    surface.ResetTransform();
    surface.Translate(0, -frame.Scale.M);
    // For a total of 50 each observation is 0.2 world units long.
    surface.Scale(StoreDouble(Divide(kHistogramSpan, total)), frame.Scale.F);
    // The shift to the base line follows the scaling, so it counts in world units and not in
    // frequencies.
    if (frame.Lying)
        surface.Rotate(kQuarterTurn);
    else
        surface.Translate(kHistogramBase, 0);
}

namespace {

// A pixel in the box plot's panel: across the axis and along it.
struct TPanelPoint {
    double Across = 0;
    double Value = 0;
};

TPanelPoint PanelPointAt(const TWorldTransform& surface, const TTableState& s, TPoint pixel)
{
    TWorldTransform panel = surface;
    EnterBoxPlotPanel(panel, FigureFrameOf(panel, s));
    TPanelPoint point;
    panel.ToWorld(pixel.x(), pixel.y(), point.Across, point.Value);
    return point;
}

}  // namespace

double ValueAtPixel(const TWorldTransform& surface, const TTableState& s, TPoint pixel)
{
    return PanelPointAt(surface, s, pixel).Value;
}

double AcrossAtPixel(const TWorldTransform& surface, const TTableState& s, TPoint pixel)
{
    return PanelPointAt(surface, s, pixel).Across;
}

TPoint PixelOfValue(const TWorldTransform& surface, const TTableState& s, double value)
{
    TWorldTransform panel = surface;
    EnterBoxPlotPanel(panel, FigureFrameOf(panel, s));
    std::int32_t X, Y;
    panel.ToScreen(0, value, X, Y);
    return {X, Y};
}
