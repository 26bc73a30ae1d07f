// The vector canvas and the figure surface's kept drawing: the same items at
// the same pixels as the bitmap.
#include "figure/Figure.h"
#include "plot/MyImage.h"
#include "figure/VectorCanvas.h"
#include "runtime/Format.h"

#include "FigureTables.h"
#include "PlotTestSupport.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// Turns each item into one line of text, so two drawings compare as string lists and a failure
// shows the item that differs. The order of items counts. Size is left out, so callers check it on
// their own, and an item that is not a line is written with the text fields.
std::vector<std::string> Describe(const TVectorFigure& figure)
{
    std::vector<std::string> out;
    for (const TVectorItem& item : figure.Items) {
        std::ostringstream line;
        if (item.Kind == TVectorItem::TKind::Line)
            line << "line " << item.From.x() << "," << item.From.y() << " " << item.To.x() << "," << item.To.y();
        else
            line << "text " << item.Text << " " << item.TopLeft.x() << "," << item.TopLeft.y() << " "
                 << item.Extent.width() << "x" << item.Extent.height() << " a" << item.Ascent << " " << item.Points
                 << "pt";
        out.push_back(line.str());
    }
    return out;
}

}  // namespace

TEST(VectorCanvas, KeepsTheSurfacesDrawingItemForItem)
{
    for (bool lying : {false, true})
        for (bool fences : {false, true}) {
            SCOPED_TRACE(testing::Message() << (lying ? "lying" : "upright") << (fences ? " fenced" : ""));
            TTableState s = SmallTable(false);
            s.Horizontal = lying;
            s.FenceWhiskers = fences;
            TMyImage surface(nullptr, QRect(0, 0, 640, 600));
            TVectorCanvas vector(TSize(640, 600));
            // Stops here if drawing fails: two drawings left empty would otherwise compare equal
            // and pass.
            ASSERT_TRUE(DrawFigureOn(surface, s));
            ASSERT_TRUE(DrawFigureOn(vector, s));
            EXPECT_EQ(Describe(vector.Drawing()), Describe(surface.Drawn()));
            EXPECT_EQ(surface.Drawn().Size, TSize(640, 600));
        }
}

TEST(VectorCanvas, ItemsStandAtTheBitmapsPixels)
{
    TMyImage surface(nullptr, QRect(0, 0, 200, 100));
    surface.SetUnit(1);  // world units are pixels, y up, origin at 100, 50
    // With one unit per pixel and y growing upwards, x is added to 100 and y is taken from 50:
    // (-10, 5) lands on pixel (90, 45) and (20, -5) on (120, 55).
    surface.Line(-10, 5, 20, -5);
    surface.SetFontSize(14);
    surface.TextAligned(0, 0, 30, 0, "＋");
    const TVectorFigure& kept = surface.Drawn();
    ASSERT_EQ(kept.Items.size(), 2u);
    const TVectorItem& line = kept.Items[0];
    EXPECT_EQ(line.From, TPoint(90, 45));
    EXPECT_EQ(line.To, TPoint(120, 55));
    EXPECT_TRUE(IsBlack(surface.Canvas(), 90, 45));

    const TVectorItem& mark = kept.Items[1];
    const TSize e = surface.TextExtent("＋");
    EXPECT_EQ(mark.Text, "＋");
    EXPECT_EQ(mark.Points, 14);
    EXPECT_EQ(mark.Extent, e);
    // World (30, 0) is pixel (130, 50), and the cell is centred on it. The halving is integer
    // division, so an odd extent puts the spare pixel right or below.
    EXPECT_EQ(mark.TopLeft, TPoint(130 - e.width() / 2, 50 - e.height() / 2));
    // The text cell is exactly where the bitmap shows the mark.
    EXPECT_TRUE(HasInk(surface.Canvas(), QRect(ToQt(mark.TopLeft), ToQt(e))));
    // The three columns just right of the cell must be blank, which catches an extent too narrow
    // or a cell kept too far left.
    EXPECT_FALSE(HasInk(surface.Canvas(), QRect(mark.TopLeft.x() + e.width(), mark.TopLeft.y(), 3, e.height())));
}
