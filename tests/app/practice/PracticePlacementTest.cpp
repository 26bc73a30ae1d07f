// Where the practice window opens: under the main window's menus on the
// screens a class has, within the screen.
#include "app/practice/PracticePlacement.h"

#include <gtest/gtest.h>

// Runs a table of screens and menu bars through PracticePlacement, compares each rectangle, and
// checks that it clears the menus and stays within the available area.
TEST(PracticePlacement, UnderTheMenusWithinTheScreen)
{
    struct Case {
        const char* what;
        QRect available, menuBar;
        QSize wanted;
        QRect placed;
    };
    // Rectangles are x, y, width, height. First case: the menus end at 74 + 21 = 95, leaving 768 -
    // 95 = 673 of the 700 wanted. Fourth: 300 + 1010 passes 1024, so x becomes 1024 - 1010 = 14.
    const Case cases[] = {
        {"1024 x 768, the main window fitted", {0, 0, 1024, 768}, {11, 74, 1002, 21}, {1010, 700}, {11, 95, 1010, 673}},
        {"1280 x 800, the main window centred",
         {0, 0, 1280, 800},
         {101, 60, 1077, 21},
         {1010, 700},
         {101, 81, 1010, 700}},
        {"a panel above the free area", {0, 30, 1024, 738}, {12, 49, 1000, 21}, {1010, 700}, {12, 70, 1010, 698}},
        {"the menus right of where it fits", {0, 0, 1024, 768}, {300, 10, 700, 21}, {1010, 700}, {14, 31, 1010, 700}},
        {"wider than the screen", {0, 0, 800, 600}, {0, 0, 800, 21}, {1010, 700}, {0, 21, 800, 579}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = PracticePlacement(c.available, c.menuBar, c.wanted);
        EXPECT_EQ(placed, c.placed);
        EXPECT_FALSE(placed.intersects(c.menuBar));
        EXPECT_TRUE(c.available.contains(placed));
    }
}
