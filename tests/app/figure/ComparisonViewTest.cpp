// The comparison of columns in the window: the menu item, the redraws that
// keep it, the click that reads a column, and the ways back to the figure.
#include "app/window/FormMainFixture.h"

#include "app/figure/FigureView.h"
#include "app/widgets/Panel.h"
#include "plot/MyImage.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The copy is deep, so a later redraw of the canvas cannot change a picture that a test keeps for
// comparing.
QImage CanvasOf(TFormMain& form) { return form.MyImage->Canvas().copy(); }

// The middle of the box that the comparison drew for `column`, found by
// asking the view across the surface.
std::optional<QPoint> BoxOf(const TFormMain& form, int column)
{
    // Every second pixel in each direction is asked what a primary press there would do, and the
    // hits for the column are averaged. Nothing is pressed, so the state stays as it is. Without a
    // single hit there is no box, and the result is empty instead of a division by zero.
    const QSize size = form.MyImage->size();
    long sx = 0, sy = 0, n = 0;
    for (int y = 0; y < size.height(); y += 2)
        for (int x = 0; x < size.width(); x += 2)
            if (form.FigureView().Area().HitAt({x, y}, TPress::Primary) ==
                TFigureHit{TFigureAction::ReadColumn, std::uint8_t(column)}) {
                sx += x;
                sy += y;
                ++n;
            }
    if (n == 0) return std::nullopt;
    return QPoint(int(sx / n), int(sy / n));
}

// The tests rely on the state the fixture starts in: column 1 already read as samples, the figure
// upright and the comparison off.
class ComparisonViewTest : public FormMainTest {
protected:
    // A failed ASSERT leaves only this function, not the test that called it, and it needs a
    // function returning void.
    void TurnOn()
    {
        form->MenuCompare->trigger();
        ASSERT_TRUE(form->MenuCompare->isChecked());
    }
};

}  // namespace

TEST_F(ComparisonViewTest, ItemStandsAfterTheSeparatorAtTheEndOfTheViewMenu)
{
    const QList<QAction*> items = form->MenuView->actions();
    const auto at = items.indexOf(form->MenuCompare);
    // indexOf gives -1 for an action that is not in the menu, and 0 would leave nothing before it.
    // Either must stop the test before items[at - 1] is read.
    ASSERT_GT(at, 0);
    EXPECT_TRUE(items[at - 1]->isSeparator());
    EXPECT_EQ(items[at + 1], form->MenuKatei);
    EXPECT_EQ(form->MenuCompare->text(), QStringLiteral("標本を並べる (&Groups)"));
    EXPECT_TRUE(form->MenuCompare->isCheckable());
    EXPECT_FALSE(form->MenuCompare->isChecked());
    // No other item of the menu bar's 表示 menu answers to G.
    for (QAction* item : items) {
        if (item != form->MenuCompare) {
            EXPECT_FALSE(item->text().contains(QStringLiteral("&G"), Qt::CaseInsensitive));
        }
    }
}

TEST_F(ComparisonViewTest, OnShowsBothColumnsOffShowsTheFigureAgain)
{
    // Picture and rows are taken before the switch, because the comparison is drawn on the same
    // canvas. Matching them later shows that neither the table nor its figure was changed by the
    // visit.
    const QImage figure = CanvasOf(*form);
    const auto rows = GridRows();
    TurnOn();
    EXPECT_NE(CanvasOf(*form), figure);
    const std::optional<QPoint> first = BoxOf(*form, 1), second = BoxOf(*form, 2);
    ASSERT_TRUE(first && second);
    EXPECT_LT(first->x(), second->x());
    // The table keeps the column read last.
    EXPECT_EQ(form->Session().Table().SampleColumn, 1);
    EXPECT_EQ(GridRows(), rows);
    EXPECT_TRUE(seam.Take().empty());

    form->MenuCompare->trigger();
    EXPECT_FALSE(form->MenuCompare->isChecked());
    EXPECT_EQ(CanvasOf(*form), figure);
    // An equal picture is not enough: the surface must also stop answering clicks as a comparison.
    EXPECT_FALSE(BoxOf(*form, 1));
}

TEST_F(ComparisonViewTest, ClickOnABoxReadsThatColumnAndLeavesTheView)
{
    TurnOn();
    const std::optional<QPoint> second = BoxOf(*form, 2);
    ASSERT_TRUE(second);
    QTest::mouseClick(form->MyImage, Qt::LeftButton, {}, *second);
    EXPECT_FALSE(form->MenuCompare->isChecked());
    EXPECT_EQ(form->Session().Table().SampleColumn, 2);
    EXPECT_EQ(form->Session().Table().RowCount, 35);
    EXPECT_EQ(Cell(0, 1), "   67.10");
    EXPECT_FALSE(form->Session().Table().Horizontal);  // the click did not also turn the figure

    // The figure of column 2, as reading it through the panel draws it.
    const QImage shown = CanvasOf(*form);
    ReadSamples(2);
    EXPECT_EQ(CanvasOf(*form), shown);
}

TEST_F(ComparisonViewTest, ElsewhereTheMouseKeepsItsMeanings)
{
    TurnOn();
    const QImage upright = CanvasOf(*form);
    // The corner lies outside both boxes, so the left click turns the figure instead of reading a
    // column.
    QTest::mouseClick(form->MyImage, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(form->Session().Table().Horizontal);
    EXPECT_TRUE(form->MenuCompare->isChecked());
    EXPECT_EQ(form->Session().Table().SampleColumn, 1);
    const std::optional<QPoint> first = BoxOf(*form, 1), second = BoxOf(*form, 2);
    ASSERT_TRUE(first && second);
    EXPECT_LT(first->y(), second->y());  // lying: column 1 above column 2

    // Only the primary button reads a column. The right button switches the whiskers even on top
    // of a box, so the comparison stays and column 1 remains the one read.
    QTest::mouseClick(form->MyImage, Qt::RightButton, {}, *first);
    EXPECT_FALSE(form->Session().Table().FenceWhiskers);
    EXPECT_TRUE(form->MenuCompare->isChecked());
    EXPECT_EQ(form->Session().Table().SampleColumn, 1);

    // The two menu items undo the two clicks above. The same picture then shows that mouse and
    // menu change the same state.
    form->MenuDirection->trigger();
    form->MenuHige->trigger();
    EXPECT_EQ(CanvasOf(*form), upright);
}

TEST_F(ComparisonViewTest, ReadingDataAnotherWayReturnsToTheFigure)
{
    struct Way {
        const char* name;
        std::function<void()> act;
    };
    const Way ways[] = {
        {"samples", [&] { ReadSamples(2); }},
        {"distribution table", [&] { ReadTable(); }},
        {"new data", [&] { form->MenuNew->trigger(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way starts from fresh text, since "new data" empties the memo. Five different
        // values in each column are enough for a figure, which needs more than three classes.
        SetMemo(QStringLiteral("1 5\n2 6\n3 7\n4 8\n5 9\n"));
        ReadSamples(1);
        const QImage figure = CanvasOf(*form);
        TurnOn();
        way.act();
        EXPECT_FALSE(form->MenuCompare->isChecked());
        EXPECT_FALSE(BoxOf(*form, 1));
        // The std::string makes this a comparison of the characters; two plain char pointers would
        // be compared by address.
        if (way.name == std::string("samples")) {
            EXPECT_EQ(form->Session().Table().SampleColumn, 2);
            EXPECT_NE(CanvasOf(*form), figure);
        }
        // Clears what this way reported, so that it does not carry over into the next pass.
        seam.Take();
    }
}

TEST_F(ComparisonViewTest, OpeningAFileReturnsToTheFigureOfTheTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1 2\n3 4\n");
    file.close();
    const QImage figure = CanvasOf(*form);
    TurnOn();
    // The answer has to be waiting before the menu item asks for a file name.
    seam.Answer(path);
    form->MenuOpen->trigger();
    seam.Take();
    EXPECT_FALSE(form->MenuCompare->isChecked());
    // Opening replaces the memo but does not read it into the table, so the figure is still that
    // of the data read before.
    EXPECT_EQ(CanvasOf(*form), figure);
}

TEST_F(ComparisonViewTest, ClassChangeKeepsTheViewAndGroupsEveryColumn)
{
    TurnOn();
    const QImage asRead = CanvasOf(*form);
    form->MenuClass->trigger();
    form->EditKaikyuuHaba->setText(QStringLiteral("5"));
    form->EditKaikyuuAtai->setText(QStringLiteral("0"));
    form->ButtonChange->click();
    EXPECT_TRUE(form->MenuCompare->isChecked());
    EXPECT_TRUE(form->Session().RowsGrouped());
    // With base 0 and width 5 the class values are multiples of 5, and 125 to 140 makes (140 -
    // 125) / 5 + 1 = 4 rows, just enough for the table to have a figure.
    EXPECT_EQ(form->Session().Table().RowCount, 4);  // the table: 125, 130, 135, 140
    EXPECT_NE(CanvasOf(*form), asRead);

    // Width 0: the values as read again, the same picture as at first.
    form->MenuClass->trigger();
    form->EditKaikyuuHaba->setText(QStringLiteral("0"));
    form->ButtonChange->click();
    EXPECT_FALSE(form->Session().RowsGrouped());
    EXPECT_EQ(CanvasOf(*form), asRead);
    EXPECT_TRUE(seam.Take().empty());
}

TEST_F(ComparisonViewTest, MethodAndOrderRedrawTheComparison)
{
    TurnOn();
    const QImage method6 = CanvasOf(*form);
    form->MenuH1->trigger();
    const QImage method1 = CanvasOf(*form);
    EXPECT_NE(method1, method6);
    EXPECT_TRUE(form->MenuCompare->isChecked());

    // Descending: the greater values at the top, column 1 (the taller
    // children) now above column 2 on the axis.
    const int firstUp = BoxOf(*form, 1)->y();
    form->MenuOrder->trigger();
    EXPECT_LT(BoxOf(*form, 1)->y(), firstUp);
    EXPECT_TRUE(seam.Take().empty());
}

TEST_F(ComparisonViewTest, AColumnTooSmallForTheTableStillComparesTheOthers)
{
    // Column 1 has three classes: the table says so, the comparison draws column 2.
    SetMemo(QStringLiteral("1 5\n2 6\n1 7\n3 8\n"));
    // Column 1 holds 1, 2, 1, 3, and the repeated 1 leaves three classes. Column 2 holds 5, 6, 7,
    // 8, which makes four, one more than the limit.
    ReadSamples(1);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"message: 階級が３個以下しかありません"});
    TurnOn();
    EXPECT_TRUE(seam.Take().empty());
    EXPECT_FALSE(BoxOf(*form, 1));
    EXPECT_TRUE(BoxOf(*form, 2));
}

TEST_F(ComparisonViewTest, FigureSaveTakesWhatIsShown)
{
    QTemporaryDir dir;
    TurnOn();
    const QString path = dir.filePath(QStringLiteral("groups.bmp"));
    seam.Answer(path);
    form->MenuBmp->trigger();
    seam.Take();
    const QImage saved(path);
    ASSERT_EQ(saved.size(), QSize(600, 600));
    // The square around the origin, as far as it lies on the canvas.
    const TPoint32 o = form->MyImage->Origin;
    const QImage canvas = CanvasOf(*form);
    int differing = 0, compared = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x) {
            // The origin sits at (300, 300) of the saved picture, so saved pixel (0, 0) is the
            // canvas point 300 left of and 300 above it. Points that fall off the canvas have
            // nothing to be compared with.
            const QPoint at(x + o.X - 300, y + o.Y - 300);
            if (!canvas.rect().contains(at)) continue;
            ++compared;
            // The mask drops the alpha byte, which may differ between the file's format and the
            // canvas, and leaves red, green and blue.
            differing += (saved.pixel(x, y) & 0xffffff) != (canvas.pixel(at) & 0xffffff);
        }
    // At least 348,101 of the 360,000 pixels must have been compared; otherwise a square lying
    // mostly off the canvas would pass with no differences.
    EXPECT_GT(compared, 590 * 590);
    EXPECT_EQ(differing, 0);
}
