/*
 * Shows a matching round and passes the user's choices and clicks on as signals, without changing
 * the round itself. A fresh problem rebuilds the rows of lists; later calls of Show keep the
 * widgets and update their contents. Choices, Marks and Reasons are filled together, one entry per
 * histogram, so an index in one fits the others. The signals carry 0-based histogram and box
 * numbers, while the lists hold an extra first item for no choice.
 */
#include "app/practice/MatchingPage.h"

#include "app/practice/QuestionMarks.h"
#include "app/practice/QuestionNumberRow.h"
#include "app/practice/StripFigure.h"
#include "app/widgets/Fonts.h"
#include "practice/MatchingRound.h"
#include "practice/PracticeTexts.h"
#include "present/MatchingShown.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

TMatchingPage::TMatchingPage(QWidget* parent) : QWidget(parent)
{
    // Each widget gets an object name, by which it can be found from outside the page.
    NumberRow = new TQuestionNumberRow(this, QStringLiteral("Matching"));
    Figure = new TStripFigure(this, "ImageMatching", "NameImageMatching");
    LabelAnswer = new QLabel(this);
    LabelAnswer->setObjectName(QStringLiteral("LabelMatchingAnswer"));
    ButtonMark = QuestionButton("ButtonMark", "ButtonMatchingMark", this);
    ButtonAnswers = QuestionButton("ButtonAnswers", "ButtonMatchingAnswers", this);
    LabelScore = new QLabel(this);
    LabelScore->setObjectName(QStringLiteral("LabelMatchingScore"));
    LabelScore->setFont(BoldFont());

    choices_ = new QGridLayout;
    choices_->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonMark);
    buttons->addWidget(ButtonAnswers);
    buttons->addSpacing(16);
    buttons->addWidget(LabelScore, 1);
    // The lists beside the drawing, so that both stand on a 1024 × 768 screen.
    auto* side = new QVBoxLayout;
    auto* caption = new QLabel(Q(PracticeText("LabelMatching")), this);
    caption->setWordWrap(true);
    side->addWidget(caption);
    side->addLayout(choices_);
    side->addWidget(LabelAnswer);
    side->addLayout(buttons);
    side->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(Figure, 0, Qt::AlignTop);
    body->addLayout(side, 1);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(NumberRow);
    v->addLayout(body, 1);

    connect(NumberRow, &TQuestionNumberRow::NumberChosen, this, &TMatchingPage::NumberChosen);
    connect(ButtonMark, &QPushButton::clicked, this, &TMatchingPage::MarkClicked);
    connect(ButtonAnswers, &QPushButton::clicked, this, &TMatchingPage::AnswersClicked);
}

void TMatchingPage::LayOutChoices(const TMatchingRound& round)
{
    // Deleting a row deletes its list, mark and reason with it, so the three vectors hold dangling
    // pointers until they are cleared just below. The name set on each new row is what this search
    // relies on.
    for (QWidget* widget : findChildren<QWidget*>(QStringLiteral("MatchingRow"), Qt::FindDirectChildrenOnly))
        delete widget;
    Choices.clear();
    Marks.clear();
    Reasons.clear();
    const std::vector<std::string> histograms = round.HistogramNames();
    QStringList boxes{Q(PracticeText("ChooseNone"))};
    for (const std::string& name : round.BoxPlotNames()) boxes << Q(name);
    // The tab order is chained by hand from the figure through the lists to the mark button,
    // because new rows are created after the buttons and would otherwise come behind them.
    QWidget* last = Figure;
    for (std::size_t h = 0; h < histograms.size(); ++h) {
        auto* row = new QWidget(this);
        row->setObjectName(QStringLiteral("MatchingRow"));
        auto* grid = new QGridLayout(row);
        grid->setContentsMargins(0, 0, 0, 0);
        auto* name = new QLabel(Q(histograms[h]), row);
        name->setFont(BoldFont());
        auto* combo = new QComboBox(row);
        // Object names count from 1: the first histogram's list is ComboMatching1.
        combo->setObjectName(QStringLiteral("ComboMatching%1").arg(h + 1));
        combo->addItems(boxes);
        name->setBuddy(combo);
        Choices.push_back(combo);
        Marks.push_back(MarkLabel(row));
        Reasons.push_back(NoteLabel(row));
        grid->addWidget(Marks.back(), 0, 0);
        grid->addWidget(name, 0, 1);
        grid->addWidget(combo, 0, 2);
        // The reason stands in the grid's second line, under the name and the list.
        grid->addWidget(Reasons.back(), 1, 1, 1, 3);
        grid->setColumnStretch(3, 1);
        choices_->addWidget(row, static_cast<int>(h), 0, 1, 4);
        // The first item is 「（選ぶ）」: box plot k is item k + 1.
        connect(combo, &QComboBox::activated, this,
                [this, h](int item) { emit Chosen(static_cast<int>(h), item - 1); });
        QWidget::setTabOrder(last, combo);
        last = combo;
    }
    QWidget::setTabOrder(last, ButtonMark);
}

void TMatchingPage::Show(const TMatchingRound& round, bool fresh)
{
    NumberRow->Show(round.Number(), round.Caption());
    // Must come before the loops below, which go by the size of the vectors it fills. Without
    // `fresh` the lists stay, and with them the keyboard focus.
    if (fresh) LayOutChoices(round);
    // The figure is made for the histogram whose list has the focus at this moment; a later move
    // of the focus needs another call to change it.
    Figure->Show(MatchingFigureShown(round, FocusedHistogram()), round.Description());
    for (std::size_t h = 0; h < Choices.size(); ++h) {
        const std::optional<int> chosen = round.Chosen(static_cast<int>(h));
        // Setting the index here repeats the round's state, so the list's change signals are held
        // back until the end of this turn of the loop.
        const QSignalBlocker block(Choices[h]);
        // Box plot 1 is item 2; no choice is item 0.
        Choices[h]->setCurrentIndex(chosen ? *chosen + 1 : 0);
    }
    const std::vector<TQuestionShown> shown = MatchingShown(round);
    // Stops at the shorter of the two, so a differing number of texts cannot run past either
    // vector.
    for (std::size_t h = 0; h < Marks.size() && h < shown.size(); ++h) ShowQuestion(Marks[h], Reasons[h], shown[h]);
    LabelAnswer->setText(Q(round.AnswerText()));
    LabelScore->setText(Q(round.ScoreText()));
}

int TMatchingPage::FocusedHistogram() const
{
    const QWidget* focus = QApplication::focusWidget();
    // Focus on a child widget of a list counts as focus on the list.
    for (std::size_t h = 0; h < Choices.size(); ++h)
        if (focus && (focus == Choices[h] || Choices[h]->isAncestorOf(focus))) return static_cast<int>(h);
    return -1;
}
