// Fitting the window onto screens of every size, and the file an open
// dialog means by a typed name: pure functions, tested by tables.
#include "app/dialogs/TypedFileName.h"
#include "app/widgets/LayoutScale.h"
#include "app/window/ScreenFit.h"

#include <gtest/gtest.h>

namespace {

// The window as laid out: 1077 x 615 client pixels plus a 25-pixel menu bar.
constexpr QSize kWindow{1077, 640};

TEST(WindowScale, FollowsTheScreenSize)
{
    struct Case {
        QSize available;
        double scale;
    };
    // Frame allowance 16 x 40: the window needs 1093 x 680 to fit as it is.
    const Case cases[] = {
        {{1920, 1080}, 1.0}, {{1280, 800}, 1.0}, {{1280, 720}, 1.0},  // a 720-line projector: fits as it is
        {{1093, 680}, 1.0},                                           // exactly enough room
        {{1092, 680}, 0.99},                                          // one pixel short: 1076 / 1077, rounded down
        {{1093, 679}, 0.99},                                          // one line short: 639 / 640
        {{1024, 768}, 0.93},                                          // 1008 / 1077 = 0.9359
        {{800, 600}, 0.72},                                           // 784 / 1077 = 0.7279 (height would allow 0.875)
        {{1920, 600}, 0.87},                                          // height decides: 560 / 640 = 0.875
        {{640, 480}, 0.57},                                           // 624 / 1077
        {{200, 100}, 0.25},                                           // never below a quarter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.available.width() << " x " << c.available.height());
        const double scale = WindowScale(c.available, kWindow);
        EXPECT_DOUBLE_EQ(scale, c.scale);
        // The scaled window with its frame fits the screen.
        if (scale > 0.25) {
            EXPECT_LE(kWindow.width() * scale + kWindowFrameAllowance.width(), c.available.width());
            EXPECT_LE(kWindow.height() * scale + kWindowFrameAllowance.height(), c.available.height());
        }
    }
}

TEST(CentredWindowPosition, CentresAndNeverLeavesTheFreeArea)
{
    struct Case {
        QRect available;
        QSize frame;
        QPoint topLeft;
    };
    const Case cases[] = {
        {{0, 0, 1280, 800}, {1077, 640}, {101, 80}},  {{0, 0, 1024, 768}, {1002, 619}, {11, 74}},
        {{0, 30, 1024, 738}, {1000, 700}, {12, 49}},   // a panel above the free area
        {{0, 0, 1024, 768}, {1100, 640}, {0, 64}},     // wider than the screen: left edge at 0
        {{50, 30, 1000, 600}, {1100, 700}, {50, 30}},  // too large both ways: the free area's corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width() << " x " << c.frame.height());
        EXPECT_EQ(CentredWindowPosition(c.available, c.frame), c.topLeft);
    }
}

TEST(LayoutScale, ScalesLengthsAndBoundsAtTheChosenScale)
{
    EXPECT_EQ(LayoutScale(), 1.0);
    EXPECT_EQ(Scaled(615), 615);
    EXPECT_EQ(Unscaled(QRect(482, 0, 595, 615), 1.0), QRect(482, 0, 595, 615));

    SetLayoutScale(0.93);
    EXPECT_EQ(Scaled(16), 15);      // 14.88
    EXPECT_EQ(Scaled(1077), 1002);  // 1001.61
    EXPECT_EQ(Scaled(1), 1);        // never vanishes
    EXPECT_EQ(Scaled(0), 0);
    EXPECT_EQ(Unscaled(QRect(448, 0, 553, 572), 0.93), QRect(482, 0, 595, 615));
    SetLayoutScale(1.0);
}

TEST(OpenedFileName, TakesAnExistingNameAsTyped)
{
    struct Case {
        const char* typed;
        bool exists;
        const char* opened;
    };
    const Case cases[] = {
        {"/d/data", true, "/d/data"},           // no extension, exists: as typed
        {"/d/data", false, "/d/data.txt"},      // does not exist: the default suffix
        {"/d/data.csv", false, "/d/data.csv"},  // has an extension: never a second one
        {"/d/data.csv", true, "/d/data.csv"},
        {"/d.x/data", false, "/d.x/data.txt"},  // a dot in a folder is no extension
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(OpenedFileName(QString::fromUtf8(c.typed), QStringLiteral("txt"), c.exists),
                  QString::fromUtf8(c.opened));
    }
    EXPECT_EQ(OpenedFileName(QStringLiteral("/d/data"), QString(), false), QStringLiteral("/d/data"));
}

}  // namespace
