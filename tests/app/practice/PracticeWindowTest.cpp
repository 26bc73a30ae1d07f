// The practice window behind 表示 → 練習…, driven through its controls: a
// problem by its number, n and kind, answers typed and marked, the working
// of the wrong ones with their rows tinted, the answers and the figure only
// when asked for, the main window's method and fence rule followed, the
// data of the main table, and the main window left as it was.
#include "app/window/FormMainFixture.h"

#include "app/practice/AnswerSheet.h"
#include "app/practice/PracticeWindow.h"
#include "app/practice/ProblemChooser.h"
#include "app/widgets/StringGrid.h"
#include "plot/MyImage.h"
#include "practice/ProblemGenerator.h"
#include "practice/WorksheetPages.h"
#include "support/DecimalTesting.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <QDir>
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

    QTemporaryDir tempDir_;
};

namespace {

// The text of each page of a PDF file, as pdftotext reads it.
std::vector<std::string> PdfPages(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    std::vector<std::string> pages;
    for (const QString& page : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar(u'\f'), Qt::SkipEmptyParts))
        if (!page.trimmed().isEmpty()) pages.push_back(page.toStdString());
    return pages;
}

// A line's words parted by one blank, as pdftotext gives the gaps of a line
// (an ideographic space among them).
std::string Words(const std::string& line)
{
    return QString::fromStdString(line).simplified().toStdString();
}

// Problem 4821: 26 marks; by method 6 Q1 68, median 74, Q3 85, IQR 17, fences
// 42.5 and 110.5, whisker ends 61 and 91, 41 beyond (its working, as the
// key shows it).
constexpr int kProblem = 4821;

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
    EXPECT_EQ(w.TableGrid()->Cells(2, 1).simplified(), QStringLiteral("1 9"));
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
    EXPECT_EQ(w.Chooser->LabelTitle->text(), QStringLiteral("問題 4821"));
    EXPECT_EQ(w.Chooser->SpinSize->value(), 26);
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
    Type(w, TAnswerItem::FirstQuartile, QStringLiteral("６８"));
    Type(w, TAnswerItem::Median, QStringLiteral("74.00"));
    Type(w, TAnswerItem::ThirdQuartile, QStringLiteral("85"));
    Type(w, TAnswerItem::Range, QStringLiteral("17"));
    Type(w, TAnswerItem::LowerFence, QStringLiteral("４２．５"));
    Type(w, TAnswerItem::Outliers, QStringLiteral("４１"));
    // Wrong: a fence with 1.0 x IQR and a whisker end at the fence; one not tried.
    Type(w, TAnswerItem::UpperFence, QStringLiteral("102"));
    Type(w, TAnswerItem::LowerWhiskerEnd, QStringLiteral("42.5"));
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);

    const QString right = QStringLiteral("○"), wrong = QStringLiteral("×");
    for (const TAnswerItem item : {TAnswerItem::FirstQuartile, TAnswerItem::Median, TAnswerItem::ThirdQuartile,
                                   TAnswerItem::Range, TAnswerItem::LowerFence, TAnswerItem::Outliers})
        EXPECT_EQ(Mark(w, item), right) << AnswerLabel(item);
    EXPECT_EQ(Mark(w, TAnswerItem::UpperFence), wrong);
    EXPECT_EQ(Mark(w, TAnswerItem::LowerWhiskerEnd), wrong);
    EXPECT_EQ(Mark(w, TAnswerItem::UpperWhiskerEnd), QString());
    EXPECT_EQ(w.LabelScore->text(), QStringLiteral("9 問中 6 問正解"));

    // The steps of the two wrong answers, and their rows tinted: Q1's and
    // Q3's rows (6 and 15) for the fence, the whisker ends' (2 and 18).
    const QStringList working = w.MemoWorking->toPlainText().split(u'\n');
    EXPECT_EQ(working.front(), QStringLiteral("上の境界："));
    EXPECT_TRUE(working.contains(QStringLiteral("上の境界 = Q3 + 1.5×四分範囲 = 85.00 + 1.5×17.00 = 110.50")));
    EXPECT_TRUE(working.contains(QStringLiteral("下のひげの端：")));
    EXPECT_TRUE(working.contains(QStringLiteral("　61.00（2行目），91.00（18行目）")));
    EXPECT_FALSE(working.contains(QStringLiteral("中央値：")));
    EXPECT_EQ(Tinted(w), (std::map<int, bool>{{2, true}, {6, true}, {15, true}, {18, true}}));

    // The figure once marked; the right answers only when asked for.
    EXPECT_TRUE(w.FigureDrawn());
    EXPECT_TRUE(w.Sheet->Answers[IndexOf(TAnswerItem::UpperWhiskerEnd)]->text().isEmpty());
    QTest::mouseClick(w.ButtonAnswers, Qt::LeftButton);
    EXPECT_EQ(w.Sheet->Answers[IndexOf(TAnswerItem::UpperWhiskerEnd)]->text(), QStringLiteral("91.00"));
    EXPECT_EQ(w.Sheet->Answers[IndexOf(TAnswerItem::UpperFence)]->text(), QStringLiteral("110.50"));
    EXPECT_EQ(w.Sheet->Answers[IndexOf(TAnswerItem::Outliers)]->text(), QStringLiteral("41.00"));

    // Corrected and marked again: full marks, nothing tinted or explained.
    Type(w, TAnswerItem::UpperFence, QStringLiteral("110.5"));
    Type(w, TAnswerItem::LowerWhiskerEnd, QStringLiteral("61"));
    Type(w, TAnswerItem::UpperWhiskerEnd, QStringLiteral("９１"));
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);
    EXPECT_EQ(w.LabelScore->text(), QStringLiteral("9 問中 9 問正解"));
    EXPECT_TRUE(w.MemoWorking->toPlainText().isEmpty());
    EXPECT_TRUE(Tinted(w).empty());

    // Another problem starts with empty boxes and no figure.
    QTest::mouseClick(w.Chooser->ButtonNext, Qt::LeftButton);
    EXPECT_TRUE(w.Sheet->Edits[0]->text().isEmpty());
    EXPECT_TRUE(Mark(w, TAnswerItem::FirstQuartile).isEmpty());
    EXPECT_FALSE(w.FigureDrawn());
    QTest::mouseClick(w.ButtonFigure, Qt::LeftButton);
    EXPECT_TRUE(w.FigureDrawn());

    EXPECT_TRUE(MainShown() == before);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{});
}

TEST_F(PracticeWindowTest, ANegativeFenceWithTheMinusSignAsEverywhere)
{
    // Problem 1060: nine marks whose lower fence is -5.75 by method 6.
    TPracticeWindow& w = Open();
    TypeNumber(w, 1060);
    ASSERT_EQ(w.Round().Solution().Number(TAnswerItem::LowerFence), Dec("-5.75"));
    for (const auto& [typed, mark] : {std::pair{"−５．７５", "○"}, {"－5.75", "○"}, {"-5.75", "○"}, {"5.75", "×"}}) {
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
    Type(w, TAnswerItem::ThirdQuartile, QStringLiteral("85"));
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);
    EXPECT_EQ(Mark(w, TAnswerItem::ThirdQuartile), QStringLiteral("○"));

    // Method 1: m3 = 27 - 29/4 = 19.75, Q3 = 0.25 x19 + 0.75 x20 = 0.25*84 + 0.75*85 = 84.75.
    form->MenuH1->trigger();
    EXPECT_EQ(w.Round().Setting().Method, 1);
    EXPECT_TRUE(w.LabelSetting->text().contains(QStringLiteral("方式１")));
    EXPECT_TRUE(Mark(w, TAnswerItem::ThirdQuartile).isEmpty());  // the marks were for the other method
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);
    EXPECT_EQ(Mark(w, TAnswerItem::ThirdQuartile), QStringLiteral("×"));
    Type(w, TAnswerItem::ThirdQuartile, QStringLiteral("84.75"));
    QTest::mouseClick(w.ButtonMark, Qt::LeftButton);
    EXPECT_EQ(Mark(w, TAnswerItem::ThirdQuartile), QStringLiteral("○"));

    // The fence rule of the main table, followed at its next stage.
    form->Session().Table().OutliersOnFence = true;
    form->MenuH6->trigger();
    EXPECT_TRUE(w.Round().Setting().OutliersOnFence);
    EXPECT_TRUE(w.Round().Solution().Table.OutliersOnFence);
    EXPECT_EQ(w.LabelSetting->text(),
              QStringLiteral("計算方式：方式６，境界ちょうどの値は外れ値とします。ひげは境界の内側で最も外の値までとします。"));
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

    // A table of too few classes gives no problem, and says why.
    SetMemo(QStringLiteral("1\n2\n2\n3\n"));
    ReadSamples(1);
    seam.Take();
    QTest::mouseClick(w.Chooser->ButtonMemo, Qt::LeftButton);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"message: 階級が３個以下しかありません"});
    EXPECT_EQ(w.Chooser->LabelTitle->text(), QStringLiteral("メモのデータ"));
    EXPECT_EQ(w.Round().Problem().Size(), size);
}

TEST_F(PracticeWindowTest, ThePrintedKeyShowsAnExactFenceBesideTheOneShown)
{
    // Problem 1110, method 6: Q1 162.90, Q3 171.15, so the lower fence is
    // 162.90 - 1.5 x 8.25 = 150.525, shown 150.53; the upper 183.525.
    TPracticeWindow& w = Open();
    TypeNumber(w, 1110);
    w.SpinSheetCount->setValue(1);
    const QString pdf = QDir(tempDir_.path()).filePath(QStringLiteral("key.pdf"));
    seam.AnswerPrint(pdf);
    QTest::mouseClick(w.ButtonPrint, Qt::LeftButton);
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"print: 箱ひげ図の練習"});
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2u);
    const std::string lower = std::string(AnswerLabel(TAnswerItem::LowerFence)) + " = 150.525（150.53）";
    const std::string upper = std::string(AnswerLabel(TAnswerItem::UpperFence)) + " = 183.525（183.53）";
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
    ASSERT_EQ(pages.size(), 1 + KeyPages(sheet).size());
    const std::string& problems = pages[0];
    EXPECT_NE(problems.find("箱ひげ図の練習"), std::string::npos) << problems;
    std::size_t at = 0;
    for (const TWorksheetProblem& problem : sheet.Problems) {
        SCOPED_TRACE(problem.Title);
        // In the sheet's order, each title with its data, sorted, then the boxes.
        at = problems.find(Words(problem.Title + "　" + problem.Caption), at);
        ASSERT_NE(at, std::string::npos) << problems;
        for (const std::string& line : ValueLines(problem.Values)) {
            at = problems.find(Words(line), at);
            ASSERT_NE(at, std::string::npos) << line << "\n" << problems;
        }
        at = problems.find("外れ値", at);
        ASSERT_NE(at, std::string::npos);
    }
    std::string key;
    for (std::size_t p = 1; p < pages.size(); ++p) key += pages[p];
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
}
