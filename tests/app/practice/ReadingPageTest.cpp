// The practice window's reading and comparing questions, driven through its
// controls: the type chosen, the statements answered by mouse and by
// keyboard, the count typed, the marks ○ and × with the note under each
// wrong answer, the answers shown, the figure's description, the highlight
// that follows the question in focus, and the marks taken back when the
// main window's method changes.
#include "app/window/FormMainFixture.h"

#include "app/practice/PracticeShot.h"
#include "app/practice/PracticeWindow.h"
#include "app/practice/QuestionNumberRow.h"
#include "app/practice/ReadingPage.h"
#include "app/practice/StripFigure.h"
#include "app/widgets/RadioGroup.h"
#include "practice/QuestionTypes.h"
#include "practice/ReadingRound.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>

class ReadingPageTest : public FormMainTest {
protected:
    TPracticeWindow& Open(TQuestionType type)
    {
        form->MenuPractice->trigger();
        TPracticeWindow& w = *form->PracticeWindow;
        // The window in front takes the keys.
        QApplication::setActiveWindow(&w);
        // As a student does it: the list of types, then Down to the type.
        w.ComboQuestionType->setFocus();
        QTest::keyClick(w.ComboQuestionType, Qt::Key_Home);
        for (int i = 0; i < static_cast<int>(type); ++i) QTest::keyClick(w.ComboQuestionType, Qt::Key_Down);
        return w;
    }

    static int AnswerIndex(const TReadingRound& round, int statement)
    {
        const auto* at = std::find(std::begin(kVerdicts), std::end(kVerdicts), round.Answer(statement));
        return static_cast<int>(at - std::begin(kVerdicts));
    }

    static QStringList Marks(const TReadingPage& page)
    {
        QStringList marks;
        for (const QLabel* mark : page.Marks) marks << mark->text();
        return marks;
    }

    static bool AnyHighlighted(const TScreenFigure& figure)
    {
        return std::any_of(figure.Marks.Lines.begin(), figure.Marks.Lines.end(),
                           [](const TLineMark& m) { return m.Highlighted; });
    }
};

TEST_F(ReadingPageTest, StatementsAnsweredByMouseAndKeyboardAreMarkedWithTheirReasons)
{
    TPracticeWindow& w = Open(TQuestionType::Read);
    TReadingPage& page = *w.Reading;
    ASSERT_EQ(w.Pages->currentWidget(), &page);
    const TReadingRound& round = w.ReadingRound();
    EXPECT_EQ(round.Type(), TReadingType::Read);
    EXPECT_EQ(page.NumberRow->SpinNumber->value(), 1);
    EXPECT_EQ(page.NumberRow->LabelCaption->text(), QString::fromStdString(round.Caption()));
    const std::vector<std::string> statements = round.Statements();
    ASSERT_GE(statements.size(), 4u);
    ASSERT_EQ(page.Choices.size(), statements.size());
    // Each radio group is named by its statement, its items the three verdicts.
    for (std::size_t i = 0; i < statements.size(); ++i) {
        EXPECT_EQ(page.Choices[i]->title(), QStringLiteral("(%1) ").arg(i + 1) + QString::fromStdString(statements[i]));
        EXPECT_EQ(page.Choices[i]->ItemIndex(), -1);
    }
    EXPECT_EQ(page.Choices[0]->Item(2)->text(), QStringLiteral("この図からはわからない"));

    const int right0 = AnswerIndex(round, 0), wrong1 = (AnswerIndex(round, 1) + 1) % 3;
    // (1) right, by mouse.
    QTest::mouseClick(page.Choices[0]->Item(right0), Qt::LeftButton);
    // (2) wrong, by keyboard: from the figure, Tab through (1)'s three
    // choices into (2)'s, then Space.
    page.Figure->setFocus();
    for (int i = 0; i < 4 + wrong1; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), page.Choices[1]->Item(wrong1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(round.Chosen(0), kVerdicts[right0]);
    EXPECT_EQ(round.Chosen(1), kVerdicts[wrong1]);
    EXPECT_FALSE(round.Chosen(2).has_value());
    // The count, right, and Enter marks.
    const std::string count = round.CountAnswerText().substr(0, round.CountAnswerText().find(' '));
    page.EditCount->setFocus();
    QTest::keyClicks(page.EditCount, QString::fromStdString(count));
    EXPECT_TRUE(Marks(page).join(QString()).isEmpty());
    QTest::keyClick(page.EditCount, Qt::Key_Return);

    ASSERT_TRUE(round.Marked());
    QStringList expected{QStringLiteral("○"), QStringLiteral("×")};
    for (std::size_t i = 2; i < statements.size(); ++i) expected << QStringLiteral("×");  // not answered
    expected << QStringLiteral("○");
    EXPECT_EQ(Marks(page), expected);
    EXPECT_EQ(page.LabelScore->text(), QStringLiteral("%1 問中 2 問正解").arg(statements.size() + 1));
    // A right answer has no note; a wrong one the right verdict, then the reason.
    EXPECT_TRUE(page.Reasons[0]->isHidden());
    EXPECT_TRUE(page.Reasons.back()->isHidden());
    const QString note = page.Reasons[1]->text();
    EXPECT_FALSE(page.Reasons[1]->isHidden());
    EXPECT_TRUE(note.startsWith(QStringLiteral("答え：") + QString::fromStdString(VerdictText(round.Answer(1)))));
    ASSERT_FALSE(round.MarkOf(1).Reason.empty());
    EXPECT_TRUE(note.endsWith(QString::fromStdString(round.MarkOf(1).Reason)));
    KeepPracticeShot(w, "read");

    // A choice after marking takes the marks back.
    QTest::mouseClick(page.Choices[0]->Item((right0 + 1) % 3), Qt::LeftButton);
    EXPECT_TRUE(Marks(page).join(QString()).isEmpty());
    EXPECT_TRUE(page.LabelScore->text().isEmpty());
}

TEST_F(ReadingPageTest, TheFigureIsDescribedAndHighlightsWhatTheFocusedReasonConcerns)
{
    TPracticeWindow& w = Open(TQuestionType::Compare);
    TReadingPage& page = *w.Reading;
    const TReadingRound& round = w.ReadingRound();
    EXPECT_EQ(round.Type(), TReadingType::Compare);
    const QString description = page.Figure->accessibleDescription();
    EXPECT_EQ(description, QString::fromStdString(round.Description()));
    EXPECT_TRUE(description.contains(QStringLiteral("1組")) && description.contains(QStringLiteral("2組")));
    EXPECT_TRUE(description.contains(QStringLiteral("第1四分位数")));
    // One row of box plots per group.
    EXPECT_EQ(page.Figure->Figure().Height, StripOnScreen(round.Strip()).Height);
    EXPECT_GT(StripOnScreen(round.Strip()).Height,
              StripOnScreen(TBoxPlotStrip{{round.Strip().Boxes[0]}, {}, {}}).Height);

    // Nothing highlighted before marking, whatever holds the focus.
    page.Choices[0]->Item(0)->setFocus();
    EXPECT_FALSE(AnyHighlighted(page.Figure->Figure()));
    QTest::mouseClick(page.ButtonMark, Qt::LeftButton);
    KeepPracticeShot(w, "compare");
    // Every statement is wrong now (none answered): the one in focus is highlighted.
    for (std::size_t i = 0; i < page.Choices.size(); ++i) {
        page.Choices[i]->Item(1)->setFocus();
        const TStripHighlight lit = round.StripFor(static_cast<int>(i)).Highlight;
        EXPECT_EQ(AnyHighlighted(page.Figure->Figure()), lit.Box >= 0 && (lit.Part != TBoxPart::None || lit.MedianLine))
            << i;
    }

    // The next problem: its own statements, described anew, nothing chosen.
    QTest::mouseClick(page.NumberRow->ButtonNext, Qt::LeftButton);
    EXPECT_EQ(round.Number(), 2);
    EXPECT_EQ(page.NumberRow->SpinNumber->value(), 2);
    EXPECT_EQ(page.Figure->accessibleDescription(), QString::fromStdString(round.Description()));
    EXPECT_NE(page.Figure->accessibleDescription(), description);
    for (const TRadioGroup* choices : page.Choices) EXPECT_EQ(choices->ItemIndex(), -1);
    EXPECT_TRUE(page.EditCount->text().isEmpty());
}

TEST_F(ReadingPageTest, AnswersShownAndTheMainWindowsMethodTakesTheMarksBack)
{
    TPracticeWindow& w = Open(TQuestionType::Read);
    TReadingPage& page = *w.Reading;
    const TReadingRound& round = w.ReadingRound();
    QTest::mouseClick(page.ButtonAnswers, Qt::LeftButton);
    for (std::size_t i = 0; i < page.Choices.size(); ++i)
        EXPECT_EQ(page.Reasons[i]->text(),
                  QStringLiteral("答え：") + QString::fromStdString(VerdictText(round.Answer(static_cast<int>(i)))));
    EXPECT_EQ(page.Reasons.back()->text(), QStringLiteral("答え：") + QString::fromStdString(round.CountAnswerText()));
    EXPECT_TRUE(Marks(page).join(QString()).isEmpty());

    QTest::mouseClick(page.ButtonMark, Qt::LeftButton);
    EXPECT_FALSE(page.LabelScore->text().isEmpty());
    form->MenuH1->trigger();
    EXPECT_EQ(round.Setting().Method, 1);
    EXPECT_TRUE(Marks(page).join(QString()).isEmpty());
    EXPECT_TRUE(page.LabelScore->text().isEmpty());

    // The level beside the type: 高校 at start (the main window's whiskers
    // end at the fences), its description with the 外れ値; 中学 sets the
    // problem again without them and takes the marks back.
    EXPECT_EQ(round.Level(), TPracticeLevel::HighSchool);
    EXPECT_TRUE(page.Figure->accessibleDescription().contains(QStringLiteral("外れ値")));
    QTest::mouseClick(page.ButtonMark, Qt::LeftButton);
    w.ComboLevel->setFocus();
    QTest::keyClick(w.ComboLevel, Qt::Key_Home);
    EXPECT_EQ(round.Level(), TPracticeLevel::JuniorHigh);
    EXPECT_FALSE(page.Figure->accessibleDescription().contains(QStringLiteral("外れ値")));
    EXPECT_EQ(page.Figure->accessibleDescription(), QString::fromStdString(round.Description()));
    EXPECT_TRUE(page.LabelScore->text().isEmpty());

    // Back to 計算: the computing problem as it was.
    const int computing = w.Round().Problem().Number;
    w.ComboQuestionType->setFocus();
    QTest::keyClick(w.ComboQuestionType, Qt::Key_Home);
    EXPECT_EQ(w.Pages->currentIndex(), 0);
    EXPECT_EQ(w.Round().Problem().Number, computing);
}
