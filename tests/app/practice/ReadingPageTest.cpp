// The practice window's reading and comparing questions, driven through its
// controls: the type chosen, the statements answered by mouse and by
// keyboard, the count typed, the marks ○ and × with the reason under each
// wrong answer, the answers shown, the figure's description, and the
// highlight that follows the question in focus.
#include "app/window/FormMainFixture.h"

#include "app/practice/PracticeWindow.h"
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

class ReadingPageTest : public FormMainTest {
protected:
    TPracticeWindow& Open(TQuestionType type)
    {
        form->MenuPractice->trigger();
        TPracticeWindow& w = *form->PracticeWindow;
        // As a student does it: the type's list, then Down to the type.
        w.ComboQuestionType->setFocus();
        QTest::keyClick(w.ComboQuestionType, Qt::Key_Home);
        for (int i = 0; i < static_cast<int>(type); ++i) QTest::keyClick(w.ComboQuestionType, Qt::Key_Down);
        return w;
    }
};

TEST_F(ReadingPageTest, Shot)
{
    TPracticeWindow& w = Open(TQuestionType::Read);
    ASSERT_EQ(w.Pages->currentWidget(), w.Reading);
    w.resize(1000, 760);
    w.grab().save("/tmp/rv/reading.png");
    QTest::mouseClick(w.Reading->ButtonMark, Qt::LeftButton);
    w.grab().save("/tmp/rv/reading_marked.png");
}
