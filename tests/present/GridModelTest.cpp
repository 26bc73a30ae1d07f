// The grid as the views show it: the rows' texts as read and once sorted,
// the count of the times they were written anew, and the hand edits that
// count as typed data until then.
#include "present/ColumnNames.h"
#include "present/GridModel.h"

#include "session/Session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TRow = std::vector<std::string>;

class GridModelTest : public ::testing::Test {
protected:
    GridModelTest() : session([this] { return memo; }), grid(session)
    {
        // What a view would write each time: the first and the last row.
        grid.SetFollower([this] { written.push_back({grid.Row(1), grid.Row(grid.RowCount())}); });
        session.AddListener(grid);
        session.SetMessageSink([](const std::string&) {});
    }

    std::string memo = "3\n1.5\n2.25\n5\n4\n";
    TSession session;
    TGridModel grid;
    std::vector<std::vector<TRow>> written;
};

}  // namespace

TEST_F(GridModelTest, TheRowsAreWrittenAsReadThenSortedWithTheirRanks)
{
    session.StartUp();
    // As read: the memo's order, no ranks; sorted: least first, each value's
    // rank from either end.
    const std::vector<std::vector<TRow>> expected = {
        {{"    3.00", "    1", ""}, {"    4.00", "    1", ""}},
        {{"    1.50", "    1", "     1     5"}, {"    5.00", "    1", "     5     1"}},
    };
    EXPECT_EQ(written, expected);
    EXPECT_EQ(grid.Version(), 2);
    EXPECT_EQ(grid.Row(0), TRow{});
    EXPECT_EQ(grid.Row(6), TRow{});

    // A drawing alone writes no rows; a new order does.
    session.ToggleOrientation();
    EXPECT_EQ(grid.Version(), 2);
    session.ToggleOrder();
    EXPECT_EQ(grid.Version(), 3);
    EXPECT_EQ(grid.Row(1), (TRow{"    5.00", "    1", "     1     5"}));

    session.New();
    EXPECT_EQ(grid.Version(), 4);
    EXPECT_EQ(grid.RowCount(), 0);
    EXPECT_EQ(grid.Row(1), TRow{});
}

TEST_F(GridModelTest, HandEditsOfTheSavedCellsLastUntilTheRowsAreWrittenOrSaved)
{
    session.StartUp();
    const struct {
        int Col, Row;
        bool Edits;
    } cells[] = {
        {0, 1, true},  {1, 5, true},   // a class value, a frequency
        {2, 3, false},                 // the ranks are not saved
        {0, 6, false}, {1, 0, false},  // past the table, the heading
    };
    for (const auto& c : cells) {
        TGridModel fresh(session);
        fresh.CellEdited(c.Col, c.Row);
        EXPECT_EQ(fresh.Edited(), c.Edits) << c.Col << "," << c.Row;
    }

    grid.CellEdited(1, 2);
    ASSERT_TRUE(grid.Edited());
    session.ToggleOrientation();  // the rows stay, and so do the edits
    EXPECT_TRUE(grid.Edited());
    session.ChooseMethod(3);  // a new summary writes the rows anew
    EXPECT_FALSE(grid.Edited());
    grid.CellEdited(0, 4);
    grid.Saved();
    EXPECT_FALSE(grid.Edited());
}

TEST(ColumnChoices, EachColumnByItsNumberAndName)
{
    TColumnOffer named;
    named.Count = 3;
    named.Names = {"国語", "", "数学"};
    EXPECT_EQ(ColumnChoices(named), (std::vector<std::string>{"1 国語", "2", "3 数学"}));
    TColumnOffer plain;
    plain.Count = 4;
    EXPECT_EQ(ColumnChoices(plain), std::vector<std::string>{});
}
