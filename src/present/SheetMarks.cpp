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
    for (const TSheetStrip& strip : page.Strips)
        marks.push_back(BoxPlotStripMarks(*strip.Strip, {strip.Left, strip.Top, strip.Right, strip.AxisY, 1}));
    for (const TSheetHistograms& h : page.Histograms)
        marks.push_back(
            HistogramPanelMarks(*h.Row, {h.Area.Left, h.Area.Top, h.Area.Width, h.Area.Height, h.Columns, 1}).Marks);
    return marks;
}
