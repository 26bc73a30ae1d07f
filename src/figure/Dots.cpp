/*
 * Places stacked dots for a table's observations in pixels, draws them and finds the one under a
 * pixel. Drawing and hit testing both take their centres from DotPlaces, which works them out
 * afresh from the surface and the table, so the two agree as long as both are given the same pair.
 * Nothing is kept between calls.
 */
#include "figure/Dots.h"

#include "figure/Canvas.h"
#include "figure/FigurePanels.h"

#include <algorithm>
#include <cmath>

namespace {

// The first dot stands this far from the box's centre line, in the box
// plot's frame (the box spans -1 to 1), on the histogram's side; a stack
// may run to kStackEnd, clear of the histogram's tallest usual bar.
constexpr double kStackStart = -2.6;
constexpr double kStackEnd = -6.0;
// One dot's width, 7 pixels for radius 3, so that neighbours in a stack do not overlap.
constexpr std::int32_t kDotSpacing = 2 * kDotRadius + 1;

constexpr TColour kDotColour{40, 40, 40};
constexpr TColour kTintColour{230, 120, 0};
constexpr TColour kChosenColour{0, 90, 220};

TPoint Pixel(const TWorldTransform& panel, double across, double value)
{
    std::int32_t X, Y;
    panel.ToScreen(across, value, X, Y);
    return {X, Y};
}

}  // namespace

std::vector<TDotPlace> DotPlaces(const TWorldTransform& surface, const TTableState& s)
{
    // Worked on a copy, since FigureFrameOf and EnterBoxPlotPanel both reset the transform they
    // are given.
    TWorldTransform panel = surface;
    EnterBoxPlotPanel(panel, FigureFrameOf(panel, s));
    std::vector<TDotPlace> places;
    for (int i = 1; i <= s.RowCount; ++i) {
        const TClassRow& row = s.Rows[i];
        if (row.Freq <= 0) continue;
        const TPoint start = Pixel(panel, kStackStart, row.Value);
        const TPoint end = Pixel(panel, kStackEnd, row.Value);
        const double dx = end.x() - start.x(), dy = end.y() - start.y();
        const double length = std::hypot(dx, dy);
        // Whole gaps plus the first dot: a stack 102 pixels long holds 14 gaps of 7, so 15 dots.
        const std::int32_t fits = std::max<std::int32_t>(1, static_cast<std::int32_t>(length / kDotSpacing) + 1);
        const std::int32_t drawn = std::min(row.Freq, fits);
        for (std::int32_t k = 0; k < drawn; ++k) {
            const double along = length > 0 ? k * kDotSpacing / length : 0;
            TDotPlace dot;
            dot.Rank = row.RankLow + k;
            dot.Row = i;
            dot.Centre = TPoint(start.x() + static_cast<std::int32_t>(std::lround(dx * along)),
                                start.y() + static_cast<std::int32_t>(std::lround(dy * along)));
            // With 15 dots drawn for a frequency of 120, the last has k = 14 and reads ×106:
            // itself and the 105 not drawn.
            if (k == drawn - 1 && row.Freq > drawn) dot.Count = "×" + std::to_string(row.Freq - k);
            places.push_back(dot);
        }
    }
    return places;
}

std::vector<TRect> DiscBands(TPoint centre, std::int32_t radius)
{
    // The rows of a disc widen to its middle and narrow again, so the rows at
    // least as wide as a given row are one run of rows.
    const std::vector<TRect> rows = DiscRows(centre, radius);
    std::vector<TRect> bands;
    // Row widths of 3, 5, 7, 7, 7, 5, 3 would give three bands: 3 wide over all seven rows, 5 over
    // the middle five and 7 over the middle three.
    for (const TRect& row : rows) {
        const bool seen =
            std::any_of(bands.begin(), bands.end(), [&](const TRect& b) { return b.width() == row.width(); });
        if (seen) continue;
        int top = row.top(), bottom = row.bottom();
        for (const TRect& other : rows)
            if (other.width() >= row.width()) {
                top = std::min(top, other.top());
                bottom = std::max(bottom, other.bottom());
            }
        bands.emplace_back(TPoint(row.left(), top), TPoint(row.right(), bottom));
    }
    return bands;
}

TDotPlace DotAtPixel(const TWorldTransform& surface, const TTableState& s, TPoint pixel)
{
    for (const TDotPlace& dot : DotPlaces(surface, s)) {
        const std::int32_t dx = pixel.x() - dot.Centre.x(), dy = pixel.y() - dot.Centre.y();
        // One pixel of slack beyond the radius: an offset of (3, 2) gives 13 against 16 and hits,
        // (3, 3) gives 18 and misses. The first match in row order wins.
        if (dx * dx + dy * dy <= (kDotRadius + 1) * (kDotRadius + 1)) return dot;
    }
    return {};
}

bool IsChosenDot(const TTableState& s, const TDotPlace& dot, std::int32_t chosen)
{
    // A dot with a count answers for its own rank up to the row's last, a plain dot for its own
    // alone.
    return chosen >= dot.Rank && chosen <= s.Rows[dot.Row].RankHigh && (dot.Count.empty() ? chosen == dot.Rank : true);
}

void DrawDots(TCanvas& image, const TTableState& s, const TLiveMarks& marks)
{
    for (const TDotPlace& dot : DotPlaces(image, s)) {
        const double value = s.Rows[dot.Row].Value;
        const bool chosen = IsChosenDot(s, dot, marks.Chosen);
        const bool tinted = marks.Tinted && marks.TintLow <= value && value <= marks.TintHigh;
        // The chosen colour wins over the tint when a dot is both.
        const TColour colour = chosen ? kChosenColour : tinted ? kTintColour : kDotColour;
        for (const TRect& band : DiscBands(dot.Centre, chosen && marks.Moving ? kDotRadius + 1 : kDotRadius))
            image.PixelRect(band, colour);
        if (!dot.Count.empty())
            image.PixelText(dot.Count,
                            TPoint(dot.Centre.x() + kDotRadius + 2, dot.Centre.y() - image.TextAscent() / 2));
    }
}
