// The window while the data are explored by moving them: 表示 → 動かして調べる,
// a dot dragged from where the figure surface draws it, the keys of the
// figure, and what the memo and the figure's description then say.
#include "app/window/FormMainFixture.h"

#include "figure/Dots.h"
#include "figure/FigurePanels.h"
#include "app/widgets/StringGrid.h"
#include "plot/MyImage.h"
#include "session/BuiltInData.h"
#include "session/Session.h"

#include <QAccessible>
#include <QAction>
#include <QPlainTextEdit>
#include <QTest>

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

// The lower half of the built-in box runs from Q1 = 127.3 (grid row 10) to
// the median 129.2 (row 18): a click on it says 15 of 47 and tints those rows.
TEST_F(FormMainLiveTest, AClickOnTheBoxCountsItsPartAndTintsItsRows)
{
    form->MenuLive->trigger();
    const TPoint inLowerHalf = PixelOfValue(*form->MyImage, form->Session().Table(), 128.0);
    QTest::mouseClick(form->MyImage, Qt::LeftButton, {}, OnSurface(inLowerHalf));
    EXPECT_TRUE(Description(form->MyImage).contains(QStringLiteral("この部分に 15 個（全体の 32%）")))
        << Description(form->MyImage).toStdString();
    auto tinted = [&](int row) { return form->StringGridData->item(row - 1, 0)->background().style() != Qt::NoBrush; };
    for (int row = 1; row <= 20; ++row) EXPECT_EQ(tinted(row), row >= 10 && row <= 18) << "row " << row;
    form->MenuLive->trigger();
    for (int row = 10; row <= 18; ++row) EXPECT_FALSE(tinted(row)) << "row " << row;
}
