// The practice window's ヒストグラムと箱ひげ図, driven through its controls:
// a box plot chosen from each histogram's list by keyboard (its name typed, or Down),
// the marks ○ and × with the reason under a wrong one, the key shown, the
// drawing described, and the highlight that follows the list in focus.
#include "app/window/FormMainFixture.h"

#include "app/practice/MatchingPage.h"
#include "app/practice/PracticeShot.h"
#include "app/practice/PracticeWindow.h"
#include "app/practice/QuestionNumberRow.h"
#include "app/practice/StripFigure.h"
#include "practice/MatchingRound.h"
#include "practice/QuestionTypes.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>

// Drives the matching page through the practice window and compares its widgets with the
// TMatchingRound behind them. Open brings up the window and picks the question type by keyboard;
// the tests then choose in the lists, press the buttons, and read both the labels and the round.
// Marks and Lit reduce the page to values that are easy to compare: the texts of the marks, and
// the number of highlighted parts in the drawing. Expected answers are taken from the round, so no
// test depends on a particular problem's content.
class MatchingPageTest : public FormMainTest {
protected:
    TPracticeWindow& Open()
    {
        form->MenuPractice->trigger();
        TPracticeWindow& w = *form->PracticeWindow;
        // Qt gives a widget keyboard focus only in the active window, and the highlight checked
        // later depends on a list having it.
        QApplication::setActiveWindow(&w);
        w.ComboQuestionType->setFocus();
        // Home goes to the first entry, then one Down is pressed for each step of the enum value,
        // so the list must keep the order of TQuestionType.
        QTest::keyClick(w.ComboQuestionType, Qt::Key_Home);
        for (int i = 0; i < static_cast<int>(TQuestionType::Match); ++i)
            QTest::keyClick(w.ComboQuestionType, Qt::Key_Down);
        return w;
    }

    static QStringList Marks(const TMatchingPage& page)
    {
        QStringList marks;
        for (const QLabel* mark : page.Marks) marks << mark->text();
        return marks;
    }

    static int Lit(const TScreenFigure& figure)
    {
        return static_cast<int>(std::count_if(figure.Marks.Bars.begin(), figure.Marks.Bars.end(),
                                              [](const TPageMarks::TBar& b) { return b.Highlighted; }) +
                                std::count_if(figure.Marks.Lines.begin(), figure.Marks.Lines.end(),
                                              [](const TLineMark& m) { return m.Highlighted; }));
    }
};

TEST_F(MatchingPageTest, BoxPlotsChosenByKeyboardAreMarkedWithReasons)
{
    TPracticeWindow& w = Open();
    TMatchingPage& page = *w.Matching;
    ASSERT_EQ(w.Pages->currentWidget(), &page);
    // A reference, so the checks after each key press or click see the round as it then stands.
    const TMatchingRound& round = w.MatchingRound();
    ASSERT_EQ(round.Number(), 1);
    const std::vector<std::string> histograms = round.HistogramNames();
    // Stops the test here if there are too few lists, since the first two are indexed below and at
    // least one more must stay unanswered.
    ASSERT_GE(histograms.size(), 3u);
    ASSERT_EQ(page.Choices.size(), histograms.size());
    // Each list: 「（選ぶ）」, then the box plots by name.
    QStringList items;
    for (int i = 0; i < page.Choices[0]->count(); ++i) items << page.Choices[0]->itemText(i);
    QStringList expected{QStringLiteral("（選ぶ）")};
    for (const std::string& name : round.BoxPlotNames()) expected << QString::fromStdString(name);
    EXPECT_EQ(items, expected);
    EXPECT_EQ(page.Figure->accessibleName(), QStringLiteral("問題のヒストグラムと箱ひげ図"));
    EXPECT_EQ(page.Figure->accessibleDescription(), QString::fromStdString(round.Description()));

    // A: right, its box plot's name typed into the closed list (keyboard
    // search); B: wrong, by Down from 「（選ぶ）」 to the item; the others left.
    const int a = round.Answer(0), b = (round.Answer(1) + 1) % static_cast<int>(round.BoxPlotNames().size());
    QComboBox* listA = page.Choices[0];
    listA->setFocus();
    // The whole name goes in as the text of a single key event, so the list searches for it at
    // once and not letter by letter.
    QTest::sendKeyEvent(QTest::Click, listA, Qt::Key_unknown,
                        QString::fromStdString(round.BoxPlotNames()[static_cast<std::size_t>(a)]), Qt::NoModifier);
    EXPECT_EQ(round.Chosen(0), a);
    page.Choices[1]->setFocus();
    // Item 0 is the placeholder, so box plot b is item b + 1 and takes b + 1 presses: for b = 0,
    // one Down.
    for (int i = 0; i <= b; ++i) QTest::keyClick(page.Choices[1], Qt::Key_Down);
    EXPECT_EQ(round.Chosen(1), b);
    EXPECT_EQ(page.LabelAnswer->text(), QString::fromStdString(round.AnswerText()));
    EXPECT_TRUE(page.LabelAnswer->text().startsWith(QString::fromStdString(PairText(0, a))));

    // B's list was focused last, yet nothing is lit before the answers are marked.
    EXPECT_EQ(Lit(page.Figure->Figure()), 0);
    QTest::mouseClick(page.ButtonMark, Qt::LeftButton);
    QStringList marks{QStringLiteral("○"), QStringLiteral("×")};
    // A histogram left without a choice is marked × as well, which is why the score counts one
    // right answer.
    for (std::size_t h = 2; h < histograms.size(); ++h) marks << QStringLiteral("×");
    EXPECT_EQ(Marks(page), marks);
    EXPECT_EQ(page.LabelScore->text(), QStringLiteral("%1 問中 1 問正解").arg(histograms.size()));
    EXPECT_TRUE(page.Reasons[0]->isHidden());
    EXPECT_TRUE(page.Reasons[1]->text().startsWith(QStringLiteral("答え：") +
                                                   QString::fromStdString(PairText(1, round.Answer(1)))));
    // Every string ends with an empty one, so without this the check on the reason's text would
    // prove nothing.
    ASSERT_FALSE(round.MarkOf(1).Reason.empty());
    EXPECT_TRUE(page.Reasons[1]->text().endsWith(QString::fromStdString(round.MarkOf(1).Reason)));
    KeepPracticeShot(w, "match");
    // B's list in focus: the drawing highlights what B's reason concerns.
    page.Choices[1]->setFocus();
    EXPECT_GT(Lit(page.Figure->Figure()), 0);
}

TEST_F(MatchingPageTest, TheKeyShownAndTheNextProblemsOwnLists)
{
    TPracticeWindow& w = Open();
    TMatchingPage& page = *w.Matching;
    const TMatchingRound& round = w.MatchingRound();
    QTest::mouseClick(page.ButtonAnswers, Qt::LeftButton);
    // The whole text is compared here: the key shown without marking gives the pair alone, with no
    // reason after it.
    for (std::size_t h = 0; h < page.Choices.size(); ++h)
        EXPECT_EQ(page.Reasons[h]->text(),
                  QStringLiteral("答え：") + QString::fromStdString(PairText(int(h), round.Answer(int(h)))));
    EXPECT_TRUE(Marks(page).join(QString()).isEmpty());
    // Moves the first list off its placeholder, so that finding it at 0 after the next problem
    // shows a real reset.
    page.Choices[0]->setFocus();
    QTest::keyClick(page.Choices[0], Qt::Key_Down);
    const QString description = page.Figure->accessibleDescription();
    QTest::mouseClick(page.NumberRow->ButtonNext, Qt::LeftButton);
    EXPECT_EQ(round.Number(), 2);
    EXPECT_NE(page.Figure->accessibleDescription(), description);
    // The lists are counted anew from the page, as the next problem may have another number of
    // histograms.
    EXPECT_EQ(page.Choices.size(), round.HistogramNames().size());
    for (const QComboBox* list : page.Choices) EXPECT_EQ(list->currentIndex(), 0);
}
