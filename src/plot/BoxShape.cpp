/*
 * Fits a value range to the canvas and draws the box, whiskers, outlying rows and mean in
 * coordinates whose y is the value.
 */
#include "plot/BoxShape.h"

#include "plot/Canvas.h"
#include "runtime/Checked.h"
#include "runtime/Extended.h"

#include <cstdint>

// The first result is the middle of the range; the second scales the range to 1.6 times y0: for y0
// = 5 and 0 to 10 they are 5 and -0.8.
TValueScale ValueScaleFor(double y0, double from, double to)
{
    return {StoreDouble(Divide(Extended(to) + from, 2)), StoreDouble(Divide(-(Extended(16) / 10) * y0, Extended(to) - from))};
}

TWhiskerEnds WhiskerEndsOf(const TTableState& s)
{
    if (s.FenceWhiskers) return {s.Summary[1].Value, s.Summary[5].Value};
    return {s.Summary[0].Value, s.Summary[6].Value};
}

void DrawBoxShape(TCanvas& image, const TTableState& s)
{
    const auto& sum = s.Summary;
    const TWhiskerEnds ends = WhiskerEndsOf(s);
    const double lo = ends.Low;
    const double hi = ends.High;

    image.RectLine(-1, 1, sum[2].Value, sum[4].Value);
    image.Line(-1, sum[3].Value, 1, sum[3].Value);
    image.Line(-0.5, lo, 0.5, lo);
    image.Line(-0.5, hi, 0.5, hi);
    image.Line(0, lo, 0, sum[2].Value);
    image.Line(0, sum[4].Value, 0, hi);

    if (s.FenceWhiskers) {
        // One mark per row beyond a whisker end, whatever its frequency.
        image.SetFontSize(4);
        // Both loops stop short of the whisker rows: with ends at rows 3 and 8 of 10, rows 1, 2,
        // 10 and 9 are visited.
        std::uint8_t i = 1;
        while (i < sum[1].Pos) {
            if (s.Rows[i].Freq > 0) image.TextAt("◯", 0, s.Rows[i].Value);
            CheckedInc(i);
        }
        i = s.RowCount;
        while (i > sum[5].Pos) {
            if (s.Rows[i].Freq > 0) image.TextAt("◯", 0, s.Rows[i].Value);
            CheckedDec(i);
        }
    }

    image.SetFontSize(14);
    image.TextAligned(0, 0, 0, s.Mean, "＋");
}
