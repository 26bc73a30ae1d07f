// The practice window behind 表示 → 練習…, driven through its controls: a
// problem by its number, n and kind, answers typed and marked, the working
// of the wrong ones with their rows tinted, the answers and the figure only
// when asked for, the main window's method and fence rule followed, the
// data of the main table, and the main window left as it was.
#include "app/window/FormMainFixture.h"

#include "app/practice/AnswerSheet.h"
#include "app/practice/PracticeWindow.h"
#include "app/practice/ProblemChooser.h"
#include "app/practice/SheetTypesChoice.h"
#include "app/widgets/StringGrid.h"
#include "plot/MyImage.h"
#include "practice/ProblemGenerator.h"
#include "practice/WorksheetLayout.h"
#include "practice/WorksheetPages.h"
#include "support/DecimalTesting.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <QDir>
#include <QFontMetricsF>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

class PracticeWindowTest : public FormMainTest {
protected:
    TPracticeWindow& Open()
    {
        form->MenuPractice->trigger();
        EXPECT_NE(form->PracticeWindow, nullptr);
        return *form->PracticeWindow;
    }

    // Chooses problem `number` as a student types it into the number box.
    static void TypeNumber(TPracticeWindow& w, int number)
    {
        QSpinBox* spin = w.Chooser->SpinNumber;
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(number));
        QTest::keyClick(spin, Qt::Key_Return);
    }

    static void Type(TPracticeWindow& w, TAnswerItem item, const QString& text)
    {
        QLineEdit* edit = w.Sheet->Edits[IndexOf(item)];
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // Key by key, each with its text, as an input method gives full-width forms.
        for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    static QString Mark(const TPracticeWindow& w, TAnswerItem item) { return w.Sheet->Marks[IndexOf(item)]->text(); }

    static std::map<int, bool> Tinted(const TPracticeWindow& w)
    {
        std::map<int, bool> rows;
        const TStringGrid* grid = w.TableGrid();
        for (int r = 1; r <= grid->rowCount(); ++r)
            if (const QTableWidgetItem* cell = grid->item(r - 1, 0))
                if (cell->data(Qt::BackgroundRole).isValid()) rows[r] = true;
        return rows;
    }

    // What the main window shows: the memo, the table's cells and the figure's pixels.
    struct TMainShown {
        QString Memo;
        std::vector<std::string> Rows;
        QImage Figure;
        bool operator==(const TMainShown&) const = default;
    };
    TMainShown MainShown() const { return {form->MemoHyouhon->toPlainText(), GridRows(), form->MyImage->Canvas()}; }

    // TOVARI_PRACTICE_SHOTS=DIR keeps a picture of the window as it stands,
    // named by `what` and the screen's size, to look at.
    static void KeepShot(TPracticeWindow& w, const char* what)
    {
        const QString dir = qEnvironmentVariable("TOVARI_PRACTICE_SHOTS");
        if (dir.isEmpty()) return;
        const QSize screen = w.screen()->size();
        w.grab().save(QDir(dir).filePath(QStringLiteral("practice-%1-%2x%3.png")
                                             .arg(QString::fromUtf8(what))
                                             .arg(screen.width())
                                             .arg(screen.height())));
    }

    QTemporaryDir tempDir_;
};

namespace {

// The text of each page of a PDF file, as pdftotext reads it; with
// `layout`, each line of the page kept as one line however wide its gaps.
std::vector<std::string> PdfPages(const QString& pdf, bool layout = false)
{
    QProcess pdftotext;
    QStringList arguments{pdf, QStringLiteral("-")};
    if (layout) arguments.prepend(QStringLiteral("-layout"));
    pdftotext.start(QStringLiteral("pdftotext"), arguments);
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    std::vector<std::string> pages;
    for (const QString& page :
         QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar(u'\f'), Qt::SkipEmptyParts))
        if (!page.trimmed().isEmpty()) pages.push_back(page.toStdString());
    return pages;
}

// A line's words parted by one blank, as pdftotext gives the gaps of a line
// (an ideographic space among them).
std::string Words(const std::string& line) { return QString::fromStdString(line).simplified().toStdString(); }

// Problem 115: 23 marks, 33 50 51 52 58 60 62 62 63 63 64 64 66 67 69 70 72
// 74 74 77 79 82 83; by method 6 第1四分位数 60 (6th), median 64 (12th),
// 第3四分位数 74 (18th), 四分位範囲 14, fences 39 and 95, whisker ends 50
// and 83, 33 beyond.
constexpr int kProblem = 115;

}  // namespace

TEST_F(PracticeWindowTest, LastItemOfTheViewMenuOpensAProblemOfNine)
{
    const QList<QAction*> items = form->MenuView->actions();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back(), form->MenuPractice);
    EXPECT_EQ(form->MenuPractice->text(), QStringLiteral("練習…"));
    EXPECT_EQ(form->PracticeWindow, nullptr);  // nothing is made before it is asked for

    TPracticeWindow& w = Open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("練習"));
    EXPECT_EQ(w.Chooser->SpinSize->value(), 9);
    const int number = w.Chooser->SpinNumber->value();
    EXPECT_EQ(w.Chooser->LabelTitle->text(), QStringLiteral("問題 %1").arg(number));
    EXPECT_EQ(w.Round().Problem().Number, number);
    EXPECT_EQ(w.Round().Problem().Size(), 9);
    EXPECT_EQ(w.LabelCaption->text(), QStringLiteral("9 人のテストの得点（点）"));
    // The data as drawn, the table sorted and ranked.
    const TPracticeProblem problem = ProblemOf(number);
    EXPECT_TRUE(w.MemoData->toPlainText().startsWith(QString::fromStdString(problem.Values[0].Text + "  ")));
    // The sorting is the student's first step: the table shows its rows
    // only when asked for.
    EXPECT_FALSE(w.CheckSortedTable->isChecked());
    EXPECT_TRUE(w.TableGrid()->Cells(2, 1).isEmpty());
    QTest::mouseClick(w.CheckSortedTable, Qt::LeftButton);
    EXPECT_EQ(w.TableGrid()->Cells(2, 1).simplified(), QStringLiteral("1 9"));
    QTest::mouseClick(w.CheckSortedTable, Qt::LeftButton);
    EXPECT_TRUE(w.TableGrid()->Cells(2, 1).isEmpty());
    // Neither answers, marks nor the figure yet.
    EXPECT_FALSE(w.FigureDrawn());
    EXPECT_TRUE(w.LabelScore->text().isEmpty());
    for (const QLabel* answer : w.Sheet->Answers) EXPECT_TRUE(answer->text().isEmpty());

    // Opening again keeps the problem.
    w.hide();
    Open();
    EXPECT_EQ(w.Round().Problem().Number, number);
}

TEST_F(PracticeWindowTest, NumberSizeAndKindChooseEachOther)
{
    TPracticeWindow& w = Open();
    TypeNumber(w, kProblem);
    EXPECT_EQ(w.Round().Problem().Number, kProblem);
    EXPECT_EQ(w.Chooser->LabelTitle->text(), QStringLiteral("問題 115"));
    EXPECT_EQ(w.Chooser->SpinSize->value(), 23);
    EXPECT_EQ(w.Chooser->ComboKind->currentText(), QStringLiteral("テストの得点"));

    // Another n: the next number of that size and kind.
    w.Chooser->SpinSize->setValue(12);
    const int twelve = NextProblemNumber(kProblem, {12, TDataKind::TestMarks});
    EXPECT_EQ(w.Round().Problem().Number, twelve);
    EXPECT_EQ(w.Chooser->SpinNumber->value(), twelve);
    EXPECT_EQ(w.Round().Problem().Size(), 12);

    w.Chooser->ComboKind->setCurrentIndex(1);
    emit w.Chooser->ComboKind->activated(1);
    const int heights = NextProblemNumber(twelve, {12, TDataKind::Heights});
    EXPECT_EQ(w.Round().Problem().Number, heights);
    EXPECT_EQ(w.LabelCaption->text(), QStringLiteral("12 人の身長（cm）"));

    QTest::mouseClick(w.Chooser->ButtonNext, Qt::LeftButton);
    EXPECT_EQ(w.Round().Problem().Number, NextProblemNumber(heights, {12, TDataKind::Heights}));
}

TEST_F(PracticeWindowTest, MarksRightAndWrongAnswersAndShowsTheWorkingOfTheWrongOnes)
{
    const TMainShown before = MainShown();
    TPracticeWindow& w = Open();
    TypeNumber(w, kProblem);
    // Right, some in full-width digits and point.
    Type(w, TAnswerItem::FirstQuartile, QStringLiteral("６０"));
    Type(w, TAnswerItem::Median, QStringLiteral("64.00"));
    Type(w, TAnswerItem::ThirdQuartile, QStringLiteral("74"));
    Type(w, TAnswerItem::InterquartileRange, QStringLiteral("14"));
    Type(w, TAnswerItem::LowerFence, QStringLiteral("３９．０"));
    Type(w, TAnswerItem::Outliers, QStringLiteral("３３"));
    // Wrong: a fence with 1.0 x IQR and a whisker end at the fence; one not tried.
    Type(w, TAnswerItem::UpperFence, QStringLiteral("88"));
    Type(w, TAnswerItem::LowerWhiskerEnd, QStringLiteral("39"));
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);

    const QString right = QStringLiteral("○"), wrong = QStringLiteral("×");
    for (const TAnswerItem item : {TAnswerItem::FirstQuartile, TAnswerItem::Median, TAnswerItem::ThirdQuartile,
                                   TAnswerItem::InterquartileRange, TAnswerItem::LowerFence, TAnswerItem::Outliers})
        EXPECT_EQ(Mark(w, item), right) << AnswerLabel(item);
    EXPECT_EQ(Mark(w, TAnswerItem::UpperFence), wrong);
    EXPECT_EQ(Mark(w, TAnswerItem::LowerWhiskerEnd), wrong);
    EXPECT_EQ(Mark(w, TAnswerItem::UpperWhiskerEnd), QString());
    EXPECT_EQ(w.LabelScore->text(), QStringLiteral("13 問中 6 問正解"));

    // The steps of the two wrong answers, and their rows tinted: Q1's and
    // Q3's rows (6 and 15; 62, 63 and 64 come twice) for the fence, the
    // whisker ends' (2 and 19).
    const QStringList working = w.MemoWorking->toPlainText().split(u'\n');
    EXPECT_EQ(working.front(), QStringLiteral("上の境界："));
    EXPECT_TRUE(working.contains(QStringLiteral("上の境界 = Q3 + 1.5×四分位範囲 = 74.00 + 1.5×14.00 = 95.00")));
    EXPECT_TRUE(working.contains(QStringLiteral("下のひげの端：")));
    EXPECT_TRUE(working.contains(QStringLiteral("　下のひげの端 50.00，上のひげの端 83.00")));
    EXPECT_FALSE(working.contains(QStringLiteral("中央値：")));
    EXPECT_EQ(Tinted(w), (std::map<int, bool>{{2, true}, {6, true}, {15, true}, {19, true}}));

    // Not yet the figure, which would give the answer not tried away; the
    // right answers, and with them the figure, when asked for.
    EXPECT_FALSE(w.FigureDrawn());
    EXPECT_TRUE(w.Sheet->Answers[IndexOf(TAnswerItem::UpperWhiskerEnd)]->text().isEmpty());
    QTest::mouseClick(w.ButtonAnswers, Qt::LeftButton);
    KeepShot(w, "two-wrong");
    EXPECT_TRUE(w.FigureDrawn());
    EXPECT_EQ(w.Sheet->Answers[IndexOf(TAnswerItem::UpperWhiskerEnd)]->text(), QStringLiteral("83.00"));
    EXPECT_EQ(w.Sheet->Answers[IndexOf(TAnswerItem::UpperFence)]->text(), QStringLiteral("95.00"));
    EXPECT_EQ(w.Sheet->Answers[IndexOf(TAnswerItem::Outliers)]->text(), QStringLiteral("33.00"));

    // Corrected and marked again: full marks, nothing tinted or explained.
    Type(w, TAnswerItem::UpperFence, QStringLiteral("95"));
    Type(w, TAnswerItem::LowerWhiskerEnd, QStringLiteral("50"));
    Type(w, TAnswerItem::UpperWhiskerEnd, QStringLiteral("８３"));
    // 33 is the least value, 83 the greatest: 範囲 50; 四分位偏差 14 ÷ 2.
    Type(w, TAnswerItem::Minimum, QStringLiteral("33"));
    Type(w, TAnswerItem::Maximum, QStringLiteral("83"));
    Type(w, TAnswerItem::DataRange, QStringLiteral("50"));
    Type(w, TAnswerItem::QuartileDeviation, QStringLiteral("7"));
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);
    EXPECT_EQ(w.LabelScore->text(), QStringLiteral("13 問中 13 問正解"));
    EXPECT_TRUE(w.MemoWorking->toPlainText().isEmpty());
    EXPECT_TRUE(Tinted(w).empty());

    // Another problem starts with empty boxes and no figure.
    QTest::mouseClick(w.Chooser->ButtonNext, Qt::LeftButton);
    EXPECT_TRUE(w.Sheet->Edits[0]->text().isEmpty());
    EXPECT_TRUE(Mark(w, TAnswerItem::FirstQuartile).isEmpty());
    EXPECT_FALSE(w.FigureDrawn());

    EXPECT_TRUE(MainShown() == before);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});
}

TEST_F(PracticeWindowTest, TheTableAfterMarkingTheFigureOnceEveryAnswerIsMarked)
{
    TPracticeWindow& w = Open();
    TypeNumber(w, kProblem);
    const char* const right[] = {"33", "60", "64", "74", "83", "50", "14", "7", "39", "95", "50", "83", "33"};
    static_assert(std::size(right) == kAnswerCount);
    // Every box but the last, then the last too: marked, the table shows
    // the first time, the figure only the second.
    for (std::size_t i = 0; i + 1 < kAnswerCount; ++i) Type(w, kAnswerItems[i], QString::fromUtf8(right[i]));
    EXPECT_TRUE(w.TableGrid()->Cells(2, 1).isEmpty());
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);
    EXPECT_FALSE(w.TableGrid()->Cells(2, 1).isEmpty());
    EXPECT_FALSE(w.FigureDrawn());
    Type(w, TAnswerItem::Outliers, QStringLiteral("33"));
    EXPECT_FALSE(w.FigureDrawn());  // typed, not yet marked
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);
    EXPECT_TRUE(w.FigureDrawn());
    EXPECT_EQ(w.LabelScore->text(), QStringLiteral("13 問中 13 問正解"));

    // Another method withdraws the marks, the table and the figure alike.
    form->MenuH1->trigger();
    EXPECT_FALSE(w.FigureDrawn());
    EXPECT_TRUE(Mark(w, TAnswerItem::FirstQuartile).isEmpty());
    EXPECT_TRUE(w.LabelScore->text().isEmpty());
    EXPECT_TRUE(w.TableGrid()->Cells(2, 1).isEmpty());
}

TEST_F(PracticeWindowTest, EveryValueOfTheDataInsideTheDataBox)
{
    // The widest lines a drawn problem has: eight heights, in four lines of 30.
    TPracticeWindow& w = Open();
    for (const int number :
         {NextProblemNumber(0, {30, TDataKind::Heights}), NextProblemNumber(0, {30, TDataKind::TestMarks}),
          NextProblemNumber(0, {kGreatestProblemSize, TDataKind::SprintTimes})}) {
        SCOPED_TRACE(number);
        TypeNumber(w, number);
        QApplication::processEvents();
        const QString text = w.MemoData->toPlainText();
        const QRect visible = w.MemoData->viewport()->rect();
        int at = 0;
        for (const std::string& value : ValueTexts(ProblemOf(number), false)) {
            at = text.indexOf(QString::fromStdString(value), at);
            ASSERT_GE(at, 0) << value;
            QTextCursor cursor(w.MemoData->document());
            cursor.setPosition(at);
            const QRect start = w.MemoData->cursorRect(cursor);
            cursor.setPosition(at + static_cast<int>(value.size()));
            const QRect end = w.MemoData->cursorRect(cursor);
            EXPECT_TRUE(visible.contains(start)) << value << " at " << start.x() << "," << start.y();
            EXPECT_TRUE(visible.contains(end)) << value << " ends at " << end.x() << "," << end.y();
            // On its line: no value is wrapped.
            EXPECT_EQ(start.y(), end.y()) << value;
            at += static_cast<int>(value.size());
        }
        EXPECT_EQ(w.MemoData->document()->blockCount(), 4);
        EXPECT_EQ(w.MemoData->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(w.MemoData->verticalScrollBar()->maximum(), 0);
    }
}

TEST_F(PracticeWindowTest, TheMainWindowsMenusStayUncovered)
{
    TPracticeWindow& w = Open();
    const QRect menus(form->menuBar()->mapToGlobal(QPoint(0, 0)), form->menuBar()->size());
    EXPECT_FALSE(w.frameGeometry().intersects(menus));
    // Everything practice needs still on the window.
    for (const QWidget* part :
         std::initializer_list<const QWidget*>{w.ButtonMark, w.Sheet->Edits.back(), w.ButtonPrint, w.MemoWorking})
        EXPECT_TRUE(w.rect().contains(QRect(part->mapTo(&w, QPoint(0, 0)), part->size())))
            << part->objectName().toStdString();
}

TEST_F(PracticeWindowTest, TheMemosSizeAndKindAfterMemoData)
{
    TPracticeWindow& w = Open();
    QTest::mouseClick(w.Chooser->ButtonMemo, Qt::LeftButton);
    const int total = form->Session().Table().Total;
    EXPECT_EQ(w.Chooser->SpinSize->value(), total);
    EXPECT_EQ(w.Chooser->ComboKind->currentText(), QStringLiteral("メモのデータ"));
    EXPECT_EQ(w.Chooser->LabelTitle->text(), QStringLiteral("メモのデータ"));
    // 次の問題: a drawn problem of the memo's n brought into range, of test marks.
    ASSERT_GT(total, kGreatestProblemSize);
    const int before = w.Chooser->SpinNumber->value();
    QTest::mouseClick(w.Chooser->ButtonNext, Qt::LeftButton);
    EXPECT_EQ(w.Round().Problem().Number, NextProblemNumber(before, {kGreatestProblemSize, TDataKind::TestMarks}));
    EXPECT_EQ(w.Chooser->SpinSize->value(), kGreatestProblemSize);
    EXPECT_EQ(w.Chooser->SpinSize->maximum(), kGreatestProblemSize);
    EXPECT_EQ(w.Chooser->ComboKind->currentText(), QStringLiteral("テストの得点"));
    // The memo's data chosen as the kind: the memo again.
    w.Chooser->ComboKind->setCurrentIndex(static_cast<int>(kDataKinds.size()));
    emit w.Chooser->ComboKind->activated(static_cast<int>(kDataKinds.size()));
    EXPECT_TRUE(w.Round().Problem().FromMemo());
    EXPECT_EQ(w.Chooser->SpinSize->value(), total);
}

TEST_F(PracticeWindowTest, ANegativeFenceWithTheMinusSignAsEverywhere)
{
    // Problem 191: nine marks 28 32 32 45 47 51 63 70 73; by method 6
    // 第1四分位数 32, 第3四分位数 66.5, the lower fence 32 − 1.5 × 34.5 = −19.75.
    TPracticeWindow& w = Open();
    TypeNumber(w, 191);
    ASSERT_EQ(w.Round().Solution().Number(TAnswerItem::LowerFence), Dec("-19.75"));
    for (const auto& [typed, mark] :
         {std::pair{"−１９．７５", "○"}, {"－19.75", "○"}, {"-19.75", "○"}, {"19.75", "×"}}) {
        Type(w, TAnswerItem::LowerFence, QString::fromUtf8(typed));
        QTest::mouseClick(w.ButtonMark, Qt::LeftButton);
        EXPECT_EQ(Mark(w, TAnswerItem::LowerFence), QString::fromUtf8(mark)) << typed;
    }
}

TEST_F(PracticeWindowTest, FollowsTheMainWindowsMethod)
{
    TPracticeWindow& w = Open();
    TypeNumber(w, kProblem);
    EXPECT_TRUE(w.LabelSetting->text().contains(QStringLiteral("方式６")));
    Type(w, TAnswerItem::ThirdQuartile, QStringLiteral("74"));
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);
    EXPECT_EQ(Mark(w, TAnswerItem::ThirdQuartile), QStringLiteral("○"));

    // Method 1: m3 = (3 × 23 + 1)/4 = 17.5, 第3四分位数 = (72 + 74)/2 = 73.
    form->MenuH1->trigger();
    EXPECT_EQ(w.Round().Setting().Method, 1);
    EXPECT_TRUE(w.LabelSetting->text().contains(QStringLiteral("方式１")));
    EXPECT_TRUE(Mark(w, TAnswerItem::ThirdQuartile).isEmpty());  // the marks were for the other method
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);
    EXPECT_EQ(Mark(w, TAnswerItem::ThirdQuartile), QStringLiteral("×"));
    Type(w, TAnswerItem::ThirdQuartile, QStringLiteral("73"));
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);
    EXPECT_EQ(Mark(w, TAnswerItem::ThirdQuartile), QStringLiteral("○"));

    // The fence rule of the main table, and its method.
    form->MenuKyoukai->trigger();
    form->MenuH6->trigger();
    EXPECT_TRUE(w.Round().Setting().OutliersOnFence);
    EXPECT_TRUE(w.Round().Solution().Table.OutliersOnFence);
    EXPECT_EQ(
        w.LabelSetting->text(),
        QStringLiteral(
            "計算方式：方式６，境界ちょうどの値は外れ値とします。ひげは外れ値を除いた最小値・最大値まで引きます。"));
}

TEST_F(PracticeWindowTest, AnswersWorkedOnFromAWrongOneShowTheirReason)
{
    // Heights, method 6: sorted 148.2 150.5 152.3 153.1 | 155.0 156.4 158.9
    // 171.6, Q1 151.4, Q3 157.65. The student's Q1 152.3 gives 四分位範囲
    // 5.35, 1.5 × 5.35 = 8.025 and fences 144.275 and 165.675 (as shown
    // 144.28 and 165.68); the upper fence 165 is neither.
    SetMemo(QStringLiteral("155.0\n171.6\n148.2\n153.1\n158.9\n150.5\n156.4\n152.3\n"));
    ReadSamples(1);
    TPracticeWindow& w = Open();
    QTest::mouseClick(w.Chooser->ButtonMemo, Qt::LeftButton);
    Type(w, TAnswerItem::FirstQuartile, QStringLiteral("１５２．３"));
    Type(w, TAnswerItem::ThirdQuartile, QStringLiteral("157.65"));
    Type(w, TAnswerItem::InterquartileRange, QStringLiteral("107/20"));
    Type(w, TAnswerItem::LowerFence, QStringLiteral("144.28"));
    Type(w, TAnswerItem::UpperFence, QStringLiteral("165"));
    Type(w, TAnswerItem::Outliers, QStringLiteral("171.6"));
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);

    const QString q1 = QString::fromUtf8(AnswerLabel(TAnswerItem::FirstQuartile));
    const QString iqr = QString::fromUtf8(AnswerLabel(TAnswerItem::InterquartileRange));
    EXPECT_EQ(Mark(w, TAnswerItem::FirstQuartile), QStringLiteral("×"));
    EXPECT_EQ(Mark(w, TAnswerItem::InterquartileRange), QStringLiteral("△"));
    EXPECT_EQ(Mark(w, TAnswerItem::LowerFence), QStringLiteral("△"));
    EXPECT_EQ(Mark(w, TAnswerItem::UpperFence), QStringLiteral("×"));
    EXPECT_EQ(Mark(w, TAnswerItem::Outliers), QStringLiteral("○"));
    const QString rangeReason = QStringLiteral("あなたの %1（152.3）からは正しい").arg(q1);
    const QString fenceReason = QStringLiteral("あなたの %1（152.3）と %2（107/20）からは正しい").arg(q1, iqr);
    EXPECT_EQ(w.Sheet->Marks[IndexOf(TAnswerItem::InterquartileRange)]->toolTip(), rangeReason);
    EXPECT_EQ(w.Sheet->Marks[IndexOf(TAnswerItem::LowerFence)]->accessibleDescription(), fenceReason);
    EXPECT_TRUE(w.Sheet->Marks[IndexOf(TAnswerItem::UpperFence)]->toolTip().isEmpty());
    EXPECT_EQ(w.LabelScore->text(), QStringLiteral("13 問中 2 問正解、2 問は前の答えからは正しい"));
    // The whole score beside the print button.
    EXPECT_LE(QFontMetricsF(w.LabelScore->font()).horizontalAdvance(w.LabelScore->text()), w.LabelScore->width());
    EXPECT_LE(w.LabelScore->geometry().right(), w.ButtonPrintMarked->geometry().left());
    // The working box: the wrong answers' steps and each △'s reason under its name.
    const QStringList working = w.MemoWorking->toPlainText().split(u'\n');
    const qsizetype at = working.indexOf(rangeReason);
    ASSERT_GT(at, 0) << w.MemoWorking->toPlainText().toStdString();
    EXPECT_EQ(working[at - 1], iqr + QStringLiteral("："));
    EXPECT_TRUE(working.contains(fenceReason));
    EXPECT_TRUE(working.contains(QString::fromUtf8(AnswerLabel(TAnswerItem::UpperFence)) + QStringLiteral("：")));
    // TOVARI_PRACTICE_SHOT=FILE keeps the window as it shows it, to look at.
    if (const QString keep = qEnvironmentVariable("TOVARI_PRACTICE_SHOT"); !keep.isEmpty()) {
        w.grab().save(keep);
    }

    // The printed sheet to hand in: the △ marks and their reasons.
    const QString pdf = QDir(tempDir_.path()).filePath(QStringLiteral("follow.pdf"));
    seam.AnswerPrint(pdf);
    QTest::mouseClick(w.ButtonPrintMarked, Qt::LeftButton);
    seam.Take();
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const std::string words = Words(pages[0]);
    for (const QString& text : {w.LabelScore->text(), QStringLiteral("△ ") + iqr + QStringLiteral("：") + rangeReason})
        EXPECT_NE(words.find(Words(text.toStdString())), std::string::npos) << text.toStdString() << "\n" << words;
    if (const QString keep = qEnvironmentVariable("TOVARI_PRACTICE_PDF"); !keep.isEmpty()) {
        QFile::remove(keep + QStringLiteral(".follow.pdf"));
        QFile::copy(pdf, keep + QStringLiteral(".follow.pdf"));
    }

    // A changed setting takes the marks and their reasons back.
    form->MenuKyoukai->trigger();
    EXPECT_TRUE(Mark(w, TAnswerItem::InterquartileRange).isEmpty());
    EXPECT_TRUE(w.Sheet->Marks[IndexOf(TAnswerItem::InterquartileRange)]->toolTip().isEmpty());
    EXPECT_TRUE(w.LabelScore->text().isEmpty());
}

TEST_F(PracticeWindowTest, TheDataOfTheMainTable)
{
    const TMainShown before = MainShown();
    TPracticeWindow& w = Open();
    QTest::mouseClick(w.Chooser->ButtonMemo, Qt::LeftButton);
    const TTableState& main = form->Session().Table();
    const int size = main.Total;
    EXPECT_EQ(w.Chooser->LabelTitle->text(), QStringLiteral("メモのデータ"));
    EXPECT_EQ(w.LabelCaption->text(), QStringLiteral("%1 個の値").arg(main.Total));
    EXPECT_EQ(w.Round().Problem().Size(), main.Total);
    EXPECT_EQ(w.Round().Solution().Number(TAnswerItem::Median), main.ExactSummary[SummarySlot::Median]);
    EXPECT_TRUE(MainShown() == before);

    // Too few different values give no problem, and say why.
    SetMemo(QStringLiteral("1\n2\n2\n3\n"));
    ReadSamples(1);
    seam.Take();
    QTest::mouseClick(w.Chooser->ButtonMemo, Qt::LeftButton);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"message: 異なる値が３個以下しかないので，練習には使えません"});
    EXPECT_EQ(w.Chooser->LabelTitle->text(), QStringLiteral("メモのデータ"));
    EXPECT_EQ(w.Round().Problem().Size(), size);
}

TEST_F(PracticeWindowTest, ThePrintedKeyShowsAnExactFenceBesideTheOneShown)
{
    // Problem 139, method 6: 第1四分位数 (166.6 + 166.9)/2 = 166.75,
    // 第3四分位数 (174.2 + 175.2)/2 = 174.7, so the lower fence is
    // 166.75 − 1.5 × 7.95 = 154.825, shown 154.83; the upper 186.625.
    TPracticeWindow& w = Open();
    TypeNumber(w, 139);
    w.SpinSheetCount->setValue(1);
    const QString pdf = QDir(tempDir_.path()).filePath(QStringLiteral("key.pdf"));
    seam.AnswerPrint(pdf);
    QTest::mouseClick(w.ButtonPrint, Qt::LeftButton);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"print: 箱ひげ図の練習"});
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2u);
    const std::string lower = std::string(AnswerLabel(TAnswerItem::LowerFence)) + " = 154.825（154.83）";
    const std::string upper = std::string(AnswerLabel(TAnswerItem::UpperFence)) + " = 186.625（186.63）";
    EXPECT_NE(pages[1].find(Words(lower)), std::string::npos) << pages[1];
    EXPECT_NE(pages[1].find(Words(upper)), std::string::npos) << pages[1];
}

TEST_F(PracticeWindowTest, PrintsAWorksheetOfFourProblemsAndItsKeyToPdf)
{
    TPracticeWindow& w = Open();
    TypeNumber(w, kProblem);
    w.Chooser->SpinSize->setValue(9);  // the next problems of nine marks
    const int first = w.Chooser->SpinNumber->value();
    EXPECT_EQ(w.SpinSheetCount->value(), 4);
    QTest::mouseClick(w.CheckSorted, Qt::LeftButton);
    const QString pdf = QDir(tempDir_.path()).filePath(QStringLiteral("sheet.pdf"));
    seam.AnswerPrint(pdf);
    QTest::mouseClick(w.ButtonPrint, Qt::LeftButton);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"print: 箱ひげ図の練習"});

    // The problem on screen and the next three of its size and kind.
    std::vector<int> numbers{first};
    for (const int n : NextProblemNumbers(first, 3, {9, TDataKind::TestMarks})) numbers.push_back(n);
    TWorksheetSetting setting;
    setting.Practice = {6, false};
    setting.Sorted = true;
    const TWorksheet sheet = MakeWorksheet(numbers, setting);
    // TOVARI_PRACTICE_PDF=FILE keeps the printed worksheet, to look at.
    if (const QString keep = qEnvironmentVariable("TOVARI_PRACTICE_PDF"); !keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(pdf, keep);
    }
    const std::vector<std::string> pages = PdfPages(pdf);
    const std::size_t problemPages = ProblemPages(sheet).size();
    ASSERT_EQ(pages.size(), problemPages + KeySheetPages(sheet).size());
    std::string problems;
    for (std::size_t p = 0; p < problemPages; ++p) problems += pages[p];
    EXPECT_NE(problems.find("箱ひげ図の練習"), std::string::npos) << problems;
    // The rule in words, the fences and how to round, as the sheet says them.
    for (const char* words : {"求め方（方式６）", "前半と後半に分けます", "第1四分位数：前半の中央値。",
                              "第3四分位数：後半の中央値。", "中央値を除きます", "Q1 − 1.5 ×（四分位範囲）",
                              "小数第3位を四捨五入して小数第2位まで", "年", "組", "番", "名前"})
        EXPECT_NE(problems.find(words), std::string::npos) << words;
    std::size_t at = 0;
    for (const TWorksheetProblem& problem : sheet.Problems) {
        SCOPED_TRACE(problem.Title);
        // In the sheet's order, each title with its data as written, sorted, then the boxes.
        at = problems.find(Words(problem.Title + "　" + problem.Caption), at);
        ASSERT_NE(at, std::string::npos) << problems;
        for (const std::string& line : ValueLines(problem.Values, kSheetValuesPerLine)) {
            at = problems.find(Words(line), at);
            ASSERT_NE(at, std::string::npos) << line << "\n" << problems;
        }
        at = problems.find("外れ値", at);
        ASSERT_NE(at, std::string::npos);
    }
    std::string key;
    for (std::size_t p = problemPages; p < pages.size(); ++p) key += pages[p];
    EXPECT_EQ(key.find("階級"), std::string::npos) << key;
    EXPECT_EQ(key.find("行目"), std::string::npos) << key;
    at = 0;
    for (const TWorksheetAnswers& answers : sheet.Key) {
        SCOPED_TRACE(answers.Title);
        at = key.find(answers.Title, at);
        ASSERT_NE(at, std::string::npos) << key;
        for (std::size_t i = 0; i < kAnswerCount; ++i) {
            const std::string answer = sheet.AnswerLabels[i] + " = " + answers.Answers[i];
            EXPECT_NE(key.find(Words(answer), at), std::string::npos) << answer << "\n" << key;
        }
        EXPECT_NE(key.find(Words(answers.Working[3]), at), std::string::npos) << answers.Working[3];
    }

    // The problems alone, then the key alone.
    for (const int parts : {1, 2}) {
        SCOPED_TRACE(parts);
        w.ComboSheetParts->setCurrentIndex(parts);
        seam.AnswerPrint(pdf);
        QTest::mouseClick(w.ButtonPrint, Qt::LeftButton);
        seam.Take();
        const std::vector<std::string> part = PdfPages(pdf);
        ASSERT_EQ(part.size(), parts == 1 ? problemPages : pages.size() - problemPages);
        EXPECT_EQ(part.front(), pages[parts == 1 ? 0 : problemPages]);
    }
}

TEST_F(PracticeWindowTest, PrintsTheQuestionsOfEachTypeWithTheirKeyToPdf)
{
    TPracticeWindow& w = Open();
    TypeNumber(w, kProblem);
    w.SpinSheetCount->setValue(2);
    // Each type's check box whole in the window, none over another.
    std::vector<QRect> boxes;
    std::vector<QCheckBox*> checks{w.SheetTypes->CheckComputing};
    checks.insert(checks.end(), w.SheetTypes->CheckQuestions.begin(), w.SheetTypes->CheckQuestions.end());
    for (QCheckBox* check : checks) {
        const QRect at(check->mapTo(&w, QPoint(0, 0)), check->sizeHint());
        EXPECT_TRUE(w.rect().contains(at)) << check->text().toStdString();
        EXPECT_GE(check->width(), check->sizeHint().width()) << check->text().toStdString();
        for (const QRect& other : boxes) EXPECT_FALSE(at.intersects(other)) << check->text().toStdString();
        boxes.push_back(at);
    }
    if (const QString keep = qEnvironmentVariable("TOVARI_PRACTICE_SHOT"); !keep.isEmpty()) w.grab().save(keep);
    // The questions alone: 計算 unticked, the three types ticked.
    // A press on the box itself, at the left of the check box's cell.
    auto tick = [](QCheckBox* check) { QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2)); };
    tick(w.SheetTypes->CheckComputing);
    EXPECT_FALSE(w.ButtonPrint->isEnabled());  // nothing to print
    for (QCheckBox* check : w.SheetTypes->CheckQuestions) tick(check);
    EXPECT_TRUE(w.ButtonPrint->isEnabled());
    const QString pdf = QDir(tempDir_.path()).filePath(QStringLiteral("questions.pdf"));
    seam.AnswerPrint(pdf);
    QTest::mouseClick(w.ButtonPrint, Qt::LeftButton);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"print: 箱ひげ図の練習"});
    if (const QString keep = qEnvironmentVariable("TOVARI_QUESTIONS_PDF"); !keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(pdf, keep);
    }

    // Two of each type from the problem on screen, at 高校: practice opened
    // on the main figure's fenced whiskers.
    const TWorksheet sheet = MakeWorksheet(
        {}, SheetQuestionPicks({TSheetQuestion::Read, TSheetQuestion::Match, TSheetQuestion::Compare}, kProblem, 2),
        TPracticeLevel::HighSchool, {{6, false}, false});
    const std::vector<TSheetPage> problemPages = ProblemPages(sheet), keyPages = KeySheetPages(sheet);
    const std::vector<std::string> pages = PdfPages(pdf, true);
    ASSERT_EQ(pages.size(), problemPages.size() + keyPages.size());
    // Every text the layout placed is on its page as pdftotext reads it: the
    // titles, the instructions, the statements, the words beside the boxes
    // to tick, the count questions; the key's answers and reasons.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const TSheetPage& laid = p < problemPages.size() ? problemPages[p] : keyPages[p - problemPages.size()];
        const std::string read = Words(pages[p]);
        for (const TSheetText& t : laid.Texts)
            EXPECT_NE(read.find(Words(t.Text)), std::string::npos) << p << ": " << t.Text;
    }
    std::string problems, key;
    for (std::size_t p = 0; p < pages.size(); ++p) (p < problemPages.size() ? problems : key) += Words(pages[p]) + " ";
    std::size_t at = 0;
    for (const TQuestionSheetProblem& q : sheet.Questions) {
        SCOPED_TRACE(q.Title);
        at = problems.find(Words(q.Title), at);
        ASSERT_NE(at, std::string::npos) << problems;
        // The drawings' labels: the box plots' names, and the histograms' when matching.
        for (const TStripBox& box : q.Strip.Boxes) {
            if (box.Name.empty()) continue;
            EXPECT_NE(problems.find(box.Name, at), std::string::npos) << box.Name;
        }
        for (const THistogramCounts& h : q.Histograms.Histograms)
            EXPECT_NE(problems.find(h.Name, at), std::string::npos) << h.Name;
        EXPECT_NE(key.find(Words(q.Title)), std::string::npos);
        EXPECT_NE(key.find(Words(q.KeyHeading)), std::string::npos) << q.KeyHeading;  // empty but when matching
    }
    EXPECT_NE(problems.find("正しくない"), std::string::npos);
    EXPECT_EQ(problems.find("求め方"), std::string::npos);   // no computing problem, no computing rule
    EXPECT_NE(key.find("を含む階級が"), std::string::npos);  // the matching's reasons speak of classes

    // Mixed: the computing problems first, then the questions.
    tick(w.SheetTypes->CheckComputing);
    seam.AnswerPrint(pdf);
    QTest::mouseClick(w.ButtonPrint, Qt::LeftButton);
    seam.Take();
    const std::vector<std::string> mixed = PdfPages(pdf);
    std::string all;
    for (const std::string& page : mixed) all += Words(page) + " ";
    const std::size_t computing = all.find("求め方（方式６）"), reading = all.find(Words(sheet.Questions[0].Title));
    ASSERT_NE(computing, std::string::npos);
    ASSERT_NE(reading, std::string::npos);
    EXPECT_LT(computing, reading);
    EXPECT_GT(mixed.size(), pages.size());
}

TEST_F(PracticeWindowTest, PrintsTheStudentsMarkedSheetOnOnePage)
{
    TPracticeWindow& w = Open();
    TypeNumber(w, kProblem);
    EXPECT_FALSE(w.ButtonPrintMarked->isEnabled());  // nothing marked yet
    Type(w, TAnswerItem::FirstQuartile, QStringLiteral("60"));
    Type(w, TAnswerItem::Median, QStringLiteral("65.5"));
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);
    ASSERT_TRUE(w.ButtonPrintMarked->isEnabled());
    // Typed after marking: not what was marked, not on the sheet.
    Type(w, TAnswerItem::ThirdQuartile, QStringLiteral("74"));
    const QString pdf = QDir(tempDir_.path()).filePath(QStringLiteral("marked.pdf"));
    seam.AnswerPrint(pdf);
    QTest::mouseClick(w.ButtonPrintMarked, Qt::LeftButton);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"print: 箱ひげ図の練習　答案"});
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const std::string words = Words(pages[0]);
    for (const char* text :
         {"問題 115", "23 人のテストの得点（点）", "13 問中 1 問正解", "60", "65.5", "○", "×", "名前", "方式６"})
        EXPECT_NE(words.find(text), std::string::npos) << text << "\n" << words;
    EXPECT_NE(words.find(Words(std::string(AnswerLabel(TAnswerItem::ThirdQuartile)) + " " +
                               AnswerLabel(TAnswerItem::Maximum))),
              std::string::npos)
        << words;
    // TOVARI_PRACTICE_PDF=FILE keeps the printed sheet, to look at.
    if (const QString keep = qEnvironmentVariable("TOVARI_PRACTICE_PDF"); !keep.isEmpty()) {
        QFile::remove(keep + QStringLiteral(".marked.pdf"));
        QFile::copy(pdf, keep + QStringLiteral(".marked.pdf"));
    }
    for (const std::string& line : ValueLines(ValueTexts(ProblemOf(kProblem), false)))
        EXPECT_NE(words.find(Words(line)), std::string::npos) << line;
}

TEST_F(PracticeWindowTest, TheLevelStartsFromTheMainWhiskersAndStaysPracticesOwn)
{
    form->MenuHige->trigger();  // the main figure's whiskers to the data's ends
    const TMainShown before = MainShown();
    TPracticeWindow& w = Open();
    EXPECT_EQ(w.ComboLevel->currentText(), QStringLiteral("中学"));
    EXPECT_EQ(w.LabelSetting->text(), QStringLiteral("計算方式：方式６。ひげは最小値から最大値まで引きます。"));
    TypeNumber(w, kProblem);
    // 中学: the five numbers, 範囲 and 四分位範囲; no fences, whisker ends nor 外れ値.
    const std::vector<TAnswerItem> junior{
        TAnswerItem::Minimum,           TAnswerItem::FirstQuartile, TAnswerItem::Median,
        TAnswerItem::ThirdQuartile,     TAnswerItem::Maximum,       TAnswerItem::DataRange,
        TAnswerItem::InterquartileRange};
    for (const TAnswerItem item : kAnswerItems)
        EXPECT_EQ(w.Sheet->Edits[IndexOf(item)]->isVisibleTo(&w),
                  std::find(junior.begin(), junior.end(), item) != junior.end())
            << AnswerLabel(item);
    // 33 the least value, 83 the greatest: 範囲 50.
    const char* const right[] = {"33", "60", "64", "74", "83", "50", "14"};
    for (std::size_t k = 0; k < junior.size(); ++k) Type(w, junior[k], QString::fromUtf8(right[k]));
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);
    EXPECT_EQ(w.LabelScore->text(), QStringLiteral("7 問中 7 問正解"));
    EXPECT_TRUE(w.FigureDrawn());  // every answer the level asks for marked
    KeepShot(w, "junior-high");

    // 高校 chosen: the marks and the figure taken back, every line shown;
    // what was typed stays; the main window as it was.
    w.ComboLevel->setCurrentIndex(1);
    emit w.ComboLevel->activated(1);
    EXPECT_EQ(w.LabelScore->text(), QString());
    EXPECT_TRUE(Mark(w, TAnswerItem::Median).isEmpty());
    EXPECT_FALSE(w.FigureDrawn());
    EXPECT_EQ(w.Sheet->Edits[IndexOf(TAnswerItem::Median)]->text(), QStringLiteral("64"));
    for (const TAnswerItem item : kAnswerItems) EXPECT_TRUE(w.Sheet->Edits[IndexOf(item)]->isVisibleTo(&w));
    EXPECT_NE(w.LabelSetting->text().indexOf(QStringLiteral("境界")), -1);
    EXPECT_TRUE(MainShown() == before);
    // The rest of 高校's answers: 四分位偏差 14 ÷ 2, fences 60 − 21 and 74 + 21,
    // the whiskers from 50 to 83, 33 beyond.
    const std::pair<TAnswerItem, const char*> high[] = {
        {TAnswerItem::QuartileDeviation, "7"}, {TAnswerItem::LowerFence, "39"},      {TAnswerItem::UpperFence, "95"},
        {TAnswerItem::LowerWhiskerEnd, "50"},  {TAnswerItem::UpperWhiskerEnd, "83"}, {TAnswerItem::Outliers, "33"}};
    for (const auto& [item, text] : high) Type(w, item, QString::fromUtf8(text));
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);
    EXPECT_EQ(w.LabelScore->text(), QStringLiteral("13 問中 13 問正解"));
    EXPECT_TRUE(w.FigureDrawn());
    KeepShot(w, "high-school");

    // The main window's whiskers changed again: practice keeps its level.
    form->MenuHige->trigger();
    EXPECT_EQ(w.ComboLevel->currentText(), QStringLiteral("高校"));
    EXPECT_EQ(w.Round().Level(), TPracticeLevel::HighSchool);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});
}

TEST_F(PracticeWindowTest, PrintsEachLevelsWorksheetWithItsRule)
{
    TPracticeWindow& w = Open();
    TypeNumber(w, kProblem);
    w.SpinSheetCount->setValue(2);
    struct Level {
        int index;
        const char* name;
        std::vector<const char*> said;
        std::vector<const char*> unsaid;
    };
    const Level levels[] = {
        {0,
         "junior-high",
         {"範囲 = 最大値 − 最小値", "四分位範囲 = 第3四分位数 − 第1四分位数", "ひげは最小値から最大値まで引きます",
          "小数第3位を四捨五入して小数第2位まで"},
         {"境界", "外れ値", "四分位偏差"}},
        {1,
         "high-school",
         {"範囲 = 最大値 − 最小値", "四分位偏差 = 四分位範囲 ÷ 2", "Q1 − 1.5 ×（四分位範囲）",
          "下の境界より小さい値と上の境界より大きい値を外れ値とし", "外れ値がないときは「なし」"},
         {}},
    };
    for (const Level& level : levels) {
        SCOPED_TRACE(level.name);
        w.ComboLevel->setCurrentIndex(level.index);
        emit w.ComboLevel->activated(level.index);
        const QString pdf = QDir(tempDir_.path()).filePath(QString::fromUtf8(level.name) + QStringLiteral(".pdf"));
        seam.AnswerPrint(pdf);
        QTest::mouseClick(w.ButtonPrint, Qt::LeftButton);
        EXPECT_EQ(seam.Take(), std::vector<std::string>{"print: 箱ひげ図の練習"});
        // TOVARI_PRACTICE_PDF=FILE keeps each level's sheet, to look at.
        if (const QString keep = qEnvironmentVariable("TOVARI_PRACTICE_PDF"); !keep.isEmpty()) {
            const QString kept = keep + QLatin1Char('.') + QString::fromUtf8(level.name) + QStringLiteral(".pdf");
            QFile::remove(kept);
            QFile::copy(pdf, kept);
        }
        TWorksheetSetting setting;
        setting.Practice = SettingOf(form->Session().Table(), static_cast<TPracticeLevel>(level.index));
        const TWorksheet sheet =
            MakeWorksheet({kProblem, NextProblemNumbers(kProblem, 1, {23, TDataKind::TestMarks})[0]}, setting);
        const std::vector<std::string> pages = PdfPages(pdf);
        const std::size_t problemPages = ProblemPages(sheet).size();
        ASSERT_EQ(pages.size(), problemPages + KeySheetPages(sheet).size());
        std::string problems, key;
        for (std::size_t p = 0; p < pages.size(); ++p) (p < problemPages ? problems : key) += Words(pages[p]) + " ";
        for (const char* words : level.said) EXPECT_NE(problems.find(Words(words)), std::string::npos) << words;
        for (const char* words : level.unsaid) {
            EXPECT_EQ(problems.find(words), std::string::npos) << words;
            EXPECT_EQ(key.find(words), std::string::npos) << words;
        }
        // The data as written; the key's answers, the level's only, and no classes.
        for (const std::string& line : ValueLines(sheet.Problems[0].Values, kSheetValuesPerLine))
            EXPECT_NE(problems.find(Words(line)), std::string::npos) << line;
        EXPECT_EQ(key.find("階級"), std::string::npos);
        for (const TAnswerItem item : sheet.Items) {
            const std::string answer = sheet.AnswerLabels[IndexOf(item)] + " = " + sheet.Key[0].Answers[IndexOf(item)];
            EXPECT_NE(key.find(Words(answer)), std::string::npos) << answer << "\n" << key;
        }
    }
}
