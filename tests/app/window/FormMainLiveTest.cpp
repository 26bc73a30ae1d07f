// The window while the data are explored by moving them: 表示 → 動かして調べる,
// a dot dragged from where the figure surface draws it, the keys of the
// figure, and what the memo and the figure's description then say.
#include "app/window/FormMainFixture.h"

#include "figure/Dots.h"
#include "figure/FigurePanels.h"
#include "app/widgets/StretchedPicture.h"
#include "app/widgets/StringGrid.h"
#include "plot/MyImage.h"
#include "session/BuiltInData.h"
#include "session/Session.h"

#include <QAccessible>
#include <QAction>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>

#include <algorithm>
#include <sstream>

namespace {

QString Description(QObject* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Description) : QStringLiteral("(no interface)");
}

}  // namespace

class FormMainLiveTest : public FormMainTest {
protected:
    // The surface's widget point of a canvas pixel.
    QPoint OnSurface(TPoint pixel) const
    {
        const double scale = form->MyImage->width() / static_cast<double>(form->MyImage->PixelSize().width());
        return QPointF(pixel.x() * scale + scale / 2, pixel.y() * scale + scale / 2).toPoint();
    }
    TPoint DotOfRank(std::int32_t rank) const
    {
        for (const TDotPlace& dot : DotPlaces(*form->MyImage, form->Session().Table()))
            if (dot.Rank == rank) return dot.Centre;
        ADD_FAILURE() << "no dot of rank " << rank;
        return {};
    }
};

TEST_F(FormMainLiveTest, ADotDraggedOnTheSurfaceIsWrittenIntoTheMemoAsTypedData)
{
    ASSERT_FALSE(form->MenuLive->isChecked());
    const QImage startUp = form->MyImage->Canvas().copy();
    form->MenuLive->trigger();
    ASSERT_TRUE(form->Session().LiveMode());
    EXPECT_NE(form->MyImage->Canvas(), startUp) << "the dots are drawn";

    // Rank 24 is the first 129.2 (memo line 10, "129.2 \t70.0").
    const TPoint dot = DotOfRank(24);
    QTest::mousePress(form->MyImage, Qt::LeftButton, {}, OnSurface(dot));
    ASSERT_TRUE(form->Session().Moving());
    // The pointer goes as far as 129.2 lies from 127.0 on the axis as it now stands.
    const TPoint from = PixelOfValue(*form->MyImage, form->Session().Table(), 129.2);
    const TPoint to = PixelOfValue(*form->MyImage, form->Session().Table(), 127.0);
    const TPoint target{dot.x() + to.x() - from.x(), dot.y() + to.y() - from.y()};
    QTest::mouseMove(form->MyImage, OnSurface(target));
    EXPECT_EQ(form->Session().MovedValueText(), "127.0");
    EXPECT_TRUE(
        Description(form->MyImage)
            .contains(QStringLiteral("127.0 にしました。第1四分位数 127.00、中央値 129.00、第3四分位数 130.60")))
        << Description(form->MyImage).toStdString();
    EXPECT_EQ(form->MemoHyouhon->toPlainText().toStdString(), BuiltInSampleText()) << "written only when let go";
    QTest::mouseRelease(form->MyImage, Qt::LeftButton, {}, OnSurface(target));

    std::string expected = BuiltInSampleText();
    expected.replace(expected.find("129.2 \t70.0"), 11, "127.0 \t70.0");
    EXPECT_EQ(form->MemoHyouhon->toPlainText().toStdString(), expected);
    EXPECT_TRUE(Description(form->MyImage).contains(QStringLiteral("第1四分位数 127.00、中央値 129.00")));
    // The memo's undo takes the value back, and the table follows the memo.
    form->MemoHyouhon->undo();
    EXPECT_EQ(form->MemoHyouhon->toPlainText().toStdString(), BuiltInSampleText());
    EXPECT_TRUE(Description(form->MyImage).contains(QStringLiteral("第1四分位数 127.00")));

    form->MenuLive->trigger();
    EXPECT_FALSE(form->Session().LiveMode());
}

TEST_F(FormMainLiveTest, TheFigureTakesTheFocusAndItsKeysOnlyWhileTheModeIsOn)
{
    const Qt::FocusPolicy usual = form->MyImage->focusPolicy();
    form->MenuLive->trigger();
    EXPECT_EQ(form->MyImage->focusPolicy(), Qt::StrongFocus);
    form->MyImage->setFocus();
    QTest::keyClick(form->MyImage, Qt::Key_Right);
    EXPECT_EQ(form->Session().ChosenDot(), 1);
    EXPECT_TRUE(Description(form->MyImage).contains(QStringLiteral("1番目の値 123.90")));
    QTest::keyClick(form->MyImage, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(form->Session().MovedValueText(), "124.0");
    QTest::keyClick(form->MyImage, Qt::Key_Escape);
    EXPECT_FALSE(form->Session().Moving());
    EXPECT_EQ(form->Session().ChosenDot(), 1) << "the dot chosen before the move";
    EXPECT_EQ(form->MemoHyouhon->toPlainText().toStdString(), BuiltInSampleText());
    QTest::keyClick(form->MyImage, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_TRUE(form->Session().Moving());
    EXPECT_EQ(form->Session().MovedValueText(), "124.0");
    QTest::keyClick(form->MyImage, Qt::Key_Return);
    EXPECT_FALSE(form->Session().Moving());
    std::string expected = BuiltInSampleText();
    expected.replace(expected.find("123.9 \t68.6"), 11, "124.0 \t68.6");
    EXPECT_EQ(form->MemoHyouhon->toPlainText().toStdString(), expected);
    form->MenuLive->trigger();
    EXPECT_EQ(form->MyImage->focusPolicy(), usual);
}

// The parts of the built-in box (method 6: Q1 = 127.3 on grid row 10, the
// median 129.2 on row 18, Q3 = 130.6 on row 24, the whisker ends 123.9 and
// 134.8, the outlier 137.8 on row 35 of 35): a click inside each part says
// its count of 47 and tints exactly the rows whose values lie in it, a row
// on a boundary in both parts it bounds. Counts and percentages by hand:
// 12/47 = 25.5 %, 15/47 = 31.9 %, 13/47 = 27.7 %, 11/47 = 23.4 %, 1/47 = 2.1 %.
// In descending order the same values stand on rows 36 - r.
TEST_F(FormMainLiveTest, AClickOnAPartCountsItAndTintsExactlyItsRows)
{
    struct TCase {
        const char* part;
        double inside;  // a value inside the part, clicked on the box plot's line
        bool descending;
        const char* said;
        int firstRow, lastRow;
    };
    const TCase cases[] = {
        {"lower whisker", 125.0, false, "この部分に 12 個（全体の 26%）", 1, 10},
        {"lower half", 128.0, false, "この部分に 15 個（全体の 32%）", 10, 18},
        {"upper half", 130.0, false, "この部分に 13 個（全体の 28%）", 18, 24},
        {"upper whisker", 132.5, false, "この部分に 11 個（全体の 23%）", 24, 34},
        {"outlier", 137.8, false, "この部分に 1 個（全体の 2%）", 35, 35},
        {"lower half, descending", 128.0, true, "この部分に 15 個（全体の 32%）", 18, 26},
        {"upper whisker, descending", 132.5, true, "この部分に 11 個（全体の 23%）", 2, 12},
    };
    auto tinted = [&](int row) { return form->StringGridData->item(row - 1, 0)->background().style() != Qt::NoBrush; };
    form->MenuLive->trigger();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.part);
        if (form->Session().Table().Descending != c.descending) form->MenuOrder->trigger();
        const TPoint at = PixelOfValue(*form->MyImage, form->Session().Table(), c.inside);
        QTest::mouseClick(form->MyImage, Qt::LeftButton, {}, OnSurface(at));
        EXPECT_TRUE(Description(form->MyImage).contains(QString::fromUtf8(c.said)))
            << Description(form->MyImage).toStdString();
        // The figure writes it too, for the class to read.
        const std::vector<TVectorItem>& items = form->MyImage->Drawn().Items;
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const TVectorItem& item) {
            return item.Kind == TVectorItem::TKind::Text && item.Text.rfind(c.said, 0) == 0;
        }));
        for (int row = 1; row <= 35; ++row)
            EXPECT_EQ(tinted(row), row >= c.firstRow && row <= c.lastRow) << "row " << row;
    }
    form->MenuLive->trigger();
    for (int row = 1; row <= 35; ++row) EXPECT_FALSE(tinted(row)) << "row " << row;
}

// While the data are explored, each dot is a child of the figure's
// interface, in the table's order, named by its rank and its value with two
// decimals (the built-in data's first column sorted, each written with one
// decimal, then 0), lying over the dot drawn; the dot the keys chose has
// the focus.
TEST_F(FormMainLiveTest, EachDotIsAChildOfTheFigureForScreenReadersWithItsName)
{
    QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(form->MyImage);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->childCount(), 0) << "no dots while the mode is off";
    form->MenuLive->trigger();

    std::vector<std::string> values;
    std::istringstream lines(BuiltInSampleText());
    for (std::string line; std::getline(lines, line);) values.push_back(line.substr(0, line.find(' ')));
    std::stable_sort(values.begin(), values.end(),
                     [](const std::string& a, const std::string& b) { return std::stod(a) < std::stod(b); });
    ASSERT_EQ(values.size(), 47u);
    ASSERT_EQ(figure->childCount(), 47);
    for (int k = 0; k < 47; ++k) {
        SCOPED_TRACE(k);
        QAccessibleInterface* dot = figure->child(k);
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->text(QAccessible::Name).toStdString(), std::to_string(k + 1) + "番目の値 " + values[k] + "0");
        EXPECT_EQ(figure->indexOfChild(dot), k);
        EXPECT_EQ(dot->parent(), figure);
        const QPoint drawn = form->MyImage->mapToGlobal(OnSurface(DotOfRank(k + 1)));
        EXPECT_TRUE(dot->rect().contains(drawn));
        EXPECT_EQ(figure->childAt(drawn.x(), drawn.y()), dot);
        EXPECT_FALSE(dot->state().focused);
    }
    form->MyImage->setFocus();
    for (int k = 0; k < 5; ++k) QTest::keyClick(form->MyImage, Qt::Key_Right);
    EXPECT_EQ(figure->focusChild(), figure->child(4));
    for (int k = 0; k < 47; ++k) EXPECT_EQ(figure->child(k)->state().focused, k == 4) << k;

    form->MenuLive->trigger();
    EXPECT_EQ(figure->childCount(), 0);
    EXPECT_EQ(figure->focusChild(), nullptr);
}

// The help pages and the method picture stand over the figure until a click
// puts each away; checking 動かして調べる puts them all away, so that the
// figure it explores is in sight. Unchecking it leaves the help as it is.
TEST_F(FormMainLiveTest, CheckingTheModePutsTheHelpPagesAway)
{
    form->MenuHelpHoushiki->trigger();
    form->MenuHelpHyouji->trigger();
    ASSERT_TRUE(form->MemoHoushiki->isVisible());
    ASSERT_TRUE(form->ImageHoushiki->isVisible());
    ASSERT_TRUE(form->MemoHyouji->isVisible());
    form->MenuLive->trigger();
    EXPECT_FALSE(form->MemoHoushiki->isVisible());
    EXPECT_FALSE(form->ImageHoushiki->isVisible());
    EXPECT_FALSE(form->MemoHyouji->isVisible());
    form->MenuHelpHoushiki->trigger();
    form->MenuLive->trigger();
    EXPECT_FALSE(form->Session().LiveMode());
    EXPECT_TRUE(form->MemoHoushiki->isVisible());
    EXPECT_TRUE(form->ImageHoushiki->isVisible());
}
