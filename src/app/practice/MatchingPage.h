#pragma once
// The page of the practice window for ヒストグラムと箱ひげ図: the problem's
// number, what the data are, the histograms above the box plots, and for
// each histogram a list of the box plots (ア, イ, …) to choose from, with
// its mark ○ or × and the reason under a wrong one, and the score. The
// round (practice/MatchingRound) decides every text and mark.
#include <QWidget>

#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class TMatchingRound;
class TQuestionNumberRow;
class TStripFigure;
struct TQuestionShown;

class TMatchingPage : public QWidget {
    Q_OBJECT
public:
    explicit TMatchingPage(QWidget* parent);

    // Shows the round; `fresh`: a problem set anew, so the lists are made again.
    void Show(const TMatchingRound& round, bool fresh);
    // The histogram whose list holds the focus, -1 for none.
    int FocusedHistogram() const;

    TQuestionNumberRow* NumberRow;
    TStripFigure* Figure;
    std::vector<QComboBox*> Choices;  // one per histogram: （選ぶ）, ア, イ, …
    std::vector<QLabel*> Marks;
    std::vector<QLabel*> Reasons;
    QLabel* LabelAnswer;  // 「A–ウ　B–ア　C–」
    QPushButton* ButtonMark;
    QPushButton* ButtonAnswers;
    QLabel* LabelScore;

signals:
    void NumberChosen(int number);
    void Chosen(int histogram, int box);  // box: -1 for none
    void MarkClicked();
    void AnswersClicked();

private:
    void LayOutChoices(const TMatchingRound& round);

    QGridLayout* choices_;
};
