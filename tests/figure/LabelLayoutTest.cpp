// Label layouts: overlapping labels move apart just enough, with a leader;
// labels that overlap nothing stay exactly where they were asked to go.
#include "figure/LabelLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Leaders read as their two ends in failure messages.
void PrintTo(const TLine& l, std::ostream* out)
{
    *out << l.p1().x() << "," << l.p1().y() << " -> " << l.p2().x() << "," << l.p2().y();
}

namespace {

// A label placed before the one under test. Its text counts as well as its cell: the same text
// asked for at the same cell is taken as one label and stays, while another text there has to
// move.
struct Earlier {
    std::string text;
    // Both the cell asked for and the one the label must get, so earlier labels have to be listed
    // where they neither overlap each other nor need moving.
    TRect cell;
};

// One label placed after the earlier ones, with neither a figure to stay inside nor an edge to fan
// from, so its place depends on the labels and obstacles alone.
struct Case {
    const char* name;
    // True when the value axis runs across the screen: labels then move in x instead of y, and the
    // loop below takes a gap of 6 instead of 1.
    bool alongX;
    // The side of the label on which its leader runs, two pixels off the cell. For an upright cell
    // at x 100, 24 wide and so ending at pixel 123, -1 gives a leader at x 98 and +1 one at x 125.
    int valueSide;
    // Forward moves a label only towards greater coordinates, Nearest takes the shorter way. With
    // a bar on rows 20 to 30 and a label 12 high asked at 18, back to 8 is 10 pixels and on to 31
    // is 13, so Nearest gives 8 and Forward 31.
    TLabelLayout::TMove move;
    std::vector<Earlier> earlier;
    // Bars the label must clear. Unlike labels they need no free pixel between: a label moved off
    // a bar on rows 20 to 30 may start at row 31 or end at row 19.
    std::vector<TRect> obstacles;
    std::string text;
    TRect asked;
    TRect expected;
    // Empty when the label stays where it was asked. Otherwise it runs from the middle of the
    // asked cell to the middle of the final one: asked at 11 and moved to 13, 12 high, gives 17 to
    // 19.
    std::optional<TLine> leader;
};

using Move = TLabelLayout::TMove;

// Cells are compared as text so that a failure reads like "100,13 24x12". The four numbers settle
// the rectangle, so equal texts mean equal cells.
std::string Show(const TRect& r)
{
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

}  // namespace

// The gap applies only once a label has to move: asked at 12 below a label on rows 0 to 11 it
// stays, asked at 11 it goes to 13. In the chain, 13 clears the first label but overlaps the
// second on rows 12 to 23, so the label ends at 25.
TEST(LabelLayout, OverlappingLabelsMoveJustEnoughAndOthersStayPut)
{
    // Upright labels 24 x 12 in one column at x 100; the value axis runs down.
    const Case cases[] = {
        {"apart",
         false,
         -1,
         Move::Forward,
         {{"1.00", {100, 0, 24, 12}}},
         {},
         "2.00",
         {100, 30, 24, 12},
         {100, 30, 24, 12},
         std::nullopt},
        {"touching is not overlapping",
         false,
         -1,
         Move::Forward,
         {{"1.00", {100, 0, 24, 12}}},
         {},
         "2.00",
         {100, 12, 24, 12},
         {100, 12, 24, 12},
         std::nullopt},
        {"one row overlaps: moved a pixel apart",
         false,
         -1,
         Move::Forward,
         {{"1.00", {100, 0, 24, 12}}},
         {},
         "2.00",
         {100, 11, 24, 12},
         {100, 13, 24, 12},
         TLine(98, 17, 98, 19)},
        {"same text at the same place is one label",
         false,
         -1,
         Move::Forward,
         {{"1.00", {100, 0, 24, 12}}},
         {},
         "1.00",
         {100, 0, 24, 12},
         {100, 0, 24, 12},
         std::nullopt},
        {"same text one pixel lower is another",
         false,
         -1,
         Move::Forward,
         {{"1.00", {100, 0, 24, 12}}},
         {},
         "1.00",
         {100, 1, 24, 12},
         {100, 13, 24, 12},
         TLine(98, 7, 98, 19)},
        {"different text at the same place",
         false,
         -1,
         Move::Forward,
         {{"26.24", {97, 50, 30, 12}}},
         {},
         "26.00",
         {97, 50, 30, 12},
         {97, 63, 30, 12},
         TLine(95, 56, 95, 69)},
        {"a chain pushes on",
         false,
         -1,
         Move::Forward,
         {{"1.00", {100, 0, 24, 12}}, {"1.10", {100, 12, 24, 12}}},
         {},
         "1.20",
         {100, 4, 24, 12},
         {100, 25, 24, 12},
         TLine(98, 10, 98, 31)},
        {"the leader passes wider labels on the value side",
         false,
         -1,
         Move::Forward,
         {{"10.00", {97, 0, 30, 12}}},
         {},
         "9.50",
         {100, 6, 24, 12},
         {100, 13, 24, 12},
         TLine(95, 12, 95, 19)},
        {"the leader faces the value on the other side",
         false,
         +1,
         Move::Forward,
         {{"1.00", {100, 0, 24, 12}}},
         {},
         "2.00",
         {100, 11, 24, 12},
         {100, 13, 24, 12},
         TLine(125, 17, 125, 19)},
        {"lying labels move across the screen, a character apart",
         true,
         -1,
         Move::Forward,
         {{"1.00", {0, 50, 24, 12}}},
         {},
         "1.10",
         {20, 50, 24, 12},
         {30, 50, 24, 12},
         TLine(32, 48, 42, 48)},
        {"a bar ahead: the shorter move is back",
         false,
         +1,
         Move::Nearest,
         {},
         {TRect(60, 20, 80, 11)},
         "5.50",
         {90, 18, 24, 12},
         {90, 8, 24, 12},
         TLine(115, 24, 115, 14)},
        {"a bar behind: the shorter move is on",
         false,
         +1,
         Move::Nearest,
         {},
         {TRect(60, 20, 80, 11)},
         "5.50",
         {90, 28, 24, 12},
         {90, 31, 24, 12},
         TLine(115, 34, 115, 37)},
        {"a bar that does not reach the label",
         false,
         +1,
         Move::Nearest,
         {},
         {TRect(60, 20, 29, 11)},
         "5.50",
         {90, 18, 24, 12},
         {90, 18, 24, 12},
         std::nullopt},
        {"forward never moves back",
         false,
         -1,
         Move::Forward,
         {},
         {TRect(60, 20, 80, 11)},
         "5.50",
         {90, 18, 24, 12},
         {90, 31, 24, 12},
         TLine(88, 24, 88, 37)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moved labels keep a pixel free stacked, a character's width side by side.
        TLabelLayout layout(c.alongX, c.valueSide, c.alongX ? 6 : 1);
        // Obstacles and earlier labels go in first, since the place returned for the label under
        // test can only allow for what the layout already holds.
        for (const TRect& o : c.obstacles) layout.AddObstacle(o);
        for (const Earlier& e : c.earlier) {
            const TLabelLayout::TPlace first = layout.Place(e.text, e.cell, c.move);
            // The expected cell was worked out from these positions, so a moved earlier label
            // would make the rest meaningless. The assertion leaves the whole test, later cases
            // included.
            ASSERT_EQ(Show(first.Cell), Show(e.cell)) << "earlier labels are laid out apart";
        }
        const TLabelLayout::TPlace got = layout.Place(c.text, c.asked, c.move);
        EXPECT_EQ(Show(got.Cell), Show(c.expected));
        // Must come before the leaders are compared: once both are known to be present or both
        // absent, testing the expected one is enough to read the other.
        ASSERT_EQ(got.Leader.has_value(), c.leader.has_value());
        if (c.leader) {
            EXPECT_EQ(*got.Leader, *c.leader);
        }
    }
}

namespace {

// A whole row laid out together, every label's final place checked.
struct RowCase {
    const char* name;
    bool alongX;
    int valueSide;
    // Free pixels kept between moved labels along the axis, given here for each row instead of
    // being derived from the direction.
    int gap;
    // The figure's bounds; when empty, KeepInside is not called and labels may go to any
    // coordinate.
    std::optional<TRect> inside;
    // A coordinate across the value axis, x for upright rows and y for lying ones. Leaders start
    // two pixels from it on the labels' side: edge 96 with side -1 gives 98, edge 60 with side +1
    // gives 58.
    std::optional<int> fanEdge;
    std::vector<TRect> obstacles;
    TLabelLayout::TMove move;
    // In the order of placing. The expected cells and the leaders below are matched to these by
    // index, so the three lists must be equally long.
    std::vector<TRect> asked;
    std::vector<TRect> expected;
    std::vector<std::optional<TLine>> leaders;
};

}  // namespace

// Limits act on whole runs here. Three labels 12 high with a gap of 1 take 38 pixels: in a figure
// 100 high the last starts at 88 and the others at 75 and 62, but in one 31 high they start at 0
// and run past the end.
TEST(LabelLayout, RowsStayInsideTheFigureAndLeadersFanOutBesideTheirEdge)
{
    // In the last row the leader at x 58 lies within the moved label's own width, 0 to 109, so it
    // ends at row 112, just above the label's top at 113, and not at the label's middle.
    const RowCase cases[] = {
        // Forward: 80, 93, 106; past the end at 99, the run moves back as a whole.
        {"a run pushed past the end moves back from it",
         false,
         -1,
         1,
         TRect(0, 0, 200, 100),
         std::nullopt,
         {},
         Move::Forward,
         {{100, 80, 24, 12}, {100, 82, 24, 12}, {100, 84, 24, 12}},
         {{100, 62, 24, 12}, {100, 75, 24, 12}, {100, 88, 24, 12}},
         {TLine(98, 86, 98, 68), TLine(98, 88, 98, 81), TLine(98, 90, 98, 94)}},
        {"lying, the run moves back a character apart",
         true,
         -1,
         6,
         TRect(0, 0, 100, 200),
         std::nullopt,
         {},
         Move::Forward,
         {{50, 10, 30, 13}, {60, 10, 30, 13}},
         {{34, 10, 30, 13}, {70, 10, 30, 13}},
         {TLine(65, 8, 49, 8), TLine(75, 8, 85, 8)}},
        {"a run longer than the figure starts at its start",
         false,
         -1,
         1,
         TRect(0, 0, 200, 31),
         std::nullopt,
         {},
         Move::Forward,
         {{100, 10, 24, 12}, {100, 12, 24, 12}, {100, 14, 24, 12}},
         {{100, 0, 24, 12}, {100, 13, 24, 12}, {100, 26, 24, 12}},
         {TLine(98, 16, 98, 6), TLine(98, 18, 98, 19), TLine(98, 20, 98, 32)}},
        {"a label asked before the figure's start moves inside",
         false,
         -1,
         1,
         TRect(0, 0, 200, 100),
         std::nullopt,
         {},
         Move::Forward,
         {{100, -5, 24, 12}},
         {{100, 0, 24, 12}},
         {TLine(98, 1, 98, 6)}},
        // Forward and back are 11 pixels each; forward would leave the figure.
        {"the side inside the figure wins",
         false,
         +1,
         1,
         TRect(0, 0, 200, 100),
         std::nullopt,
         {TRect(60, 85, 80, 10)},
         Move::Nearest,
         {{90, 84, 24, 12}},
         {{90, 73, 24, 12}},
         {TLine(115, 90, 115, 79)}},
        // The box's edge at 96: leaders start at 98 and the labels beside
        // the moved one stand off so that their leaders' lane, at 110, lies
        // 12 pixels beyond; the far label stays.
        {"leaders fan out from beside the edge",
         false,
         -1,
         1,
         std::nullopt,
         96,
         {},
         Move::Forward,
         {{99, 0, 24, 12}, {99, 11, 24, 12}, {99, 60, 24, 12}},
         {{112, 0, 24, 12}, {112, 13, 24, 12}, {99, 60, 24, 12}},
         {std::nullopt, TLine(98, 17, 110, 19), std::nullopt}},
        {"standing off stops at the figure's side",
         false,
         -1,
         1,
         TRect(0, 0, 130, 100),
         96,
         {},
         Move::Forward,
         {{99, 0, 24, 12}, {99, 11, 24, 12}},
         {{106, 0, 24, 12}, {106, 13, 24, 12}},
         {std::nullopt, TLine(98, 17, 104, 19)}},
        {"lying leaders fan out below the edge",
         true,
         -1,
         6,
         std::nullopt,
         180,
         {},
         Move::Forward,
         {{50, 183, 30, 13}, {60, 183, 30, 13}},
         {{50, 196, 30, 13}, {86, 196, 30, 13}},
         {std::nullopt, TLine(75, 182, 101, 194)}},
        // A cell on the figure's first or last pixel along the axis is inside:
        // it stays, and neither moves nor stands off for a leader.
        {"a label ending on the figure's last pixel stays",
         false,
         -1,
         1,
         TRect(0, 0, 200, 100),
         96,
         {},
         Move::Forward,
         {{99, 88, 24, 12}},
         {{99, 88, 24, 12}},
         {std::nullopt}},
        {"a label starting on the figure's first pixel stays",
         false,
         -1,
         1,
         TRect(0, 0, 200, 100),
         96,
         {},
         Move::Forward,
         {{99, 0, 24, 12}},
         {{99, 0, 24, 12}},
         {std::nullopt}},
        // Across the axis a label is moved in until it is whole, without a leader.
        {"a label past the figure's start across moves in",
         false,
         +1,
         1,
         TRect(0, 0, 600, 600),
         60,
         {},
         Move::Forward,
         {{-8, 55, 60, 12}},
         {{0, 55, 60, 12}},
         {std::nullopt}},
        {"a label past the figure's end across moves in",
         false,
         -1,
         1,
         TRect(0, 0, 600, 100),
         std::nullopt,
         {},
         Move::Forward,
         {{560, 10, 60, 12}},
         {{540, 10, 60, 12}},
         {std::nullopt}},
        {"a label ending on the figure's last pixel across stays",
         false,
         -1,
         1,
         TRect(0, 0, 600, 100),
         std::nullopt,
         {},
         Move::Forward,
         {{540, 10, 60, 12}},
         {{540, 10, 60, 12}},
         {std::nullopt}},
        {"lying, a label below the figure moves up into it",
         true,
         -1,
         6,
         TRect(0, 0, 600, 600),
         std::nullopt,
         {},
         Move::Forward,
         {{100, 590, 30, 13}},
         {{100, 587, 30, 13}},
         {std::nullopt}},
        {"a label wider than the figure starts at its start",
         false,
         +1,
         1,
         TRect(0, 0, 50, 100),
         std::nullopt,
         {},
         Move::Forward,
         {{-20, 10, 80, 12}},
         {{0, 10, 80, 12}},
         {std::nullopt}},
        // Two wide labels moved in over the edge at 60: the second moves on
        // along, and its leader runs beside the edge to the label's end.
        {"a wide label over the edge is met beside it",
         false,
         +1,
         1,
         TRect(0, 0, 600, 600),
         60,
         {},
         Move::Forward,
         {{-50, 100, 110, 12}, {-50, 105, 110, 12}},
         {{0, 100, 110, 12}, {0, 113, 110, 12}},
         {std::nullopt, TLine(58, 111, 58, 112)}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        TLabelLayout layout(c.alongX, c.valueSide, c.gap);
        // The bounds and the edge are set before any label is placed, so they hold for the whole
        // row.
        if (c.inside) layout.KeepInside(*c.inside);
        if (c.fanEdge) layout.FanFrom(*c.fanEdge);
        for (const TRect& o : c.obstacles) layout.AddObstacle(o);
        // The numbered texts keep any two labels from counting as one. The returned places are
        // dropped because a later label can still shift earlier ones, as when a run is moved back
        // from the figure's end.
        for (std::size_t i = 0; i < c.asked.size(); ++i) layout.Place("label " + std::to_string(i), c.asked[i], c.move);
        // Read once the whole row is in, when no further label can move the others.
        const std::vector<TLabelLayout::TPlace> places = layout.Places();
        // Guards the indexing below, which runs over the places and reads the expected lists at
        // the same index.
        ASSERT_EQ(places.size(), c.expected.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Show(places[i].Cell), Show(c.expected[i]));
            // As in the test above, presence is settled first so that neither leader is read while
            // empty.
            ASSERT_EQ(places[i].Leader.has_value(), c.leaders[i].has_value());
            if (c.leaders[i]) {
                EXPECT_EQ(*places[i].Leader, *c.leaders[i]);
            }
        }
    }
}
