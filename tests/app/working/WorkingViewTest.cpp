// The working window behind 表示 → 計算の過程を表示, and the grid tint.
#include "app/window/FormMainFixture.h"

#include "app/widgets/StretchedPicture.h"
#include "app/widgets/StringGrid.h"
#include "app/working/WorkingPlace.h"
#include "app/working/WorkingView.h"
#include "app/working/WorkingWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <map>

namespace {

// The window is renewed once the command has ended.
void Settle() { QCoreApplication::processEvents(); }

}  // namespace

class WorkingViewTest : public FormMainTest {
protected:
    // Every grid row with a background of its own, with that colour's name.
    std::map<int, std::string> Tinted() const
    {
        std::map<int, std::string> rows;
        const TStringGrid* grid = form->StringGridData;
        for (int r = 1; r <= grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (const QTableWidgetItem* cell = grid->item(r - 1, c)) {
                    const QVariant background = cell->data(Qt::BackgroundRole);
                    if (background.isValid()) rows[r] = background.value<QBrush>().color().name().toStdString();
                }
        return rows;
    }

    QString Working() const { return form->WorkingView->Window()->Text(); }
    bool Shows(const char* line) const { return Working().split(u'\n').contains(QString::fromUtf8(line)); }
};

namespace {
const std::string kQuartile = "#ffeca0";
const std::string kWhisker = "#c8e4ff";
}  // namespace

TEST_F(WorkingViewTest, UncheckedAtStartAndNothingChanges)
{
    EXPECT_FALSE(form->MenuKatei->isChecked());
    EXPECT_TRUE(form->MenuKatei->isCheckable());
    // After the separator and 「標本を並べる」.
    const QList<QAction*> items = form->MenuView->actions();
    const qsizetype katei = items.indexOf(form->MenuKatei);
    ASSERT_GE(katei, 2);
    EXPECT_EQ(items[katei - 1], form->MenuCompare);
    EXPECT_TRUE(items[katei - 2]->isSeparator());
    EXPECT_EQ(form->MenuKatei->text(), QStringLiteral("計算の過程を表示"));

    form->MenuH1->trigger();
    form->MenuOrder->trigger();
    Settle();
    EXPECT_EQ(form->WorkingView->Window(), nullptr);
    EXPECT_TRUE(Tinted().empty());
}

TEST_F(WorkingViewTest, ShowsTheWorkingAndTintsItsRows)
{
    form->MenuKatei->trigger();
    TWorkingWindow* window = form->WorkingView->Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(Working().startsWith(QStringLiteral("データの大きさ n = 47（方式６）\n"))) << Working().toStdString();
    // A sample names its values by their places in order; the grid shows
    // where they stand: ranks 12, 24 and 36 lie in rows 10, 18 and 24, the
    // whiskers end in rows 1 and 34.
    EXPECT_TRUE(Shows("中央値の位置 m2 = (1+47)/2 = 24 → 24番目 = 129.20")) << Working().toStdString();
    EXPECT_EQ(Tinted(), (std::map<int, std::string>{
                            {1, kWhisker}, {10, kQuartile}, {18, kQuartile}, {24, kQuartile}, {34, kWhisker}}));
}

TEST_F(WorkingViewTest, FollowsEveryChange)
{
    form->MenuKatei->trigger();

    // Method 1: m1 = 12.5 and m3 = 35.5 take both neighbours.
    form->MenuH1->trigger();
    Settle();
    EXPECT_TRUE(Working().startsWith(QStringLiteral("データの大きさ n = 47（方式１）\n")));
    EXPECT_TRUE(Shows("　12番目 = 127.30，13番目 = 127.60")) << Working().toStdString();
    EXPECT_EQ(Tinted(), (std::map<int, std::string>{{1, kWhisker},
                                                    {10, kQuartile},
                                                    {11, kQuartile},
                                                    {18, kQuartile},
                                                    {23, kQuartile},
                                                    {24, kQuartile},
                                                    {34, kWhisker}}));

    // Descending: row 1 holds 137.8, the outlier; the whiskers end in rows 2 and 35.
    form->MenuOrder->trigger();
    Settle();
    EXPECT_TRUE(Shows("上の境界より大きい値（外れ値 ◯）：137.80")) << Working().toStdString();
    EXPECT_EQ(Tinted().at(2), kWhisker);
    EXPECT_EQ(Tinted().at(35), kWhisker);
    EXPECT_EQ(Tinted().count(34), 0u);

    // Whiskers to the extremes: rows 1 and 35.
    form->MenuHige->trigger();
    Settle();
    EXPECT_TRUE(Shows("ひげは最大値から最小値まで引きます")) << Working().toStdString();
    EXPECT_EQ(Tinted().at(1), kWhisker);
    EXPECT_EQ(Tinted().count(2), 0u);

    // Classes of width 5: 140, 135, 130, 125 (descending).
    form->MenuClass->trigger();
    form->EditKaikyuuHaba->setText(QStringLiteral("-5"));
    form->ButtonChange->click();
    Settle();
    EXPECT_TRUE(Working().contains(QStringLiteral("階級 4 個を大きい順に並べ"))) << Working().toStdString();

    // The second column of the data, still descending: 71.6 is the 16th of
    // its 35 values from the top.
    form->MenuH6->trigger();
    ReadSamples(2);
    Settle();
    EXPECT_TRUE(Shows("中央値の位置 m2 = (1+47)/2 = 24 → 24番目 = 71.60")) << Working().toStdString();

    // New data: no table, no tint.
    form->MenuNew->trigger();
    Settle();
    EXPECT_EQ(Working(), QStringLiteral("異なる値が３個以下しかありません\n（異なる値 0 個）\n"));
    EXPECT_TRUE(Tinted().empty());
}

TEST_F(WorkingViewTest, UncheckingHidesTheWindowAndTakesTheTintBack)
{
    form->MenuKatei->trigger();
    TWorkingWindow* window = form->WorkingView->Window();
    ASSERT_NE(window, nullptr);
    window->move(window->pos() + QPoint(-30, 40));
    window->resize(window->size() + QSize(20, -10));
    const QPoint moved = window->pos();
    const QSize resized = window->size();

    form->MenuKatei->trigger();
    EXPECT_FALSE(form->MenuKatei->isChecked());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Tinted().empty());
    // Changes while unchecked reach neither.
    form->MenuH2->trigger();
    Settle();
    EXPECT_TRUE(Tinted().empty());
    EXPECT_TRUE(Working().startsWith(QStringLiteral("データの大きさ n = 47（方式６）")));

    // Checked again: where the user left it, with the working of now.
    form->MenuKatei->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), moved);
    EXPECT_EQ(window->size(), resized);
    EXPECT_TRUE(Working().startsWith(QStringLiteral("データの大きさ n = 47（方式２）")));
    EXPECT_FALSE(Tinted().empty());

    // Closing the window takes the check mark off.
    window->close();
    EXPECT_FALSE(form->MenuKatei->isChecked());
    EXPECT_TRUE(Tinted().empty());
}

// A tool window of the main window: transient for it, so that it stays
// above it and is minimised and closed with it; where the screen has no room
// beside the main window, over the memo, never over the table or the figure.
TEST_F(WorkingViewTest, AToolWindowOfTheMainWindowClearOfTheTableAndTheFigure)
{
    form->MenuKatei->trigger();
    TWorkingWindow* window = form->WorkingView->Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowType(), Qt::Tool);
    EXPECT_EQ(window->parentWidget(), form.get());
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), form->windowHandle());

    auto onScreen = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const QRect place = window->frameGeometry();
    EXPECT_FALSE(place.intersects(onScreen(form->StringGridData)))
        << "at " << place.x() << "," << place.y() << ", " << place.width() << " x " << place.height();
    EXPECT_FALSE(place.intersects(onScreen(form->ImageHoushiki)));
    EXPECT_TRUE(window->screen()->availableGeometry().contains(place));
}

TEST_F(WorkingViewTest, TextCanBeSelectedAndCopied)
{
    form->MenuKatei->trigger();
    auto* text = form->WorkingView->Window()->findChild<QPlainTextEdit*>(QStringLiteral("MemoKatei"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    text->selectAll();
    text->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), Working());
}

// The main window's frame, and in it the data memo (1 pixel in, 57 down,
// 220 x 485) and, right of the memo, the table and the figure, which the
// working window must not cover. A wished frame of 500 x 420.
struct PlaceCase {
    const char* name;
    QRect screen;
    QRect mainFrame;
    QRect expected;
    double scale = 1.0;
    bool clear = true;  // the table and the figure stay in sight
};

class WorkingPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(WorkingPlace, BesideWhereThereIsRoomElseOverTheMemoAlone)
{
    const PlaceCase& c = GetParam();
    auto scaled = [&](int pixels) { return int(pixels * c.scale + 0.5); };
    const QRect memo(c.mainFrame.left() + 1, c.mainFrame.top() + scaled(57), scaled(220), scaled(485));
    const QRect tableAndFigure(QPoint(memo.right() + 2, c.mainFrame.top()), c.mainFrame.bottomRight());
    const QRect place = WorkingWindowPlace(c.screen, c.mainFrame, memo, QSize(500, 420));
    EXPECT_EQ(place, c.expected);
    EXPECT_TRUE(c.screen.contains(place));
    if (!c.clear) return;
    EXPECT_FALSE(place.intersects(tableAndFigure));
    // Over the main window it covers the memo's rows alone: neither the
    // caption above nor the data-kind panel below.
    const QRect covered = place.intersected(c.mainFrame);
    EXPECT_TRUE(covered.isEmpty() || (covered.top() >= memo.top() && covered.bottom() <= memo.bottom()))
        << covered.top() << ".." << covered.bottom();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WorkingPlace,
    testing::Values(
        // Room on the right, exactly.
        PlaceCase{"RoomRight", {0, 0, 1920, 1080}, {343, 220, 1077, 640}, {1420, 220, 500, 420}},
        // Exactly the room on the right, more on the left: the right first.
        PlaceCase{"RightBeforeLeft", {0, 0, 2097, 1080}, {520, 220, 1077, 640}, {1597, 220, 500, 420}},
        // One pixel short on the right, room on the left.
        PlaceCase{"RoomLeft", {0, 0, 1920, 1080}, {844, 220, 1077, 640}, {344, 220, 500, 420}},
        // 422 and 421 pixels beside: the window a little narrower, on the right.
        PlaceCase{"Centred1920", {0, 0, 1920, 1080}, {421, 220, 1077, 640}, {1498, 220, 422, 420}},
        // 374 pixels are less than three quarters of 500: over the memo,
        // its right edge on the memo's.
        PlaceCase{"TooNarrowBeside", {0, 0, 1824, 1080}, {373, 220, 1077, 640}, {94, 277, 500, 420}},
        PlaceCase{"Centred1280", {0, 0, 1280, 800}, {101, 80, 1077, 640}, {0, 137, 322, 420}},
        // The window laid out at 0.93 and centred on a 1024 x 768 screen.
        PlaceCase{"Centred1024", {0, 0, 1024, 768}, {11, 74, 1002, 619}, {0, 127, 217, 420}, 0.93},
        // At 0.72 on 800 x 600 the memo is shorter than the wish: its height.
        PlaceCase{"Centred800", {0, 0, 800, 600}, {12, 69, 776, 461}, {0, 110, 171, 349}, 0.72},
        // A main window hanging off the screen: the working stays on it.
        PlaceCase{"Clamped", {0, 0, 1024, 768}, {-200, 500, 1077, 640}, {0, 348, 220, 420}, 1.0, false}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST_F(WorkingViewTest, FollowsTheFenceRule)
{
    form->MenuKatei->trigger();
    // -55 and 145 lie exactly on the fences (method 6: Q1 20, Q3 70).
    SetMemo(QStringLiteral("-55\n10\n20\n30\n40\n50\n60\n70\n80\n145\n"));
    ReadSamples(1);
    Settle();
    EXPECT_TRUE(Shows("下の境界より小さい値（外れ値 ◯）：なし"));
    EXPECT_EQ(Tinted()[1], kWhisker);
    form->MenuKyoukai->trigger();
    Settle();
    EXPECT_TRUE(Shows("下の境界以下の値（外れ値 ◯）：-55.00"));
    EXPECT_TRUE(Shows("上の境界以上の値（外れ値 ◯）：145.00"));
    // The whisker ends moved to rows 2 and 9.
    EXPECT_EQ(Tinted().count(1), 0u);
    EXPECT_EQ(Tinted()[2], kWhisker);
    EXPECT_EQ(Tinted()[9], kWhisker);
}

TEST_F(WorkingViewTest, NamesTheColumnAndTheLinesSkippedAsMissing)
{
    form->MenuKatei->trigger();
    SetMemo(QStringLiteral("番号,身長\n1,130\n2,\n3,125\n4,128\n5,131\n6,127\n"));
    ReadSamples(2);
    Settle();
    const QStringList lines = Working().split(u'\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("列「身長」"));
    EXPECT_EQ(lines[1], QStringLiteral("欠測として 1 行を飛ばしました（データの 3 行目）"));
    EXPECT_EQ(lines[2], QStringLiteral("データの大きさ n = 5（方式６）"));

    // New data: nothing read, nothing skipped.
    form->MenuNew->trigger();
    Settle();
    EXPECT_FALSE(Working().contains(QStringLiteral("身長")));
}
