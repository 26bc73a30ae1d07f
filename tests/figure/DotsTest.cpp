// The dots of the figure that moves with the data: a dot drawn as few
// rectangles covers exactly the pixels of its disc.
#include "figure/Dots.h"

#include "figure/Canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

std::set<std::pair<int, int>> Pixels(const std::vector<TRect>& rects)
{
    std::set<std::pair<int, int>> pixels;
    for (const TRect& r : rects)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) pixels.insert({x, y});
    return pixels;
}

}  // namespace

TEST(DotsTest, ADotsBandsCoverExactlyTheDiscsPixelsWithOneBandPerRowWidth)
{
    for (int radius = 0; radius <= 6; ++radius) {
        SCOPED_TRACE(radius);
        const TPoint centre(40, 17);
        const std::vector<TRect> rows = DiscRows(centre, radius);
        const std::vector<TRect> bands = DiscBands(centre, radius);
        EXPECT_EQ(Pixels(bands), Pixels(rows));
        std::set<int> widths;
        for (const TRect& row : rows) widths.insert(row.width());
        EXPECT_EQ(bands.size(), widths.size());
    }
}
