// The commands that read the memo, order, summarise, regroup and redraw.
#include "app/window/FormMainFixture.h"

#include "app/widgets/Panel.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/SpinEdit.h"
#include "app/widgets/StringGrid.h"
#include "plot/MyImage.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

// The seam records each box as text, with "message: " or "error: " in front to tell the two kinds
// apart.
const std::string kFewRows = "message: 階級が３個以下しかありません";

// Every line ends with a line break, so results can be joined: Lines(2, "1") + "4\n" gives
// "1\n1\n4\n".
QString Lines(int count, const QString& line)
{
    QString text;
    for (int i = 0; i < count; ++i) text += line + u'\n';
    return text;
}

}  // namespace

TEST_F(FormMainTest, DataKindPanelAsksTheKindThenTheColumn)
{
    // A text edit receives its mouse events in its viewport, so the click goes there and not to
    // the memo itself.
    QTest::mouseClick(form->MemoHyouhon->viewport(), Qt::LeftButton);
    EXPECT_TRUE(form->PanelColumn->isVisible());
    EXPECT_FALSE(form->PanelRetsu->isVisible());

    // The same item twice: each click is a new choice, none stays selected.
    for (int round = 0; round < 2; ++round) {
        form->RadioGroupHenkan->Item(1)->click();
        // The index falls back to -1 after each choice, which is what lets the second round click
        // the same item and be heard again.
        EXPECT_EQ(form->RadioGroupHenkan->ItemIndex(), -1);
        EXPECT_TRUE(form->PanelRetsu->isVisible());
        EXPECT_EQ(form->Session().Table().ColumnCount, 2);
        EXPECT_EQ(form->SpinEditColumn->maximum(), 2);
        // In the second round this also shows that choosing the kind resets the spin edit, which
        // the first round left at 2.
        EXPECT_EQ(form->SpinEditColumn->Text(), QStringLiteral("1"));
        form->SpinEditColumn->SetText(QStringLiteral("2"));
    }
    // The spin edit shows 2 by now, but the column is stored only when the column button is
    // clicked.
    EXPECT_EQ(form->Session().Table().SampleColumn, 1);
    EXPECT_EQ(Cell(0, 1), "  123.90");  // nothing read yet

    form->ButtonColumn->click();
    EXPECT_FALSE(form->PanelColumn->isVisible());
    EXPECT_FALSE(form->PanelRetsu->isVisible());
    EXPECT_EQ(form->Session().Table().SampleColumn, 2);
    EXPECT_EQ(form->Session().Table().RowCount, 35);
    EXPECT_EQ(form->Session().Table().Summary[2].Value, 70.2);
    EXPECT_EQ(form->Session().Table().Summary[3].Value, 71.6);
    EXPECT_EQ(form->Session().Table().Summary[4].Value, 72.6);
    EXPECT_EQ(form->Session().Table().Summary[5].Pos, 33);
    EXPECT_EQ(Cell(0, 1), "   67.10");
}

TEST_F(FormMainTest, DistributionChoiceReadsValueAndFrequencyPairs)
{
    // The lines cover a missing frequency (20, read as 0), a fraction (2.5, read as 2) and an
    // empty line, which ends the reading so that "50 9" is left out.
    SetMemo(QStringLiteral("10 3\n20\n30 2.5\n40 1\n\n50 9\n"));
    ReadTable();
    EXPECT_FALSE(form->PanelColumn->isVisible());
    EXPECT_EQ(form->RadioGroupHenkan->ItemIndex(), -1);
    EXPECT_EQ(form->Session().Table().SampleColumn, 0);
    // The last column holds the rank counted from the top and from the bottom. Of the 3 + 0 + 2 +
    // 1 = 6 observations, value 10 takes the first three, so its ranks are 1 and 6 - 3 + 1 = 4. A
    // row with frequency 0 has no ranks.
    EXPECT_EQ(GridRows(), (std::vector<std::string>{
                              "   10.00|    3|     1     4",
                              "   20.00|    0|",
                              "   30.00|    2|     4     2",
                              "   40.00|    1|     6     1",
                          }));
}

// One typed text and what must follow the column button: the boxes shown, whether the panel stays
// open, the column stored and the first cell of the grid. A refused text leaves column 1 and its
// first value, which each round reads beforehand.
struct TypedColumnCase {
    const char* typed;
    std::vector<std::string> boxes;
    bool refused;  // the panel stays, nothing is read
    int sampleColumn;
    const char* firstValue;
};

// The built-in memo has two columns, so the spin range is 1 to 2.
const TypedColumnCase kTypedColumns[] = {
    {"abc", {}, false, 1, "  123.90"},  // no integer: the minimum
    {"1.5", {}, false, 1, "  123.90"},
    {"2", {}, false, 2, "   67.10"},
    {"0", {}, false, 0, "  123.90"},  // a table: first entry the value, second the frequency
    // Above the spin range, read as typed: no line has a fifth entry, the
    // table is empty and the summary divides 0 by 0.
    {"5", {"error: 不正な浮動小数点数演算命令."}, false, 5, ""},
    {"300", {"error: 範囲チェックエラー."}, true, 1, "  123.90"},
    {"-1", {"error: 範囲チェックエラー."}, true, 1, "  123.90"},
};

// As an input method commits them (QTest types ASCII keys only).
const TypedColumnCase kTypedFullWidth[] = {
    {"２", {}, false, 2, "   67.10"},
    {"３００", {"error: 範囲チェックエラー."}, true, 1, "  123.90"},
};

TEST_F(FormMainTest, SpinEditTakesAnyTypedText)
{
    std::vector<TypedColumnCase> cases(std::begin(kTypedColumns), std::end(kTypedColumns));
    cases.insert(cases.end(), std::begin(kTypedFullWidth), std::end(kTypedFullWidth));
    for (const TypedColumnCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every round starts from column 1, so a value left by the case before cannot pass for the
        // result of this one.
        ReadSamples(1);
        form->MenuMove->trigger();
        form->RadioGroupHenkan->Item(1)->click();
        form->SpinEditColumn->SetText(QString::fromUtf8(c.typed));
        form->ButtonColumn->click();
        // Take() also empties the record, so each round sees only its own boxes.
        EXPECT_EQ(seam.Take(), c.boxes);
        EXPECT_EQ(form->Session().Table().SampleColumn, c.sampleColumn);
        EXPECT_EQ(Cell(0, 1), c.firstValue);
        // A refused value hides nothing.
        EXPECT_EQ(form->PanelRetsu->isVisible(), c.refused);
    }
    // The last case is refused, so the grid still holds column 1, where 123.90 occurs twice.
    EXPECT_EQ(Cell(1, 1), "    2");
}

// Typed with the keyboard, then confirmed by Enter or by a mouse click on the
// button, which first takes the focus from the spin edit: both read the same.
TEST_F(FormMainTest, SpinEditTypedTextSurvivesTheFocusMovingToTheButton)
{
    // Keyboard focus moves only within an active window; without this wait the focus check after
    // the mouse press could fail for a reason that has nothing to do with the spin edit.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const bool byMouse : {false, true}) {
        for (const TypedColumnCase& c : kTypedColumns) {
            SCOPED_TRACE(std::string(c.typed) + (byMouse ? " clicked" : " entered"));
            ReadSamples(1);
            form->MenuMove->trigger();
            form->RadioGroupHenkan->Item(1)->click();
            form->SpinEditColumn->setFocus();
            // The typed keys replace the selected text instead of being added to the "1" that is
            // already there.
            form->SpinEditColumn->selectAll();
            QTest::keyClicks(form->SpinEditColumn, QString::fromUtf8(c.typed));
            // An ordinary spin box would refuse letters while they are typed. Checking here keeps
            // a dropped key from being mistaken for a wrong reading.
            ASSERT_EQ(form->SpinEditColumn->Text(), QString::fromUtf8(c.typed));
            if (byMouse) {
                // Press and release are sent apart so that the focus can be checked between them:
                // the spin edit has lost it by then, but the button has not yet been clicked.
                QTest::mousePress(form->ButtonColumn, Qt::LeftButton);
                ASSERT_EQ(QApplication::focusWidget(), form->ButtonColumn) << "the press moved no focus";
                QTest::mouseRelease(form->ButtonColumn, Qt::LeftButton);
            } else {
                QTest::keyClick(form->SpinEditColumn, Qt::Key_Return);
            }
            EXPECT_EQ(seam.Take(), c.boxes);
            EXPECT_EQ(form->Session().Table().SampleColumn, c.sampleColumn);
            EXPECT_EQ(Cell(0, 1), c.firstValue);
            EXPECT_EQ(form->PanelRetsu->isVisible(), c.refused);
        }
    }
}

TEST_F(FormMainTest, EnterClicksTheFirstShownDefaultButton)
{
    // Both panels are opened on purpose, each with its own value waiting, so that the next two
    // Enter keys show which button answers first.
    form->MenuMove->trigger();
    form->RadioGroupHenkan->Item(1)->click();
    form->SpinEditColumn->SetText(QStringLiteral("2"));
    form->MenuClass->trigger();
    form->EditKaikyuuHaba->setText(QStringLiteral("1"));

    // Both panels ask: the column button answers, from either field.
    QTest::keyClick(form->EditKaikyuuHaba, Qt::Key_Return);
    EXPECT_FALSE(form->PanelColumn->isVisible());
    EXPECT_TRUE(form->PanelKaikyuu->isVisible());
    EXPECT_EQ(form->Session().Table().SampleColumn, 2);

    // With the column panel gone, the same key from the same field now reaches the class panel's
    // button. The keypad's Enter is a different key code from Return and has to work as well.
    QTest::keyClick(form->EditKaikyuuHaba, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(form->PanelKaikyuu->isVisible());
    EXPECT_EQ(form->Session().Table().ClassWidth, 1);
    // The first value of column 2, 67.10, is now counted in the class 67.00 of width 1.
    EXPECT_EQ(Cell(0, 1), "   67.00");

    // The memo takes Enter itself.
    const int blocks = form->MemoHyouhon->blockCount();
    // The kind panel and then the column panel are opened again, so that a button is waiting for
    // Enter while the memo has the key.
    form->MemoHyouhonClick();
    form->RadioGroupHenkan->Item(1)->click();
    form->MemoHyouhon->moveCursor(QTextCursor::End);
    // The key adds a line to the memo and must not also click the column button, so the panel is
    // still visible afterwards. The same key from the spin edit then closes it.
    QTest::keyClick(form->MemoHyouhon, Qt::Key_Return);
    EXPECT_EQ(form->MemoHyouhon->blockCount(), blocks + 1);
    EXPECT_TRUE(form->PanelRetsu->isVisible());
    QTest::keyClick(form->SpinEditColumn, Qt::Key_Return);
    EXPECT_FALSE(form->PanelRetsu->isVisible());
}

TEST_F(FormMainTest, OnlyTheClassAndRankHeadingsAnswerClicks)
{
    QHeaderView* heading = form->StringGridData->horizontalHeader();
    // The section's position is given in viewport coordinates, and five pixels further lies inside
    // the section.
    auto pressHeading = [&](int col, Qt::MouseButton button) {
        QTest::mouseClick(heading->viewport(), button, {}, QPoint(heading->sectionViewportPosition(col) + 5, 5));
    };
    QWidget* cells = form->StringGridData->viewport();

    // The middle heading and cells from the rank and class columns are clicked first. None of them
    // may change the order or open the class panel, although the headings above those two cells
    // do.
    pressHeading(1, Qt::LeftButton);
    QTest::mouseClick(cells, Qt::LeftButton, {},
                      form->StringGridData->visualItemRect(form->StringGridData->item(0, 2)).center());
    QTest::mouseClick(cells, Qt::LeftButton, {},
                      form->StringGridData->visualItemRect(form->StringGridData->item(0, 0)).center());
    EXPECT_FALSE(form->Session().Table().Descending);
    EXPECT_TRUE(form->PanelKaikyuu->isHidden());

    pressHeading(2, Qt::RightButton);  // the button is not looked at
    EXPECT_TRUE(form->Session().Table().Descending);
    EXPECT_EQ(Cell(0, 1), "  137.80");
    // The data hold 47 observations, and 137.80 occurs once: first from the top, 47th from the
    // bottom.
    EXPECT_EQ(Cell(2, 1), "     1    47");

    // A double click presses twice: the order switches back.
    const QPoint rankHeading(heading->sectionViewportPosition(2) + 5, 5);
    // The order is descending before this. The click makes it ascending and the second press of
    // the double click makes it descending again; if that press were ignored, the table would end
    // ascending.
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, rankHeading);
    QTest::mouseDClick(heading->viewport(), Qt::LeftButton, {}, rankHeading);
    QTest::mouseRelease(heading->viewport(), Qt::LeftButton, {}, rankHeading);
    EXPECT_TRUE(form->Session().Table().Descending);

    pressHeading(0, Qt::LeftButton);
    EXPECT_FALSE(form->PanelKaikyuu->isHidden());
}

TEST_F(FormMainTest, MethodMenuRecomputesAndMovesTheMark)
{
    form->MenuH1->trigger();
    EXPECT_EQ(form->Session().Table().Method, 1);
    EXPECT_TRUE(form->MenuH1->isChecked());
    EXPECT_FALSE(form->MenuH6->isChecked());
    // Of 47 observations, position 12.5 lies halfway between ranks 12 and 13. The two quartiles
    // mirror each other: 12.5 + 35.5 = 48, one more than the number of observations.
    EXPECT_EQ(form->Session().Table().Summary[2].Pos, 12.5);
    EXPECT_EQ(form->Session().Table().Summary[4].Pos, 35.5);

    form->MenuH6->trigger();
    // Method 6 takes (47 + 1) / 4 = 12, a whole rank, so the quartile is a value from the data
    // itself.
    EXPECT_EQ(form->Session().Table().Summary[2].Pos, 12);
    EXPECT_EQ(form->Session().Table().Summary[2].Value, 127.3);
}

TEST_F(FormMainTest, ThreeRowsOrFewerKeepTheFigureAndStoreTheMethod)
{
    // copy() takes pixels of its own, so that later drawing on the surface cannot change the image
    // kept for comparison.
    const QImage figure = form->MyImage->Canvas().copy();
    SetMemo(QStringLiteral("1\n2\n3\n"));
    ReadSamples(1);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{kFewRows});
    // Only the summary and the figure are refused: the three rows are in the table and in the grid
    // all the same.
    EXPECT_EQ(form->Session().Table().RowCount, 3);
    EXPECT_EQ(GridRows().size(), 3u);

    form->MenuH2->trigger();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{kFewRows});
    // The method is stored and its menu item marked although nothing could be computed, so it
    // applies to the next table that is large enough.
    EXPECT_EQ(form->Session().Table().Method, 2);
    EXPECT_TRUE(form->MenuH2->isChecked());

    form->MenuPicture->trigger();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{kFewRows});
    EXPECT_TRUE(form->PanelPicture->isHidden());
    // Reading cleared the surface; the refused drawing left it clear.
    EXPECT_NE(form->MyImage->Canvas(), figure);
}

TEST_F(FormMainTest, OrderSwitchReversesTheTableAndTheWidthSign)
{
    const std::vector<std::string> ascending = GridRows();
    // Width 0: the closest neighbours' difference, the rows as read.
    form->Session().SetClasses(0, 0);
    const double width = form->Session().Table().ClassWidth;
    ASSERT_GT(width, 0);
    ASSERT_EQ(GridRows(), ascending);
    form->MenuOrder->trigger();
    EXPECT_TRUE(form->Session().Table().Descending);
    // The table keeps the order in Descending, and SignedClassWidth() gives the width its minus
    // sign from it.
    EXPECT_EQ(SignedClassWidth(form->Session().Table()), -width);
    const std::vector<std::string> descending = GridRows();
    ASSERT_EQ(descending.size(), 35u);
    EXPECT_EQ(descending.front(), "  137.80|    1|     1    47");
    // Reversing swaps the two ranks of a row. 123.90 occurs twice, so it stands at 47 - 2 + 1 = 46
    // from the top and at 1 from the bottom.
    EXPECT_EQ(descending.back(), "  123.90|    2|    46     1");

    form->MenuOrder->trigger();
    EXPECT_FALSE(form->Session().Table().Descending);
    EXPECT_EQ(form->Session().Table().ClassWidth, width);
    EXPECT_EQ(GridRows(), ascending);
}

TEST_F(FormMainTest, ClassPanelRegroupsTheDataAsRead)
{
    // Goes the way a user would: opens the panel, fills in both fields and clicks the button. A
    // refused entry leaves the panel open, and the next call simply opens it again.
    auto regroup = [&](const char* width, const char* base) {
        form->MenuClass->trigger();
        form->EditKaikyuuHaba->setText(QString::fromUtf8(width));
        form->EditKaikyuuAtai->setText(QString::fromUtf8(base));
        form->ButtonChange->click();
    };

    // Opening the panel selects the width, so that typing replaces it.
    form->MenuClass->trigger();
    // Nothing is selected or cleared by the test here, so any text besides "5" would mean that the
    // old width was still in the field.
    QTest::keyClicks(form->EditKaikyuuHaba, QStringLiteral("5"));
    EXPECT_EQ(form->EditKaikyuuHaba->text(), QStringLiteral("5"));

    regroup("5", "0");
    EXPECT_TRUE(form->PanelKaikyuu->isHidden());
    // With base 0 the classes are multiples of 5. The frequencies 12 + 28 + 6 + 1 make up the 47
    // observations, and the ranks follow from them: class 130 starts at 12 + 1 = 13 from the top
    // and at 47 - 40 + 1 = 8 from the bottom.
    EXPECT_EQ(GridRows(), (std::vector<std::string>{
                              "  125.00|   12|     1    36",
                              "  130.00|   28|    13     8",
                              "  135.00|    6|    41     2",
                              "  140.00|    1|    47     1",
                          }));
    EXPECT_EQ(form->Session().Table().PlotFrom, 120);
    EXPECT_EQ(form->Session().Table().PlotTo, 145);
    // Q1 at rank 12 is 125 and Q3 at rank 36 is 130, so the upper fence lies at 130 + 1.5 × 5 =
    // 137.5. Class 140 is outside it, which leaves 135 as the end of the whisker.
    EXPECT_EQ(form->Session().Table().Summary[5].Value, 135);

    // A negative width is how the panel asks for descending order; the classes are the same four,
    // now starting from 140.
    regroup("-5", "0");
    EXPECT_TRUE(form->Session().Table().Descending);
    EXPECT_EQ(Cell(0, 1), "  140.00");

    // Both texts are converted before either is stored.
    regroup("7", "x");
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"error: 'x' は浮動小数点数ではありません."});
    // The 7 was a valid width, but the base failed to convert, so the width from the previous call
    // is still in force.
    EXPECT_EQ(SignedClassWidth(form->Session().Table()), -5);
    EXPECT_FALSE(form->PanelKaikyuu->isHidden());

    regroup("0", "0");
    // Four classes become 35 rows again, which works only because regrouping starts from the data
    // as read and not from the classes formed before.
    EXPECT_EQ(form->Session().Table().RowCount, 35);
    // Width 0 yields the smallest difference between neighbours. Subtracting decimals in binary
    // does not give exactly 0.1, hence the tolerance.
    EXPECT_NEAR(SignedClassWidth(form->Session().Table()), -0.1, 1e-9);  // descending: the width is negative
}

TEST_F(FormMainTest, PictureRangeIsStoredOnlyWhenBothEndsAreAccepted)
{
    form->MenuPicture->trigger();
    EXPECT_FALSE(form->PanelPicture->isHidden());
    // The fields open with the range now in use, and the first one is selected so that typing
    // replaces it.
    EXPECT_EQ(form->EditMin->text(), QStringLiteral("123.9"));
    EXPECT_EQ(form->EditMax->text(), QStringLiteral("137.8"));
    EXPECT_EQ(form->EditMin->selectedText(), QStringLiteral("123.9"));

    // Width 0, ascending: the ends may only move outwards; 137 lies inside.
    form->EditMin->setText(QStringLiteral("100"));
    form->EditMax->setText(QStringLiteral("137"));
    form->ButtonPicture->click();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"message: 不適切な範囲です"});
    // 100 alone would have been a good lower end, but neither end is stored when one of them is
    // refused.
    EXPECT_EQ(form->Session().Table().PlotFrom, 123.9);
    EXPECT_EQ(form->Session().Table().PlotTo, 137.8);
    EXPECT_FALSE(form->PanelPicture->isHidden());

    form->EditMin->setText(QStringLiteral("abc"));
    form->ButtonPicture->click();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"error: 'abc' は浮動小数点数ではありません."});

    const QImage before = form->MyImage->Canvas().copy();
    form->EditMin->setText(QStringLiteral("100"));
    form->EditMax->setText(QStringLiteral("140"));
    form->ButtonPicture->click();
    EXPECT_EQ(form->Session().Table().PlotFrom, 100);
    EXPECT_EQ(form->Session().Table().PlotTo, 140);
    EXPECT_TRUE(form->PanelPicture->isHidden());
    EXPECT_NE(form->MyImage->Canvas(), before);
}

// With classes formed, the default ends lie one width beyond the first and
// last class: 120 and 145 for width 5 on the built-in data, 145 and 120 in
// descending order (width -5). A range may reach them or lie beyond them.
// Each attempt is judged against those defaults, not against the range
// drawn after the previous attempt.
TEST_F(FormMainTest, PictureRangeWithClassesMayWidenOrKeepTheDefaultEnds)
{
    // The ends are given in the direction of the axis, so `from` is the larger one when the order
    // is descending.
    struct Attempt {
        double from;
        double to;
        bool accepted;
    };
    struct Case {
        const char* width;
        std::vector<Attempt> attempts;
    };
    const Case cases[] = {
        {"5",
         {{110, 150, true},
          {115, 146, true},
          {120, 145, true},
          {121, 145, false},
          {120, 144, false},
          {119, 146, true}}},
        {"-5",
         {{150, 110, true},
          {146, 115, true},
          {145, 120, true},
          {144, 120, false},
          {145, 121, false},
          {146, 119, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        form->MenuClass->trigger();
        form->EditKaikyuuHaba->setText(QString::fromUtf8(c.width));
        form->EditKaikyuuAtai->setText(QStringLiteral("0"));
        form->ButtonChange->click();
        ASSERT_EQ(form->Session().Table().RowCount, 4);
        // These hold the range that should be in force: the defaults set by the regrouping, then
        // the last accepted attempt. For width 5, 121 to 145 is refused and 120 to 145 from the
        // attempt before stays.
        double from = form->Session().Table().PlotFrom;
        double to = form->Session().Table().PlotTo;
        for (const Attempt& a : c.attempts) {
            SCOPED_TRACE(std::to_string(a.from) + " " + std::to_string(a.to));
            form->MenuPicture->trigger();
            form->EditMin->setText(QString::number(a.from));
            form->EditMax->setText(QString::number(a.to));
            const QImage before = form->MyImage->Canvas().copy();
            form->ButtonPicture->click();
            if (a.accepted) {
                from = a.from;
                to = a.to;
            } else {
                EXPECT_EQ(seam.Take(), std::vector<std::string>{"message: 不適切な範囲です"});
            }
            EXPECT_EQ(form->Session().Table().PlotFrom, from);
            EXPECT_EQ(form->Session().Table().PlotTo, to);
            // The panel closes on an accepted range and stays open on a refused one, so that the
            // entry can be corrected.
            EXPECT_EQ(form->PanelPicture->isHidden(), a.accepted);
            // Every accepted range differs from the one before it.
            EXPECT_EQ(form->MyImage->Canvas() != before, a.accepted) << "drawn only when accepted";
        }
    }
}

TEST_F(FormMainTest, FigureSwitchesRedrawFromMenuAndMouse)
{
    // The flags are the state expected after the action, and each action builds on the one before,
    // so the order of the entries matters. From vertical with fences, the right button switches
    // the whiskers as the whisker menu item does, while the left and middle buttons switch the
    // direction.
    struct Switch {
        const char* name;
        std::function<void()> act;
        bool horizontal;
        bool fence;
    };
    const Switch switches[] = {
        {"menu direction", [&] { form->MenuDirection->trigger(); }, true, true},
        {"menu whiskers", [&] { form->MenuHige->trigger(); }, true, false},
        {"right button", [&] { QTest::mouseClick(form->MyImage, Qt::RightButton); }, true, true},
        {"left button", [&] { QTest::mouseClick(form->MyImage, Qt::LeftButton); }, false, true},
        {"middle button", [&] { QTest::mouseClick(form->MyImage, Qt::MiddleButton); }, true, true},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.name);
        const QImage before = form->MyImage->Canvas().copy();
        s.act();
        EXPECT_EQ(form->Session().Table().Horizontal, s.horizontal);
        EXPECT_EQ(form->Session().Table().FenceWhiskers, s.fence);
        EXPECT_NE(form->MyImage->Canvas(), before);
    }
}

// -55 and 145 lie exactly on the fences of 10 .. 80 (method 6: Q1 20,
// Q3 70): the check item makes them outliers, and taking it off gives back
// the very figure it started with.
TEST_F(FormMainTest, TheFenceItemIsOffAtStartAndTheFigureFollowsIt)
{
    EXPECT_TRUE(form->MenuKyoukai->isCheckable());
    EXPECT_FALSE(form->MenuKyoukai->isChecked());
    EXPECT_FALSE(form->Session().Table().OutliersOnFence);
    // The ten values put Q1 at the third and Q3 at the eighth. The fences lie 1.5 × (70 - 20) = 75
    // beyond them: 20 - 75 = -55 and 70 + 75 = 145.
    SetMemo(QStringLiteral("-55\n10\n20\n30\n40\n50\n60\n70\n80\n145\n"));
    ReadSamples(1);
    const QImage inside = form->MyImage->Canvas().copy();
    // With the item off, a value on the fence still belongs to the whisker.
    EXPECT_EQ(form->Session().Table().Summary[SummarySlot::FirstWhisker].Value, -55);

    form->MenuKyoukai->trigger();
    EXPECT_TRUE(form->MenuKyoukai->isChecked());
    EXPECT_TRUE(form->Session().Table().OutliersOnFence);
    // Once -55 and 145 count as outliers, the whiskers draw back to the next values inside, 10 and
    // 80.
    EXPECT_EQ(form->Session().Table().Summary[SummarySlot::FirstWhisker].Value, 10);
    EXPECT_EQ(form->Session().Table().Summary[SummarySlot::LastWhisker].Value, 80);
    EXPECT_NE(form->MyImage->Canvas(), inside);

    form->MenuKyoukai->trigger();
    EXPECT_FALSE(form->Session().Table().OutliersOnFence);
    EXPECT_EQ(form->MyImage->Canvas(), inside);
    EXPECT_TRUE(seam.Take().empty());
}

TEST_F(FormMainTest, AnErrorEndsTheHandlerAndTheWindowStaysUsable)
{
    // 256 lines are one too many for the reading. The table read before stays in place, with its
    // 35 rows and its first cell.
    SetMemo(Lines(256, QStringLiteral("1")));
    ReadSamples(1);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"error: 整数のオーバーフロー."});
    EXPECT_EQ(form->Session().Table().RowCount, 35);
    EXPECT_EQ(Cell(0, 1), "  123.90");
    EXPECT_FALSE(form->PanelColumn->isVisible());  // hidden before the reading failed

    // Again 256 lines, but no value occurs more than 255 times: the overflow does not depend on
    // all the lines being equal.
    SetMemo(Lines(255, QStringLiteral("1")) + QStringLiteral("2\n"));
    ReadSamples(1);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"error: 整数のオーバーフロー."});

    // Nine lines in four rows, the smallest number of rows that gives a summary without a message.
    // It shows that the two errors left nothing behind that would spoil the next reading.
    SetMemo(Lines(3, QStringLiteral("1")) + Lines(3, QStringLiteral("2")) + Lines(2, QStringLiteral("3")) +
            QStringLiteral("4\n"));
    ReadSamples(1);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});
    EXPECT_EQ(GridRows(), (std::vector<std::string>{
                              "    1.00|    3|     1     7",
                              "    2.00|    3|     4     4",
                              "    3.00|    2|     7     2",
                              "    4.00|    1|     9     1",
                          }));
}

// Tables that the summary cannot take: each reading ends with its box, the
// summary of the previous table stays, and the next reading works as usual.
TEST_F(FormMainTest, TablesWithoutASummaryEndWithTheirBoxAndLeaveThePreviousSummary)
{
    struct Case {
        const char* name;
        QString memo;  // read as a distribution table
        std::string box;
    };
    // The second memo starts with an empty line, which ends the reading before any row and leaves
    // 0 divided by 0. In the third, 1 - 1 + 0 + 0 = 0 observations in four rows pass the row limit
    // and fail in a division. In the fourth, the two lines for value 1 are merged, and 2147483647
    // + 1 no longer fits a signed 32-bit number.
    const Case cases[] = {
        // Four rows, one observation: method 6 asks for rank 0 for Q1.
        {"quartile rank held by no row", QStringLiteral("1 1\n2 0\n3 0\n4 0\n"), "message: 四分位数を求められません"},
        {"no data lines", QStringLiteral("\n1 1\n"), "error: 不正な浮動小数点数演算命令."},
        {"frequencies adding up to zero", QStringLiteral("1 1\n2 -1\n3 0\n4 0\n"), "error: 0 による浮動小数点数除算."},
        {"merged frequency past 32 bits", QStringLiteral("1 2147483647\n1 1\n2 1\n3 1\n4 1\n"),
         "error: 整数のオーバーフロー."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, not a reference: the reading below works on the same table, and the comparison
        // needs the values from before it.
        const auto summary = form->Session().Table().Summary;
        SetMemo(c.memo);
        ReadTable();
        EXPECT_EQ(seam.Take(), std::vector<std::string>{c.box});
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(form->Session().Table().Summary[k].Pos, summary[k].Pos) << k;
            EXPECT_EQ(form->Session().Table().Summary[k].Value, summary[k].Value) << k;
        }

        // A good table after every failure shows that reading still works, and it gives the next
        // case a known summary to preserve. The median of 10 to 50 is 30.
        SetMemo(QStringLiteral("10 1\n20 1\n30 1\n40 1\n50 1\n"));
        ReadTable();
        EXPECT_EQ(seam.Take(), std::vector<std::string>{});
        EXPECT_EQ(form->Session().Table().Summary[3].Value, 30);
    }
}

// A method that finds no row for a quartile rank keeps the figure on screen.
TEST_F(FormMainTest, MethodWithoutAQuartileKeepsTheFigureAndTheSummary)
{
    // Three observations in four rows: method 6 takes ranks 1 to 3, method 2
    // asks for rank 0.
    SetMemo(QStringLiteral("1 1\n2 1\n3 1\n4 0\n"));
    ReadTable();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});
    // The figure and the summary are kept from method 6, which this table still satisfies, before
    // the other method is tried.
    const QImage figure = form->MyImage->Canvas().copy();
    const auto summary = form->Session().Table().Summary;

    form->MenuH2->trigger();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"message: 四分位数を求められません"});
    // The choice of method is stored before the quartiles are found missing, so the method and the
    // figure on screen differ until another method or table succeeds.
    EXPECT_EQ(form->Session().Table().Method, 2);
    EXPECT_TRUE(form->MyImage->Canvas() == figure);
    EXPECT_EQ(form->Session().Table().Summary[2].Value, summary[2].Value);
    EXPECT_EQ(form->Session().Table().Summary[4].Value, summary[4].Value);

    // Going back to method 6 computes from the same rows without a box, so the failed attempt did
    // not alter the table.
    form->MenuH6->trigger();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});
}
