/*
 * Collects one set of marks per drawing on the page, in the order number lines, histograms, box
 * plots. The histograms have to be drawn before the box plots, because a strip may reuse the axis
 * that a histogram panel settled on.
 */
#include "present/SheetMarks.h"

#include "figure/BoxPlotStripMarks.h"
#include "figure/HistogramPanelMarks.h"
#include "figure/NumberLine.h"

std::vector<TPageMarks> SheetPageMarks(const TSheetPage& page)
{
    std::vector<TPageMarks> marks;
    for (const TSheetNumberLine& line : page.NumberLines)
        marks.push_back(
            NumberLineMarks({line.Left, line.Right, line.AxisY, line.PlotTop, line.From, line.To, line.Plot}));
    std::vector<TFixedAxis> histogramAxes;
    for (const TSheetHistograms& h : page.Histograms) {
        THistogramPanelMarks drawn =
            HistogramPanelMarks(*h.Row, {h.Area.Left, h.Area.Top, h.Area.Width, h.Area.Height, h.Columns, 1});
        // Pushed once per panel, so the index matches the one in page.Histograms.
        histogramAxes.push_back(drawn.Axis);
        marks.push_back(std::move(drawn.Marks));
    }
    for (const TSheetStrip& strip : page.Strips) {
        // A negative or too large index gives the strip a default axis.
        const bool shared =
            strip.AxisOfHistograms >= 0 && static_cast<std::size_t>(strip.AxisOfHistograms) < histogramAxes.size();
        const TFixedAxis axis = shared ? histogramAxes[static_cast<std::size_t>(strip.AxisOfHistograms)] : TFixedAxis{};
        marks.push_back(BoxPlotStripMarks(*strip.Strip, {strip.Left, strip.Top, strip.Right, strip.AxisY, 1, axis}));
    }
    return marks;
}
