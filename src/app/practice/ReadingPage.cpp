/*
 * Lays out a reading problem's statements and count question, and copies the round's state into
 * them on each Show. What the student does leaves only as signals; the page keeps no answers
 * itself, so the round has to be updated and shown again before a mark or score changes. Choices,
 * Marks and Reasons run parallel by statement index, and the last two have one more entry for the
 * count question. That same index is what FocusedQuestion returns and what the figure's
 * highlighting is asked for.
 */
#include "app/practice/ReadingPage.h"

#include "app/practice/QuestionMarks.h"
#include "app/practice/QuestionNumberRow.h"
#include "app/practice/StripFigure.h"
#include "app/widgets/Fonts.h"
#include "app/widgets/RadioGroup.h"
#include "practice/PracticeTexts.h"
#include "practice/ReadingRound.h"
#include "present/ReadingShown.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Keeps the order of kVerdicts, so a radio button's index is also the index of its verdict there.
QStringList VerdictTexts()
{
    QStringList texts;
    for (const TVerdict verdict : kVerdicts) texts << Q(VerdictText(verdict));
    return texts;
}

// The reverse of the radio group's index; -1, for a verdict not in the list, selects no button.
int IndexOfVerdict(TVerdict verdict)
{
    for (std::size_t i = 0; i < std::size(kVerdicts); ++i)
        if (kVerdicts[i] == verdict) return static_cast<int>(i);
    return -1;
}

}  // namespace

TReadingPage::TReadingPage(QWidget* parent) : QWidget(parent)
{
    NumberRow = new TQuestionNumberRow(this, QStringLiteral("Reading"));
    Figure = new TStripFigure(this, "ImageReading", "NameImageReading");

    // Made without a parent because the scroll area takes ownership in setWidget.
    auto* statements = new QWidget;
    statements_ = new QVBoxLayout(statements);
    statements_->setContentsMargins(0, 0, 8, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(statements);

    // The count question's label, box and unit are made once and only moved between rows later, so
    // the connections to EditCount last through every new problem.
    LabelCount = new QLabel(this);
    LabelCount->setWordWrap(true);
    EditCount = new QLineEdit(this);
    EditCount->setObjectName(QStringLiteral("EditCount"));
    EditCount->setMaximumWidth(80);
    LabelCount->setBuddy(EditCount);
    countUnit_ = new QLabel(this);
    ButtonMark = QuestionButton("ButtonMark", "ButtonReadingMark", this);
    ButtonAnswers = QuestionButton("ButtonAnswers", "ButtonReadingAnswers", this);
    LabelScore = new QLabel(this);
    LabelScore->setObjectName(QStringLiteral("LabelReadingScore"));
    LabelScore->setFont(BoldFont());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonMark);
    buttons->addWidget(ButtonAnswers);
    buttons->addSpacing(16);
    buttons->addWidget(LabelScore, 1);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(NumberRow);
    v->addWidget(Figure, 0, Qt::AlignHCenter);
    v->addWidget(new QLabel(Q(PracticeText("LabelStatements")), this));
    v->addWidget(scroll, 1);
    v->addLayout(buttons);

    connect(NumberRow, &TQuestionNumberRow::NumberChosen, this, &TReadingPage::NumberChosen);
    // textEdited reports the student's typing only; the clear() and setText() calls in Show do not
    // raise it.
    connect(EditCount, &QLineEdit::textEdited, this, &TReadingPage::CountTyped);
    connect(EditCount, &QLineEdit::returnPressed, this, &TReadingPage::MarkClicked);
    connect(ButtonMark, &QPushButton::clicked, this, &TReadingPage::MarkClicked);
    connect(ButtonAnswers, &QPushButton::clicked, this, &TReadingPage::AnswersClicked);
}

// Replaces every statement row and the count row, then rebuilds the three parallel lists and the
// tab order.
void TReadingPage::LayOutStatements(const TReadingRound& round)
{
    while (QLayoutItem* item = statements_->takeAt(0)) {
        // The deletion must be deferred: from the second problem on, the old count row still owns
        // LabelCount, EditCount and countUnit_. They are given to the new row below before the
        // event loop deletes the old one; deleting at once would destroy them too.
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item->layout();
        delete item;
    }
    Choices.clear();
    Marks.clear();
    Reasons.clear();
    QWidget* holder = statements_->parentWidget();
    const std::vector<std::string> statements = NumberedStatements(round);
    for (std::size_t i = 0; i < statements.size(); ++i) {
        auto* row = new QWidget(holder);
        auto* grid = new QGridLayout(row);
        grid->setContentsMargins(0, 0, 0, 0);
        const QString text = Q(statements[i]);
        auto* choices = new TRadioGroup(row, text, VerdictTexts(), static_cast<int>(std::size(kVerdicts)));
        choices->setObjectName(QStringLiteral("Statement%1").arg(i + 1));
        choices->setAccessibleName(text);
        Choices.push_back(choices);
        Marks.push_back(MarkLabel(row));
        Reasons.push_back(NoteLabel(row));
        grid->addWidget(Marks.back(), 0, 0);
        grid->addWidget(choices, 0, 1);
        // The reason spans the choices' column and the empty stretching one beside it, so it can
        // wrap over the full width while the choices keep their natural width.
        grid->addWidget(Reasons.back(), 1, 1, 1, 2);
        grid->setColumnStretch(2, 1);
        statements_->addWidget(row);
        // The index is captured by value, as each row needs its own; the row is rebuilt whenever
        // the list changes, so it stays valid.
        connect(choices, &TRadioGroup::Click, this,
                [this, i, choices] { emit Chosen(static_cast<int>(i), choices->ItemIndex()); });
    }
    // The count question under the statements.
    auto* row = new QWidget(holder);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 8, 0, 0);
    LabelCount->setParent(row);
    EditCount->setParent(row);
    countUnit_->setParent(row);
    auto* box = new QHBoxLayout;
    box->addWidget(EditCount);
    box->addWidget(countUnit_);
    box->addStretch(1);
    // The extra entry for the count: with four statements, Marks and Reasons hold indexes 0 to 3
    // for them and 4 for the count.
    Marks.push_back(MarkLabel(row));
    Reasons.push_back(NoteLabel(row));
    grid->addWidget(LabelCount, 0, 1);
    grid->addWidget(Marks.back(), 1, 0);
    grid->addLayout(box, 1, 1);
    grid->addWidget(Reasons.back(), 2, 1);
    grid->setColumnStretch(1, 1);
    statements_->addWidget(row);
    statements_->addStretch(1);
    // The tab order as read: each statement's choices, then the count.
    QWidget* last = Figure;
    for (TRadioGroup* choices : Choices)
        for (std::size_t k = 0; k < std::size(kVerdicts); ++k) {
            // Each call places one button directly after the previous one, so the chain has to be
            // built from the figure onwards in reading order.
            QWidget::setTabOrder(last, choices->Item(static_cast<int>(k)));
            last = choices->Item(static_cast<int>(k));
        }
    QWidget::setTabOrder(last, EditCount);
    QWidget::setTabOrder(EditCount, ButtonMark);
}

// The first call needs `fresh`, since the rows do not exist before it. Later calls without it
// update the existing widgets in place, which keeps the focus and the scroll position.
void TReadingPage::Show(const TReadingRound& round, bool fresh)
{
    NumberRow->Show(round.Number(), round.Caption());
    if (fresh) {
        LayOutStatements(round);
        EditCount->clear();
    }
    // Comes after the relayout, because FocusedQuestion looks through the current Choices; the
    // focused question decides what the figure highlights.
    Figure->Show(StripOnScreen(ReadingStripShown(round, FocusedQuestion())), round.Description());
    for (std::size_t i = 0; i < Choices.size(); ++i) {
        const std::optional<TVerdict> chosen = round.Chosen(static_cast<int>(i));
        // An unanswered statement gets -1, which clears a choice left from before.
        Choices[i]->SetItemIndex(chosen ? IndexOfVerdict(*chosen) : -1);
    }
    LabelCount->setText(Q(round.CountQuestion()));
    countUnit_->setText(Q(round.CountUnit()));
    EditCount->setAccessibleName(LabelCount->text());
    // Writing the same text again would move the cursor to the end, which would disturb a student
    // typing in the middle of the number.
    if (EditCount->text() != Q(round.TypedCount())) EditCount->setText(Q(round.TypedCount()));
    const std::vector<TQuestionShown> shown = ReadingShown(round);
    for (std::size_t i = 0; i < Marks.size() && i < shown.size(); ++i) ShowQuestion(Marks[i], Reasons[i], shown[i]);
    LabelScore->setText(Q(round.ScoreText()));
}

// Looks for the focus inside each radio group, since the focus is on a button and not on the
// group. With four statements the results are 0 to 3, 4 for the count box, and -1 when the focus
// is elsewhere, as on the figure or a button.
int TReadingPage::FocusedQuestion() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) return -1;
    for (std::size_t i = 0; i < Choices.size(); ++i)
        if (Choices[i]->isAncestorOf(focus)) return static_cast<int>(i);
    if (focus == EditCount) return static_cast<int>(Choices.size());
    return -1;
}
