/*
 * Turns a row of histograms into page marks: bars, lines and labels, with nothing drawn here. What
 * the cells share is settled first: the greatest frequency, the frequency step and top, the class
 * boundaries and the widest label. One pass over the cells then lays out each and appends its
 * marks, bars before the axes that cover their feet. As the shared figures are the same for each
 * cell, equal counts come out equally high across the grid.
 */
#include "figure/HistogramPanelMarks.h"

#include "figure/BoxPlotStripMarks.h"
#include "figure/RoundTicks.h"
#include "runtime/Format.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNameSize = 4.0;  // mm
constexpr double kLabelSize = 3.0;
// Frequency ticks: no more than this many labelled.
constexpr int kMostFrequencyTicks = 6;

// The frequency axis's labelled step: a round whole number, and its top, a
// whole step at or above the greatest frequency.
void FrequencySteps(std::int32_t most, double& step, double& top)
{
    const TTicks ticks = RoundTicks(0, std::max(most, 1), kMostFrequencyTicks);
    // Counts are whole, so the step is at least 1; a step rounded to 0 would break the division
    // below and keep the tick loop from advancing.
    step = std::max(1.0, std::round(ticks.Step));
    // A greatest count of 23 with a step of 5 gives 25. The small margin keeps a quotient a hair
    // above a whole number from adding a step, and with no counts the top is one step.
    top = std::max(step, std::ceil(most / step - 1e-9) * step);
}

// 1, 2 or 5 times a power of ten.
bool IsRoundStep(double step)
{
    if (!(step > 0)) return false;
    // Scales the step to between 1 and 10: 0.5 gives 5 and passes, 15 gives 1.5 and fails. The
    // margin keeps a logarithm just under a whole number from yielding 10 in place of 1.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    return std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 || std::abs(mantissa - 5) < 1e-6;
}

bool IsMultiple(double value, double step)
{
    const double k = value / step;
    // The tolerance is needed because 0.3 / 0.1 comes out just below 3 in binary.
    return std::abs(k - std::round(k)) < 1e-6;
}

}  // namespace

THistogramPanelMarks HistogramPanelMarks(const THistogramRow& row, const THistogramPanelOnPage& page)
{
    THistogramPanelMarks out;
    TPageMarks& marks = out.Marks;
    const double s = page.Scale;
    const std::size_t count = row.Histograms.size();
    if (count == 0) return out;
    const int columns = std::max(1, page.Columns);
    // Rounded up, so that a last row partly filled still gets its height: 5 histograms in 2
    // columns take 3 rows.
    const std::size_t rows = (count + columns - 1) / columns;
    const double cellWidth = page.Width / columns, cellHeight = page.Height / static_cast<double>(rows);

    std::size_t classes = 0;
    std::int32_t most = 0;
    for (const THistogramCounts& h : row.Histograms) {
        // The longest histogram sets the number of classes; shorter ones count as 0 beyond their
        // end.
        classes = std::max(classes, h.Counts.size());
        for (const std::int32_t c : h.Counts) most = std::max(most, c);
    }
    double step = 1, top = 1;
    FrequencySteps(most, step, top);

    std::vector<std::string> boundaries;  // the class boundaries' labels
    std::vector<double> boundaryValues;
    double widest = 0;
    const double width = DrawnPlace(row.ClassWidth);
    for (std::size_t j = 0; j <= classes; ++j) {
        // Each boundary is multiplied out from the first, not added to the one before, so rounding
        // does not build up. There is one more boundary than classes, hence at least one even
        // without classes.
        const TDecimal at = Add(row.FirstClassLow, MultiplySmall(row.ClassWidth, static_cast<std::int64_t>(j)));
        boundaryValues.push_back(DrawnPlace(at));
        boundaries.push_back(FloatToStr(boundaryValues.back()));
        widest = std::max(widest, LabelWidth(boundaries.back(), kLabelSize * s));
    }
    const std::string unit = row.Unit.empty() ? "" : "(" + row.Unit + ")";
    const std::string countUnit = row.CountUnit.empty() ? "" : "(" + row.CountUnit + ")";
    const double frequencyWidth = LabelWidth(FloatToStr(top), kLabelSize * s);

    for (std::size_t h = 0; h < count; ++h) {
        // Cells fill row by row: with 2 columns, the histogram at index 4 stands in column 0 of
        // row 2.
        const double cellLeft = page.Left + cellWidth * static_cast<double>(h % columns);
        const double cellTop = page.Top + cellHeight * static_cast<double>(h / columns);
        THistogramCell cell;
        // The left margin holds the wider of the top frequency's label and half the count unit,
        // plus 2.5 mm for tick and gap.
        const double axisX = cellLeft + std::max(frequencyWidth, LabelWidth(countUnit, kLabelSize * s) / 2) + 2.5 * s;
        // Room at the right for the unit after the last boundary's label.
        const double barsRight =
            cellLeft + cellWidth - s - (unit.empty() ? 0 : UnitRoom(boundaries.back(), unit, kLabelSize * s, s));
        cell.BarsLeft = axisX;
        cell.ClassPitch = classes == 0 ? 0 : (barsRight - axisX) / static_cast<double>(classes);
        cell.FrequencyTopY = cellTop + kNameSize * s + 3 * s;
        cell.Baseline = cellTop + cellHeight - kLabelSize * s - 4 * s;
        cell.FrequencyTop = top;
        // Stored as a copy, so a change to the cell after this point would not reach the caller.
        out.Cells.push_back(cell);

        marks.Labels.push_back(
            {row.Histograms[h].Name, (axisX + barsRight) / 2, cellTop, kNameSize * s, TLabelAnchor::Centre, true});
        auto y = [&](double frequency) {
            return cell.Baseline - frequency / top * (cell.Baseline - cell.FrequencyTopY);
        };

        // The bars, then the axes over their feet.
        const std::vector<std::int32_t>& counts = row.Histograms[h].Counts;
        const THistogramHighlight& lit = row.Highlight;
        auto countAt = [&](std::size_t i) { return i < counts.size() ? counts[i] : 0; };
        auto xAt = [&](std::size_t j) { return cell.BarsLeft + cell.ClassPitch * static_cast<double>(j); };
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (counts[i] <= 0) continue;
            const bool on = lit.Histogram == static_cast<int>(h) && static_cast<int>(i) >= lit.FirstClass &&
                            static_cast<int>(i) <= lit.LastClass;
            marks.Bars.push_back({xAt(i), y(counts[i]), cell.ClassPitch, cell.Baseline - y(counts[i]), on});
            for (const double at : {y(counts[i]), cell.Baseline})
                marks.Lines.push_back({xAt(i), at, xAt(i + 1), at, true});
        }
        // Each class boundary's edge once, as high as the taller bar beside it.
        for (std::size_t j = 0; j <= classes; ++j) {
            // Between counts of 3 and 7 the edge rises to 7. Outside the first and last class the
            // neighbour counts as 0.
            const std::int32_t taller = std::max(j == 0 ? 0 : countAt(j - 1), countAt(j));
            if (taller > 0) marks.Lines.push_back({xAt(j), cell.Baseline, xAt(j), y(taller), true});
        }
        marks.Lines.push_back({axisX, cell.Baseline, barsRight, cell.Baseline, false});
        marks.Lines.push_back({axisX, cell.FrequencyTopY - 1.5 * s, axisX, cell.Baseline, false});

        // Class boundaries labelled at a round step of classes, the least that
        // leaves each label its room: every boundary, or those on a multiple
        // of 1, 2 or 5 times a power of ten.
        double labelStep = 0;  // 0: every boundary
        // With classes 5 wide, a pitch of 4 and 10 needed for a label, steps 5 and 10 are too
        // tight, 15 is not round, and 20 fits at 16. When none fits, the last round step tried
        // stays.
        for (std::size_t every = 1; every <= classes; ++every) {
            const double stepValue = width * static_cast<double>(every);
            if (every > 1 && !IsRoundStep(stepValue)) continue;
            labelStep = every == 1 ? 0 : stepValue;
            if (cell.ClassPitch * static_cast<double>(every) >= widest + 1.0 * s) break;
        }
        // The cells share one value axis, so the first one's is recorded; Left and Right are that
        // cell's own page positions.
        if (h == 0) {
            out.Axis = {boundaryValues.front(), boundaryValues.back(), labelStep == 0 ? width : labelStep, width};
            marks.From = out.Axis.From;
            marks.To = out.Axis.To;
            marks.Step = out.Axis.Step;
            marks.Left = cell.BarsLeft;
            marks.Right = barsRight;
        }
        for (std::size_t j = 0; j <= classes; ++j) {
            const double x = cell.BarsLeft + cell.ClassPitch * static_cast<double>(j);
            // Chosen by the boundary's value, not its index: boundaries 5, 10, 15, 20 with a step
            // of 10 are labelled at 10 and 20.
            const bool labelled = labelStep == 0 || IsMultiple(boundaryValues[j], labelStep);
            marks.Lines.push_back({x, cell.Baseline, x, cell.Baseline + (labelled ? 1.2 : 0.6) * s, false});
            if (labelled) marks.Labels.push_back({boundaries[j], x, cell.Baseline + 1.6 * s, kLabelSize * s});
        }
        if (!unit.empty())
            marks.Labels.push_back(
                UnitAfter(boundaries.back(), barsRight, unit, cell.Baseline + 1.6 * s, kLabelSize * s, s));
        // The margin keeps the tick at the top itself from being lost to rounding.
        for (double f = 0; f <= top + 1e-9; f += step) {
            marks.Lines.push_back({axisX - 1.2 * s, y(f), axisX, y(f), false});
            marks.Labels.push_back(
                {FloatToStr(f), axisX - 1.6 * s, y(f) - kLabelSize * s / 2, kLabelSize * s, TLabelAnchor::Right});
        }
        if (!countUnit.empty())
            marks.Labels.push_back({countUnit, axisX + s, cell.FrequencyTopY - 1.5 * s - kLabelSize * s, kLabelSize * s,
                                    TLabelAnchor::Left});
    }
    return out;
}
