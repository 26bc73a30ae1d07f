#pragma once
// The page of the practice window for 箱ひげ図を読む and 比べる: the problem's
// number, what the data are, the box plots, one statement after another
// with its three choices (正しい, 正しくない, この図からはわからない) as a
// radio group named by the statement, the count question with its box, the
// marks ○ and × with the reason under each wrong answer, and the score. The
// round (practice/ReadingRound) decides every text and mark; this page
// shows them and says what the student did.
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TRadioGroup;
class TReadingRound;
class TQuestionNumberRow;
class TStripFigure;

class TReadingPage : public QWidget {
    Q_OBJECT
public:
    explicit TReadingPage(QWidget* parent);

    // Shows the round; `fresh`: a problem set anew, so the statements are
    // laid out again and the count's box emptied.
    void Show(const TReadingRound& round, bool fresh);
    // The statement whose controls hold the focus (the count question after
    // the statements), -1 for none.
    int FocusedQuestion() const;

    TQuestionNumberRow* NumberRow;
    TStripFigure* Figure;
    std::vector<TRadioGroup*> Choices;  // one per statement, named by it
    std::vector<QLabel*> Marks;         // ○ or × per statement, then the count's
    std::vector<QLabel*> Reasons;       // the reason or the answer per statement, then the count's
    QLabel* LabelCount;                 // the count question
    QLineEdit* EditCount;
    QPushButton* ButtonMark;     // 答え合わせ
    QPushButton* ButtonAnswers;  // 答えを見る
    QLabel* LabelScore;

signals:
    void NumberChosen(int number);
    void Chosen(int statement, int verdict);  // verdict: index into kVerdicts
    void CountTyped(const QString& text);
    void MarkClicked();
    void AnswersClicked();

private:
    void LayOutStatements(const TReadingRound& round);

    QVBoxLayout* statements_;
    QLabel* countUnit_;
};
