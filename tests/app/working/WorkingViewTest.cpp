// The working window behind 表示 → 計算の過程を表示, and the grid tint.
#include "app/window/FormMainFixture.h"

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

#include <map>

namespace {

// The window is renewed once the command has ended.
void Settle()
{
    QCoreApplication::processEvents();
}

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
                    if (background.isValid())
                        rows[r] = background.value<QBrush>().color().name().toStdString();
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
    EXPECT_TRUE(Working().startsWith(QStringLiteral("n = 47（方式６）\n"))) << Working().toStdString();
    EXPECT_TRUE(Shows("中央値の位置 m2 = (1+47)/2 = 24 → 24番目 = 129.20（18行目）")) << Working().toStdString();
    // Ranks 12, 24 and 36 lie in rows 10, 18 and 24; the whiskers end in rows 1 and 34.
    EXPECT_EQ(Tinted(), (std::map<int, std::string>{
                            {1, kWhisker}, {10, kQuartile}, {18, kQuartile}, {24, kQuartile}, {34, kWhisker}}));
}

TEST_F(WorkingViewTest, FollowsEveryChange)
{
    form->MenuKatei->trigger();

    // Method 1: m1 = 12.5 and m3 = 35.5 take both neighbours.
    form->MenuH1->trigger();
    Settle();
    EXPECT_TRUE(Working().startsWith(QStringLiteral("n = 47（方式１）\n")));
    EXPECT_TRUE(Shows("　12番目 = 127.30（10行目），13番目 = 127.60（11行目）")) << Working().toStdString();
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
    EXPECT_TRUE(Shows("上の境界より外（外れ値 ◯）：137.80（1行目）")) << Working().toStdString();
    EXPECT_EQ(Tinted().at(2), kWhisker);
    EXPECT_EQ(Tinted().at(35), kWhisker);
    EXPECT_EQ(Tinted().count(34), 0u);

    // Whiskers to the extremes: rows 1 and 35.
    form->MenuHige->trigger();
    Settle();
    EXPECT_TRUE(Shows("ひげは最初の値と最後の値まで届きます")) << Working().toStdString();
    EXPECT_EQ(Tinted().at(1), kWhisker);
    EXPECT_EQ(Tinted().count(2), 0u);

    // Classes of width 5: 140, 135, 130, 125 (descending).
    form->MenuClass->trigger();
    form->EditKaikyuuHaba->setText(QStringLiteral("-5"));
    form->ButtonChange->click();
    Settle();
    EXPECT_TRUE(Working().contains(QStringLiteral("階級 4 個を降順に並べ"))) << Working().toStdString();

    // The second column of the data, still descending: 71.6 is the 16th of
    // its 35 values from the top.
    form->MenuH6->trigger();
    ReadSamples(2);
    Settle();
    EXPECT_TRUE(Shows("中央値の位置 m2 = (1+47)/2 = 24 → 24番目 = 71.60（16行目）")) << Working().toStdString();

    // New data: no table, no tint.
    form->MenuNew->trigger();
    Settle();
    EXPECT_EQ(Working(), QStringLiteral("階級が３個以下しかありません\n（階級 0 個）\n"));
    EXPECT_TRUE(Tinted().empty());
}

TEST_F(WorkingViewTest, UncheckingHidesTheWindowAndTakesTheTintBack)
{
    form->MenuKatei->trigger();
    TWorkingWindow* window = form->WorkingView->Window();
    ASSERT_NE(window, nullptr);
    window->move(window->pos() + QPoint(-30, 40));
    const QPoint moved = window->pos();

    form->MenuKatei->trigger();
    EXPECT_FALSE(form->MenuKatei->isChecked());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Tinted().empty());
    // Changes while unchecked reach neither.
    form->MenuH2->trigger();
    Settle();
    EXPECT_TRUE(Tinted().empty());
    EXPECT_TRUE(Working().startsWith(QStringLiteral("n = 47（方式６）")));

    // Checked again: where the user left it, with the working of now.
    form->MenuKatei->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), moved);
    EXPECT_TRUE(Working().startsWith(QStringLiteral("n = 47（方式２）")));
    EXPECT_FALSE(Tinted().empty());

    // Closing the window takes the check mark off.
    window->close();
    EXPECT_FALSE(form->MenuKatei->isChecked());
    EXPECT_TRUE(Tinted().empty());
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

// Screen 0..1919 x 0..1079 or 0..1279 x 0..799; main window 1077 x 640.
struct PlaceCase {
    const char* name;
    QRect screen;
    QRect mainFrame;
    QPoint expected;
};

class WorkingPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(WorkingPlace, BesideWhereThereIsRoomElseOverDataAndTable)
{
    const PlaceCase& c = GetParam();
    // The data and the table: the left 482 pixels of the client area.
    const QRect dataAndTable(c.mainFrame.left() + 1, c.mainFrame.top() + 50, 482, 590);
    EXPECT_EQ(WorkingWindowPlace(c.screen, c.mainFrame, dataAndTable, QSize(500, 420)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WorkingPlace,
    testing::Values(
        // 421 pixels on either side: not enough, so over the data and the table.
        PlaceCase{"Centred1920", {0, 0, 1920, 1080}, {421, 220, 1077, 640}, {422, 270}},
        // Room on the right, exactly.
        PlaceCase{"RoomRight", {0, 0, 1920, 1080}, {343, 220, 1077, 640}, {1420, 220}},
        // One pixel short on the right, room on the left.
        PlaceCase{"RoomLeft", {0, 0, 1920, 1080}, {844, 220, 1077, 640}, {344, 220}},
        PlaceCase{"Centred1280", {0, 0, 1280, 800}, {101, 80, 1077, 640}, {102, 130}},
        // A main window hanging off the screen: the working stays on it.
        PlaceCase{"Clamped", {0, 0, 1024, 768}, {-200, 500, 1077, 640}, {0, 348}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST_F(WorkingViewTest, FollowsTheFenceRule)
{
    form->MenuKatei->trigger();
    // -55 and 145 lie exactly on the fences (method 6: Q1 20, Q3 70).
    SetMemo(QStringLiteral("-55\n10\n20\n30\n40\n50\n60\n70\n80\n145\n"));
    ReadSamples(1);
    Settle();
    EXPECT_TRUE(Shows("下の境界より外（外れ値 ◯）：なし"));
    EXPECT_EQ(Tinted()[1], kWhisker);
    form->MenuKyoukai->trigger();
    Settle();
    EXPECT_TRUE(Shows("下の境界以下（外れ値 ◯）：-55.00（1行目）"));
    EXPECT_TRUE(Shows("上の境界以上（外れ値 ◯）：145.00（10行目）"));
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
    EXPECT_EQ(lines[1], QStringLiteral("欠測値として 1 行を飛ばしました（データの 3 行目）"));
    EXPECT_EQ(lines[2], QStringLiteral("n = 5（方式６）"));

    // New data: nothing read, nothing skipped.
    form->MenuNew->trigger();
    Settle();
    EXPECT_FALSE(Working().contains(QStringLiteral("身長")));
}
