// Label layouts: overlapping labels move apart just enough, with a leader;
// labels that overlap nothing stay exactly where they were asked to go.
#include "figure/LabelLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Earlier {
    std::string text;
    TRect cell;
};

struct Case {
    const char* name;
    bool alongX;
    int valueSide;
    TLabelLayout::TMove move;
    std::vector<Earlier> earlier;
    std::vector<TRect> obstacles;
    std::string text;
    TRect asked;
    TRect expected;
    std::optional<TLine> leader;
};

using Move = TLabelLayout::TMove;

std::string Show(const TRect& r)
{
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

}  // namespace

TEST(LabelLayout, OverlappingLabelsMoveJustEnoughAndOthersStayPut)
{
    // Upright labels 24 x 12 in one column at x 100; the value axis runs down.
    const Case cases[] = {
        {"apart", false, -1, Move::Forward, {{"1.00", {100, 0, 24, 12}}}, {}, "2.00", {100, 30, 24, 12},
         {100, 30, 24, 12}, std::nullopt},
        {"touching is not overlapping", false, -1, Move::Forward, {{"1.00", {100, 0, 24, 12}}}, {}, "2.00",
         {100, 12, 24, 12}, {100, 12, 24, 12}, std::nullopt},
        {"one row overlaps", false, -1, Move::Forward, {{"1.00", {100, 0, 24, 12}}}, {}, "2.00", {100, 11, 24, 12},
         {100, 12, 24, 12}, TLine(98, 17, 98, 18)},
        {"same text at the same place is one label", false, -1, Move::Forward, {{"1.00", {100, 0, 24, 12}}}, {},
         "1.00", {100, 0, 24, 12}, {100, 0, 24, 12}, std::nullopt},
        {"same text one pixel lower is another", false, -1, Move::Forward, {{"1.00", {100, 0, 24, 12}}}, {}, "1.00",
         {100, 1, 24, 12}, {100, 12, 24, 12}, TLine(98, 7, 98, 18)},
        {"different text at the same place", false, -1, Move::Forward, {{"26.24", {97, 50, 30, 12}}}, {}, "26.00",
         {97, 50, 30, 12}, {97, 62, 30, 12}, TLine(95, 56, 95, 68)},
        {"a chain pushes on", false, -1, Move::Forward,
         {{"1.00", {100, 0, 24, 12}}, {"1.10", {100, 12, 24, 12}}}, {}, "1.20", {100, 4, 24, 12},
         {100, 24, 24, 12}, TLine(98, 10, 98, 30)},
        {"the leader passes wider labels on the value side", false, -1, Move::Forward,
         {{"10.00", {97, 0, 30, 12}}}, {}, "9.50", {100, 6, 24, 12}, {100, 12, 24, 12}, TLine(95, 12, 95, 18)},
        {"the leader faces the value on the other side", false, +1, Move::Forward, {{"1.00", {100, 0, 24, 12}}},
         {}, "2.00", {100, 11, 24, 12}, {100, 12, 24, 12}, TLine(125, 17, 125, 18)},
        {"lying labels move across the screen", true, -1, Move::Forward, {{"1.00", {0, 50, 24, 12}}}, {}, "1.10",
         {20, 50, 24, 12}, {24, 50, 24, 12}, TLine(32, 48, 36, 48)},
        {"a bar ahead: the shorter move is back", false, +1, Move::Nearest, {}, {TRect(60, 20, 80, 11)}, "5.50",
         {90, 18, 24, 12}, {90, 8, 24, 12}, TLine(115, 24, 115, 14)},
        {"a bar behind: the shorter move is on", false, +1, Move::Nearest, {}, {TRect(60, 20, 80, 11)}, "5.50",
         {90, 28, 24, 12}, {90, 31, 24, 12}, TLine(115, 34, 115, 37)},
        {"a bar that does not reach the label", false, +1, Move::Nearest, {}, {TRect(60, 20, 29, 11)}, "5.50",
         {90, 18, 24, 12}, {90, 18, 24, 12}, std::nullopt},
        {"forward never moves back", false, -1, Move::Forward, {}, {TRect(60, 20, 80, 11)}, "5.50",
         {90, 18, 24, 12}, {90, 31, 24, 12}, TLine(88, 24, 88, 37)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLabelLayout layout(c.alongX, c.valueSide);
        for (const TRect& o : c.obstacles) layout.AddObstacle(o);
        for (const Earlier& e : c.earlier) {
            const TLabelLayout::TPlace first = layout.Place(e.text, e.cell, c.move);
            ASSERT_EQ(Show(first.Cell), Show(e.cell)) << "earlier labels are laid out apart";
        }
        const TLabelLayout::TPlace got = layout.Place(c.text, c.asked, c.move);
        EXPECT_EQ(Show(got.Cell), Show(c.expected));
        ASSERT_EQ(got.Leader.has_value(), c.leader.has_value());
        if (c.leader) {
            EXPECT_EQ(*got.Leader, *c.leader);
        }
    }
}
