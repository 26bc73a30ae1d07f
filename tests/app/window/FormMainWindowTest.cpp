// The window as it stands after start-up: the first table and figure, the
// layout, the menus and the window-wide shortcuts.
#include "app/window/FormMainFixture.h"

#include "app/memo/HeadingRow.h"
#include "app/widgets/Panel.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/SpinEdit.h"
#include "app/widgets/StretchedPicture.h"
#include "app/widgets/StringGrid.h"
#include "plot/MyImage.h"
#include "session/Menus.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QActionGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

// Scans row by row and stops at the first fully opaque black pixel; dark grey from smoothed edges
// does not count, and an empty image gives false.
bool HasBlackPixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 0)) return true;
    return false;
}

// Writes down, in order, each paint of the method picture and each run of the
// start-up step (seen as the start-up timer's tick, after the step's own
// handler).
class StartUpLog : public QObject {
public:
    // The log must be made before the form is first shown, or the first paint goes by unseen. It
    // keeps a reference, so the form has to outlive it; declaring the form first in the test gives
    // that order.
    explicit StartUpLog(TFormMain& form) : form_(form)
    {
        form.ImageHoushiki->installEventFilter(this);
        // Qt calls slots in the order they were connected, so the form's own handler has finished
        // when this one looks at MyImage. With this as the context object, the connection ends
        // with the log.
        connect(form.TimerCreate, &QTimer::timeout, this,
                [this] { entries.push_back(form_.MyImage ? "step" : "step without figure"); });
    }

    // Holds a paint only if it came before everything else. Had the step run first, the list would
    // start with "step" and the later paint would only raise repaints, so a wrong order shows up
    // as a missing "picture painted".
    std::vector<std::string> entries;
    int repaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            if (entries.empty())
                entries.push_back("picture painted");
            else
                ++repaints;
        }
        // False lets the event travel on to the picture, which still paints itself; true would
        // swallow the paint being observed.
        return false;
    }

private:
    TFormMain& form_;
};

}  // namespace

// The method picture is painted before the start-up step covers it, and the
// step runs once: neither a repaint nor hiding and showing the window again
// runs it a second time.
TEST_F(FormMainTest, StartUpStepRunsOnceAfterTheFirstPaint)
{
    TFormMain fresh;
    StartUpLog log(fresh);
    fresh.show();
    // The wait handles events until the figure exists. The step and the log's entry hang on the
    // same timer signal, so "step" is already written when the wait ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fresh.MyImage != nullptr; }));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"picture painted", "step"}));

    // Kept for comparison by address at the end: a second run that built another figure would
    // leave a different pointer.
    const TMyImage* const figure = fresh.MyImage;
    // Five values in place of the 47 built-in ones: reading them would change the table's 35 rows,
    // which the last check would notice.
    fresh.MemoHyouhon->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n"));  // a second step would read it
    // Hidden and shown again, enlarged (the picture shows in the margin
    // beyond the figure), and the picture brought to the front by the
    // method help page: each paints the picture again, none runs the step.
    fresh.hide();
    QTest::qWait(20);
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    fresh.resize(fresh.size() + QSize(100, 80));
    QTest::qWait(20);
    fresh.MenuHelpHoushiki->trigger();
    QTest::qWait(20);
    // Guards the checks that follow: without a real repaint in between, an unchanged log would
    // prove nothing. Repaints are counted apart, so the list stays at two entries unless the timer
    // ticks again.
    EXPECT_GT(log.repaints, 0);
    EXPECT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(fresh.MyImage, figure);
    EXPECT_FALSE(fresh.TimerCreate->isActive());
    EXPECT_EQ(fresh.Session().Table().RowCount, 35);
}

// Follows the built-in data from the memo text through the session's table to the grid cells and
// the drawn figure, so a failure shows at which stage the values went astray.
TEST_F(FormMainTest, StartUpReadsTheBuiltInSamplesIntoTableAndFigure)
{
    const QString memo = form->MemoHyouhon->toPlainText();
    const QStringList lines = memo.split(u'\n');
    ASSERT_EQ(lines.size(), 48);  // 47 lines, each ending in a line break
    EXPECT_EQ(lines.first(), QStringLiteral("134.5 \t75.6"));
    EXPECT_EQ(lines.at(25), QStringLiteral("129.0 \t67.1"));
    EXPECT_EQ(lines.at(46), QStringLiteral("134.8 \t72.1"));
    EXPECT_EQ(lines.last(), QString());

    EXPECT_EQ(form->Session().Table().ColumnCount, 1);
    EXPECT_EQ(form->Session().Table().SampleColumn, 1);
    EXPECT_TRUE(form->Session().Table().FenceWhiskers);
    EXPECT_FALSE(form->Session().Table().Horizontal);
    EXPECT_EQ(form->Session().Table().Method, 6);
    // The 47 values share 35 rows because equal values are counted together, as the frequency of 2
    // in the first row shows.
    EXPECT_EQ(form->Session().Table().RowCount, 35);
    EXPECT_EQ(form->Session().Table().Total, 47);
    // The median: with 47 values it is the 24th, (1 + 47) / 2, a single value with no averaging,
    // so an exact comparison holds.
    EXPECT_EQ(form->Session().Table().Summary[3].Value, 129.2);

    // Cell takes the column first and the row second, and row 0 is the heading; data rows
    // therefore run from 1 to 35.
    EXPECT_EQ(Cell(0, 0), "  階級値");
    EXPECT_EQ(Cell(1, 0), "度数");
    EXPECT_EQ(Cell(2, 0), " 順位 逆順");
    EXPECT_EQ(Cell(0, 1), "  123.90");
    EXPECT_EQ(Cell(1, 1), "    2");
    // Rank from the bottom, then from the top. The two equal values hold places 1 and 2 of 47, so
    // counted from the top they begin at 47 - 2 + 1 = 46. The last row, one value at place 47,
    // gives 47 and 1.
    EXPECT_EQ(Cell(2, 1), "     1    46");
    EXPECT_EQ(Cell(0, 35), "  137.80");
    EXPECT_EQ(Cell(1, 35), "    1");
    EXPECT_EQ(Cell(2, 35), "    47     1");
    // The row just past the table's last one must be blank.
    EXPECT_EQ(Cell(0, 36), "");

    QHeaderView* heading = form->StringGridData->horizontalHeader();
    EXPECT_EQ(heading->sectionSize(0), 80);
    EXPECT_EQ(heading->sectionSize(1), 50);
    EXPECT_EQ(heading->sectionSize(2), 100);

    EXPECT_FALSE(form->TimerCreate->isActive());
    EXPECT_TRUE(HasBlackPixel(form->MyImage->Canvas())) << "no figure was drawn";
}

// Cells and SetCells count rows with the heading as row 0, while the underlying table widget
// starts at the first data row: row 99 here is item 98 there. A text set beyond the widget's rows,
// such as row 250, is still remembered, and a cell never set reads as empty.
TEST_F(FormMainTest, GridKeepsTextsPastItsLastRow)
{
    TStringGrid* grid = form->StringGridData;
    grid->SetCells(1, 250, QStringLiteral("kept"));
    grid->SetCells(0, 99, QStringLiteral("last"));
    EXPECT_EQ(grid->Cells(1, 250), QStringLiteral("kept"));
    EXPECT_EQ(grid->Cells(0, 250), QString());
    EXPECT_EQ(grid->Cells(0, 99), QStringLiteral("last"));
    EXPECT_EQ(grid->item(98, 0)->text(), QStringLiteral("last"));
    EXPECT_EQ(grid->rowCount() + 1, 100);  // the heading row is the header
    EXPECT_EQ(grid->columnCount(), 3);
}

// The cells are painted by the grid's own delegate: every text must appear
// whole, the last digit of the rank column included, and only where its
// cell is.
TEST_F(FormMainTest, GridPaintsEachCellTextWholeInsideItsCell)
{
    TStringGrid* grid = form->StringGridData;
    const QImage shot = grid->viewport()->grab().toImage();
    // Gives the first and last pixel columns with dark ink inside a cell, or -1 and -1 if there is
    // none. The outermost pixels are left out so that grid lines do not count as text. One dark
    // pixel settles a column, hence the break.
    auto inkColumns = [&](const QRect& cell) {
        int first = -1;
        int last = -1;
        for (int x = cell.left() + 1; x < cell.right(); ++x)
            for (int y = cell.top() + 1; y < cell.bottom(); ++y)
                if (qGray(shot.pixel(x, y)) < 96) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return std::pair(first, last);
    };
    // Row 1 holds "  123.90", "    2", "     1    46": right-aligned texts in
    // a fixed-pitch face, so each ends near its cell's right edge.
    for (int col = 0; col < 3; ++col) {
        // The model has no heading row, so its row 0 is the grid's row 1. The rectangle is in
        // viewport coordinates, and the shot was taken of the viewport, so both use the same
        // origin.
        const QRect cell = grid->visualRect(grid->model()->index(0, col));
        const auto [first, last] = inkColumns(cell);
        SCOPED_TRACE(col);
        ASSERT_GE(first, 0) << "no text painted";
        // Where the last glyph ends when nothing is cut (its right bearing
        // aside): the style's text margin plus the text's advance.
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        // The text starts after the margin, and its leading blanks are part of the advance. The
        // final - 1 turns a width into the last pixel covered: with left 0, margin 3 and advance
        // 80 the text fills columns 3 to 82. The check below allows one pixel less.
        const int end = cell.left() + margin + grid->fontMetrics().horizontalAdvance(grid->Cells(col, 1)) - 1;
        EXPECT_GE(last, end - 1) << "text cut before its last character";
    }
    // An empty cell stays empty.
    grid->SetCells(1, 1, QString());
    // A second picture is needed, since the first was taken before the cell was emptied.
    const QImage cleared = grid->viewport()->grab().toImage();
    const QRect freqCell = grid->visualRect(grid->model()->index(0, 1));
    bool ink = false;
    for (int x = freqCell.left() + 1; x < freqCell.right(); ++x)
        for (int y = freqCell.top() + 1; y < freqCell.bottom(); ++y) ink = ink || qGray(cleared.pixel(x, y)) < 96;
    EXPECT_FALSE(ink);
}

// Checks the bounds three times: at start, with the bottom panels open, and after enlarging the
// window. Each rectangle is relative to the control's own parent, which is why several of them
// begin at (1, 1).
TEST_F(FormMainTest, LayoutHoldsTheBoundsOfTheLayoutAndFollowsResizes)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tovari"));
    EXPECT_EQ(form->ClientArea->size(), QSize(1077, 615));

    struct Bounds {
        QWidget* control;
        QRect rect;
    };
    // The two side panes take 222 + 260 = 482 pixels, leaving 1077 - 482 = 595 for the figure. The
    // method picture, the figure and the two large memos share this one rectangle, stacked on each
    // other.
    const QRect figure(482, 0, 595, 615);
    const Bounds atStart[] = {
        {form->PanelHyouhon, QRect(0, 0, 222, 615)},
        {form->PanelBunpu, QRect(222, 0, 260, 615)},
        {form->ImageHoushiki, figure},
        {form->MyImage, figure},
        {form->MemoHyouji, figure},
        {form->MemoHoushiki, figure},
        {form->PanelPicture, QRect(498, 474, 226, 134)},
        {form->LabelHyouhon, QRect(1, 1, 220, 31)},
        {form->MemoHyouhon, QRect(1, 32, 220, 582)},
        {form->LabelBunpu, QRect(1, 1, 258, 31)},
        {form->StringGridData, QRect(1, 32, 258, 582)},
        {form->RadioGroupHenkan, QRect(1, 1, 218, 55)},
        {form->PanelRetsu, QRect(1, 56, 218, 41)},
        {form->ButtonColumn, QRect(146, 6, 62, 33)},
        {form->SpinEditColumn, QRect(7, 9, 34, 26)},
        {form->PanelMin, QRect(1, 1, 224, 41)},
        {form->PanelMax, QRect(1, 42, 224, 41)},
        {form->EditMin, QRect(87, 10, 65, 24)},
        {form->EditMax, QRect(89, 6, 65, 24)},
        {form->ButtonPicture, QRect(87, 92, 75, 35)},
        {form->PanelKaikyuuHaba, QRect(1, 1, 256, 50)},
        {form->PanelKaikyuuAtai, QRect(1, 51, 256, 50)},
        {form->EditKaikyuuHaba, QRect(107, 14, 60, 24)},
        {form->EditKaikyuuAtai, QRect(106, 11, 60, 24)},
        {form->ButtonChange, QRect(96, 108, 75, 32)},
    };
    for (const Bounds& b : atStart) EXPECT_EQ(b.control->geometry(), b.rect) << b.control->objectName().toStdString();

    // A bottom panel takes its height from the pane's client control.
    form->MemoHyouhonClick();
    // Opening a panel shortens the control above it: the memo goes from 582 to 582 - 121 = 461 and
    // the grid to 582 - 149 = 433. The panels then start at 32 + 461 = 493 and 32 + 433 = 465.
    form->MenuClassClick();
    const Bounds withPanels[] = {
        {form->MemoHyouhon, QRect(1, 32, 220, 461)},    {form->PanelColumn, QRect(1, 493, 220, 121)},
        {form->HeadingRow, QRect(1, 56, 218, 24)},      {form->HeadingRow->Box(), QRect(9, 1, 200, 22)},
        {form->StringGridData, QRect(1, 32, 258, 433)}, {form->PanelKaikyuu, QRect(1, 465, 258, 149)},
    };
    for (const Bounds& b : withPanels)
        EXPECT_EQ(b.control->geometry(), b.rect) << b.control->objectName().toStdString();

    form->resize(form->width() + 200, form->height() + 100);
    // The side panes keep their widths, so the figure gets all 200 extra pixels across and
    // everything grows by 100 downwards. The open panel keeps its height of 121 and moves from 493
    // to 593, while the memo gains the 100; the floating picture panel stays put.
    const QRect wider(482, 0, 795, 715);
    const Bounds afterResize[] = {
        {form->PanelHyouhon, QRect(0, 0, 222, 715)},
        {form->PanelBunpu, QRect(222, 0, 260, 715)},
        {form->ImageHoushiki, wider},
        {form->MyImage, wider},
        {form->MemoHyouji, wider},
        {form->PanelPicture, QRect(498, 474, 226, 134)},
        {form->MemoHyouhon, QRect(1, 32, 220, 561)},
        {form->PanelColumn, QRect(1, 593, 220, 121)},
    };
    for (const Bounds& b : afterResize)
        EXPECT_EQ(b.control->geometry(), b.rect) << b.control->objectName().toStdString();
}

TEST_F(FormMainTest, ControlsCarryTheirFontsAndStartHiddenOrShown)
{
    struct Font {
        QWidget* control;
        const char* family;
        int pixels;
        bool bold;
    };
    const Font fonts[] = {
        {form->ClientArea, "IPAPGothic", 12, false},   {form->LabelHyouhon, "IPAPGothic", 16, false},
        {form->MemoHyouhon, "IPAPGothic", 18, false},  {form->RadioGroupHenkan, "IPAPGothic", 16, true},
        {form->ButtonColumn, "IPAPGothic", 16, false}, {form->SpinEditColumn, "IPAPGothic", 16, true},
        {form->EditMin, "IPAPGothic", 16, true},       {form->StringGridData, "IPAGothic", 16, false},
        {form->MemoHyouji, "IPAMincho", 16, false},    {form->EditKaikyuuHaba, "IPAPGothic", 16, true},
        {form->ButtonChange, "IPAPGothic", 16, false}, {form->HeadingRow->Box(), "IPAPGothic", 16, true},
    };
    for (const Font& f : fonts) {
        const QFont font = f.control->font();
        SCOPED_TRACE(f.control->objectName().toStdString());
        // QFont reports the family that was asked for, not the face finally used to draw, so this
        // checks the setting itself.
        EXPECT_EQ(font.family(), QString::fromUtf8(f.family));
        EXPECT_EQ(font.pixelSize(), f.pixels);
        EXPECT_EQ(font.bold(), f.bold);
    }

    // The casts give the list one common element type. isHidden asks for the control's own hidden
    // state, whereas isVisible would also be false merely because a parent is hidden.
    for (QWidget* hidden : {static_cast<QWidget*>(form->PanelColumn), static_cast<QWidget*>(form->PanelRetsu),
                            static_cast<QWidget*>(form->PanelKaikyuu), static_cast<QWidget*>(form->PanelPicture),
                            static_cast<QWidget*>(form->MemoHyouji), static_cast<QWidget*>(form->MemoHoushiki)})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_TRUE(form->ImageHoushiki->isVisible());
    EXPECT_TRUE(form->MyImage->isVisible());
    EXPECT_TRUE(form->MemoHoushiki->isReadOnly());
    EXPECT_FALSE(form->MemoHyouji->isReadOnly());
    EXPECT_EQ(form->MemoHyouhon->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(form->PanelRetsu->Caption(), QStringLiteral("       列目の標本を"));

    // The spin edit stands in the caption's leading blanks: the caption's
    // first dark pixel lies right of it.
    form->MemoHyouhonClick();
    form->RadioGroupHenkan->Item(1)->click();
    QImage caption(form->PanelRetsu->size(), QImage::Format_RGB32);
    // Without the DrawChildren flag only the panel itself is rendered. Otherwise the frames of the
    // spin edit and the button would be taken for the caption's ink.
    form->PanelRetsu->render(&caption, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // Starting at the full width makes a caption without ink fail the second check below. The
    // inner loop then looks only left of the best column found so far, and the two-pixel rim keeps
    // the panel's edge out.
    int firstInk = caption.width();
    for (int y = 2; y < caption.height() - 2; ++y)
        for (int x = 2; x < std::min(firstInk, caption.width() - 2); ++x)
            if (qGray(caption.pixel(x, y)) < 80) firstInk = x;
    // The spin edit covers columns 7 to 40 and the button begins at 146, so the first ink must
    // fall between 41 and 145.
    EXPECT_GT(firstInk, form->SpinEditColumn->geometry().right());
    EXPECT_LT(firstInk, form->ButtonColumn->geometry().left());
}

// Brings out the hidden panels first, because Tab passes over controls that are not shown, then
// walks from the data memo once round until it is back there.
TEST_F(FormMainTest, TabWalksTheShownControlsInTheLayoutOrder)
{
    form->MemoHyouhonClick();
    form->RadioGroupHenkan->Item(1)->click();
    form->MenuPicture->trigger();
    form->MenuClass->trigger();
    form->activateWindow();
    // Keyboard focus exists only in the active window; before that QApplication::focusWidget() may
    // be null and the key would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->MemoHyouhon->setFocus();
    const QString memo = form->MemoHyouhon->toPlainText();

    QWidget* const chain[] = {
        form->RadioGroupHenkan->Item(0),
        form->RadioGroupHenkan->Item(1),
        form->HeadingRow->Box(),
        form->ButtonColumn,
        form->SpinEditColumn,
        form->EditMin,
        form->EditMax,
        form->ButtonPicture,
        form->StringGridData,
        form->EditKaikyuuHaba,
        form->EditKaikyuuAtai,
        form->ButtonChange,
        form->MemoHyouhon,
    };
    for (QWidget* next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << "expected " << next->objectName().toStdString();
        // After a mismatch the focus is put where it was expected, so that one misplaced control
        // does not make the rest of the chain fail too.
        if (QApplication::focusWidget() != next) next->setFocus();
    }
    // A plain text edit types a tab character by default, and the walk's first Tab is pressed in
    // the memo.
    EXPECT_EQ(form->MemoHyouhon->toPlainText(), memo);  // no tab typed into the data
}

TEST_F(FormMainTest, MenusCarryCaptionsShortcutsAndTheMethodRadioGroup)
{
    struct Item {
        QAction* action;
        const char* caption;
        const char* shortcut;
    };
    const Item items[] = {
        {form->MenuFile->menuAction(), "ファイル(&F)", ""},
        {form->MenuNew, "新規作成 (&New)", "Ctrl+N"},
        {form->MenuOpen, "データを読む (&Open)", "Ctrl+O"},
        {form->MenuMove, "データから分布表へ (&Move)", "Ctrl+M"},
        {form->MenuSave, "標本を保存 (&Save)", "Ctrl+S"},
        {form->MenuWrite, "分布表を保存 (&Write)", "Ctrl+W"},
        {form->MenuBmp, "図を保存 (&Bitmap)", "Ctrl+B"},
        {form->MenuCopy, "図をコピー (&Copy)", "Ctrl+Shift+C"},
        {form->MenuPrint, "図を印刷 (&Print)", "Ctrl+P"},
        {form->MenuExit, "終了 (e&Xit)", "Ctrl+X"},
        {form->MenuView->menuAction(), "表示 (&V)", ""},
        {form->MenuOrder, "昇順⇔降順", ""},
        {form->MenuClass, "階級変更", ""},
        {form->MenuDirection, "縦⇔横", ""},
        {form->MenuHige, "ひげの範囲を変更", ""},
        {form->MenuPicture, "図のサイズを変更 ", ""},
        {form->MenuHoushiki->menuAction(), "計算方式(&E)", ""},
        {form->MenuHelp->menuAction(), "ヘルプ (&H)", ""},
        {form->MenuHelpHyouji, "使い方", ""},
        {form->MenuHelpHoushiki, "計算方式", ""},
    };
    for (const Item& item : items) {
        // The ampersands that mark the access keys, and any trailing blank, belong to the caption
        // and are compared as well.
        EXPECT_EQ(item.action->text().toStdString(), item.caption);
        EXPECT_EQ(item.action->shortcut().toString().toStdString(), item.shortcut) << item.caption;
    }
    EXPECT_TRUE(form->MenuFileShikiri1->isSeparator());
    EXPECT_TRUE(form->MenuFileShikiri2->isSeparator());
    // The figure's three ways out stand together, then the separator.
    const QList<QAction*> file = form->MenuFile->actions();
    const qsizetype bmp = file.indexOf(form->MenuBmp);
    // indexOf gives -1 for a missing item; this and the next check stop the test before the list
    // is read at a wrong or invalid place.
    ASSERT_GE(bmp, 0);
    ASSERT_LT(bmp + 3, file.size());
    EXPECT_EQ(file[bmp + 1], form->MenuCopy);
    EXPECT_EQ(file[bmp + 2], form->MenuPrint);
    EXPECT_EQ(file[bmp + 3], form->MenuFileShikiri2);

    QAction* const methods[] = {form->MenuH1, form->MenuH2, form->MenuH3, form->MenuH4, form->MenuH5, form->MenuH6};
    for (int tag = 1; tag <= 6; ++tag) {
        QAction* item = methods[tag - 1];
        EXPECT_EQ(item->text(), QStringLiteral("方式&%1").arg(tag));
        // The action's data carries the method number, one more than its index in the array.
        // Number 6 alone is checked, matching the method the table starts with.
        EXPECT_EQ(item->data().toInt(), tag);
        EXPECT_EQ(item->actionGroup(), form->MethodGroup);
        EXPECT_EQ(item->isChecked(), tag == 6);
    }
    EXPECT_TRUE(form->MethodGroup->isExclusive());
}

// The window's menus are the core's table: each entry in its menu in the
// table's order, with its caption, key and check; and the checks follow the
// session whichever way a command reached it.
TEST_F(FormMainTest, MenusAreTheCoresTableAndTheirChecksFollowTheSession)
{
    std::map<std::string, QList<QAction*>> shown;
    // The empty name stands for the menu bar, the same key the table's top-level entries use; the
    // other lists are keyed by their menu's object name.
    shown[""] = form->menuBar()->actions();
    for (QMenu* menu : {form->MenuFile, form->MenuView, form->MenuHoushiki, form->MenuHelp})
        shown[menu->objectName().toStdString()] = menu->actions();
    std::map<std::string, int> next;
    for (const TMenuEntry& entry : MenuEntriesOf(TView::Desktop)) {
        const QList<QAction*>& actions = shown[entry.Menu];
        // Counts the entries met so far in each menu, starting from 0, so the table may mix menus
        // and still give each entry its place. An unknown menu name yields an empty list and fails
        // at the next line.
        const int at = next[entry.Menu]++;
        ASSERT_LT(at, actions.size()) << entry.Name;
        QAction* item = actions[at];
        // An entry of the bar is named by the menu it opens, not by the action that opens it.
        const QString name = entry.Menu.empty() ? item->menu()->objectName() : item->objectName();
        EXPECT_EQ(name.toStdString(), entry.Name);
        EXPECT_EQ(item->isSeparator(), entry.Caption == "-") << entry.Name;
        if (!item->isSeparator()) {
            EXPECT_EQ(item->text().toStdString(), entry.Caption);
        }
        EXPECT_EQ(item->shortcut().toString().toStdString(), ShortcutText(entry)) << entry.Name;
        EXPECT_EQ(item->isCheckable(), entry.Check != TMenuCheck::None) << entry.Name;
    }
    // The loop above finds missing or misplaced entries; only this comparison of totals finds
    // items the table does not have.
    for (const auto& [menu, actions] : shown) EXPECT_EQ(next[menu], actions.size()) << "more items in " << menu;

    // The session is changed directly, not through the menu actions, so the checks can only be
    // right if the menus listen to it.
    form->Session().ChooseMethod(2);
    form->Session().SetOutliersOnFence(true);
    form->Session().SetComparisonShown(true);
    std::vector<std::string> checked;
    for (QAction* item : form->findChildren<QAction*>())
        if (item->isChecked()) checked.push_back(item->objectName().toStdString());
    // findChildren follows the object tree, so the names are sorted before comparing. MenuH6 must
    // be gone: choosing method 2 takes its check away.
    std::sort(checked.begin(), checked.end());
    EXPECT_EQ(checked, (std::vector<std::string>{"MenuCompare", "MenuH2", "MenuKyoukai"}));
}

// Every menu as the user sees it, top to bottom: the captions of the shown
// items, "-" for a separator. The figure's copy and print stand right after
// its save, before the separator above 終了; the view menu's own items end at
// 図のサイズを変更, the comparison and the working follow below a separator
// of their own, and the fence rule and exploring by moving the data below another.
TEST_F(FormMainTest, MenusKeepTheirItemsAndSeparatorsInOrder)
{
    // Leaves out invisible items, so the lists are what the user sees; the position checks at the
    // end use the complete lists and would also notice a hidden item standing in between.
    auto shown = [](const QList<QAction*>& actions) {
        std::vector<std::string> captions;
        for (const QAction* item : actions)
            if (item->isVisible()) captions.push_back(item->isSeparator() ? "-" : item->text().toStdString());
        return captions;
    };
    using Captions = std::vector<std::string>;
    EXPECT_EQ(shown(form->menuBar()->actions()),
              (Captions{"ファイル(&F)", "表示 (&V)", "計算方式(&E)", "ヘルプ (&H)"}));
    EXPECT_EQ(shown(form->MenuFile->actions()),
              (Captions{"新規作成 (&New)", "データを読む (&Open)", "データから分布表へ (&Move)", "-",
                        "標本を保存 (&Save)", "分布表を保存 (&Write)", "図を保存 (&Bitmap)", "図をコピー (&Copy)",
                        "図を印刷 (&Print)", "-", "終了 (e&Xit)"}));
    EXPECT_EQ(shown(form->MenuView->actions()),
              (Captions{"昇順⇔降順", "階級変更", "縦⇔横", "ひげの範囲を変更", "図のサイズを変更 ", "-",
                        "標本を並べる (&Groups)", "計算の過程を表示", "-", "境界上の値を外れ値にする", "動かして調べる",
                        "練習…"}));
    EXPECT_EQ(shown(form->MenuHoushiki->actions()),
              (Captions{"方式&1", "方式&2", "方式&3", "方式&4", "方式&5", "方式&6"}));
    // The two help pages, then, below a line, the guide and the version.
    EXPECT_EQ(shown(form->MenuHelp->actions()), (Captions{"使い方", "計算方式", "-", "ガイド", "バージョン情報"}));
    // The named separators are the ones in those places.
    const QList<QAction*> file = form->MenuFile->actions();
    EXPECT_EQ(file.indexOf(form->MenuFileShikiri1), file.indexOf(form->MenuMove) + 1);
    EXPECT_EQ(file.indexOf(form->MenuFileShikiri2), file.indexOf(form->MenuExit) - 1);
    const QList<QAction*> view = form->MenuView->actions();
    EXPECT_EQ(view.indexOf(form->MenuViewShikiri), view.indexOf(form->MenuPicture) + 1);
    EXPECT_EQ(view.indexOf(form->MenuKyoukaiShikiri), view.indexOf(form->MenuKatei) + 1);
    EXPECT_EQ(view.indexOf(form->MenuKyoukai), view.indexOf(form->MenuKatei) + 2);
}

// The memo has the focus and all its text is selected, the worst case for Ctrl+X: if the memo took
// the key itself, it would cut the data, and the comparison with the earlier text would fail.
TEST_F(FormMainTest, ShortcutsActBeforeTheFocusedMemo)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->MemoHyouhon->setFocus();
    form->MemoHyouhon->selectAll();
    const QString before = form->MemoHyouhon->toPlainText();

    QTest::keyClick(form->MemoHyouhon, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(form->PanelColumn->isVisible());
    // The answer has to be ready before the key is pressed, because the save command asks for its
    // file while the key is being handled.
    seam.Answer(std::nullopt);
    QTest::keyClick(form->MemoHyouhon, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"save: 標本を保存する"});

    QTest::keyClick(form->MemoHyouhon, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
    // After closing, the figure is gone but the form object still lives, so its memo can be read
    // for the last check.
    EXPECT_EQ(form->MyImage, nullptr);
    EXPECT_EQ(form->MemoHyouhon->toPlainText(), before);
}
