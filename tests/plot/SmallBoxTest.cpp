// A box a few pixels high under the mean's mark: the mark's white cell
// leaves the box's quartile lines, its sides and the whiskers whole, and
// only the median keeps a gap around the mark.
#include "figure/Figure.h"

#include "plot/MyImage.h"

#include "FigureTables.h"
#include "PlotTestSupport.h"

#include <cmath>
#include <string>

namespace {

// Quartiles 50 and 51 on a value axis of 0..100 (4.8 pixels a unit): the
// box is 5 pixels high, the mark's cell 21 high and 19 wide.
TTableState SmallBox(bool lying, double mean)
{
    TTableState s;
    FillRows(s, {{40, 1}, {50, 1}, {50.5, 1}, {51, 1}, {60, 1}});
    s.Total = 5;
    s.Mean = mean;
    const double summary[7] = {40, 40, 50, 50.5, 51, 60, 60};
    SetSummaryValues(s, summary);
    s.Summary[1].Pos = 1;
    s.Summary[5].Pos = 5;
    s.PlotFrom = 0;
    s.PlotTo = 100;
    s.FenceWhiskers = true;
    s.Horizontal = lying;
    return s;
}

// Pixels of the box panel on a 640 x 600 surface: `along` the value axis
// (60 + 4.8 * value down, or 80 + 4.8 * value right), `across` pixels from
// the origin (right, or down).
struct Panel {
    bool lying;
    int Along(double v) const { return static_cast<int>(std::lround((lying ? 80 : 60) + 4.8 * v)); }
    QPoint At(int along, int across) const { return lying ? QPoint(along, 300 + across) : QPoint(320 + across, along); }
};

}  // namespace

TEST(SmallBox, TheMeansMarkLeavesTheBoxAndWhiskersWhole)
{
    struct Case {
        const char* name;
        double mean;
    };
    // The mean inside the box, and on the upper whisker just past Q3.
    const Case cases[] = {{"mean in the box", 50.6}, {"mean on the whisker", 53}};
    for (const Case& c : cases)
        for (bool lying : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (lying ? ", lying" : ", upright"));
            TMyImage image(nullptr, QRect(0, 0, 640, 600));
            ASSERT_TRUE(DrawFigureOn(image, SmallBox(lying, c.mean)));
            const QImage& canvas = image.Canvas();
            const Panel p{lying};
            const auto black = [&](int along, int across) {
                const QPoint at = p.At(along, across);
                return IsBlack(canvas, at.x(), at.y());
            };
            const int q1 = p.Along(50), q3 = p.Along(51), median = p.Along(50.5), mean = p.Along(c.mean);
            ASSERT_LE(std::abs(q3 - mean), 10) << "the mark's cell reaches Q3";

            for (int across = 120; across <= 180; ++across) {
                EXPECT_TRUE(black(q1, across)) << "Q1 at " << across;
                EXPECT_TRUE(black(q3, across)) << "Q3 at " << across;
            }
            for (int along = q1; along <= q3; ++along) {
                EXPECT_TRUE(black(along, 120)) << "side at " << along;
                EXPECT_TRUE(black(along, 180)) << "side at " << along;
            }
            for (int along = p.Along(40); along <= q1; ++along)
                EXPECT_TRUE(black(along, 150)) << "whisker at " << along;
            for (int along = q3; along <= p.Along(60); ++along)
                EXPECT_TRUE(black(along, 150)) << "whisker at " << along;

            // The median: whole outside the mark's cell (141..159 across
            // upright, 140..160 lying), white where the cell is but the mark
            // is not.
            if (std::abs(median - mean) <= 10) {
                for (int across : {120, 138, 163, 180}) EXPECT_TRUE(black(median, across)) << "median at " << across;
                for (int across : {141, 142, 143, 157, 158, 159})
                    EXPECT_FALSE(black(median, across)) << "median's gap at " << across;
            }
        }
}
