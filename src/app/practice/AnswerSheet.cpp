/*
 * Builds one grid line per answer and fills it from the marking and the right answers. The four
 * arrays share the index from IndexOf, which is also the grid row, so a name, its box, its mark
 * and its answer stay together. ShowLevel changes visibility alone, while Typed, ShowMarks and
 * ShowAnswers go through every line, hidden ones included.
 */
#include "app/practice/AnswerSheet.h"

#include "practice/PracticeTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TAnswerSheet::TAnswerSheet(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    for (const TAnswerItem item : kAnswerItems) {
        const std::size_t i = IndexOf(item);
        const int row = static_cast<int>(i);
        auto* name = new QLabel(QString::fromUtf8(AnswerLabel(item)), this);
        Names[i] = name;
        Edits[i] = new QLineEdit(this);
        // The boxes' own names, for tests and screen readers' users who script.
        Edits[i]->setObjectName(QStringLiteral("Edit") + QString::fromUtf8(AnswerId(item)));
        // The label beside the box is a separate widget, so the box carries the same name for
        // screen readers.
        Edits[i]->setAccessibleName(name->text());
        if (item == TAnswerItem::Outliers)
            Edits[i]->setPlaceholderText(QString::fromStdString(PracticeText("OutliersHint")));
        name->setBuddy(Edits[i]);
        Marks[i] = new QLabel(this);
        Marks[i]->setMinimumWidth(24);
        Marks[i]->setAlignment(Qt::AlignCenter);
        Answers[i] = new QLabel(this);
        Answers[i]->setMinimumWidth(90);
        grid->addWidget(name, row, 0);
        grid->addWidget(Edits[i], row, 1);
        grid->addWidget(Marks[i], row, 2);
        grid->addWidget(Answers[i], row, 3);
    }
}

void TAnswerSheet::ShowLevel(TPracticeLevel level)
{
    for (const TAnswerItem item : kAnswerItems) {
        const std::size_t i = IndexOf(item);
        const bool asked = LevelAsks(level, item);
        // All four parts are hidden together, so that no mark or answer is left standing without
        // its name.
        for (QWidget* part : std::initializer_list<QWidget*>{Names[i], Edits[i], Marks[i], Answers[i]})
            part->setVisible(asked);
    }
}

TTypedAnswers TAnswerSheet::Typed() const
{
    TTypedAnswers typed;
    // Text kept in a hidden box is returned too; this does not look at the level.
    for (std::size_t i = 0; i < kAnswerCount; ++i) typed[i] = Edits[i]->text().toStdString();
    return typed;
}

void TAnswerSheet::ShowMarks(const TMarking& marking)
{
    for (std::size_t i = 0; i < kAnswerCount; ++i) {
        const TMark mark = marking.Marks[i].Mark;
        Marks[i]->setText(QString::fromStdString(MarkText(mark)));
        // Set anew with each mark, so a colour from an earlier marking does not stay. Marks other
        // than the two named here get the green.
        Marks[i]->setStyleSheet(mark == TMark::Wrong                 ? QStringLiteral("color: #c00000;")
                                : mark == TMark::RightFromOwnAnswers ? QStringLiteral("color: #9a5b00;")
                                                                     : QStringLiteral("color: #006000;"));
        // The reason of a △ beside its mark, and in the working box.
        const QString reason = QString::fromStdString(marking.Marks[i].Reason);
        // An empty reason also takes away the tip of an earlier marking.
        Marks[i]->setToolTip(reason);
        Marks[i]->setAccessibleDescription(reason);
    }
}

void TAnswerSheet::ShowAnswers(const std::array<std::string, kAnswerCount>& answers)
{
    for (std::size_t i = 0; i < kAnswerCount; ++i) Answers[i]->setText(QString::fromStdString(answers[i]));
}

void TAnswerSheet::Clear()
{
    for (QLineEdit* edit : Edits) edit->clear();
    ClearMarks();
}

void TAnswerSheet::ClearMarks()
{
    // The colour may stay on the emptied labels, since ShowMarks sets it again before it can be
    // seen.
    for (std::size_t i = 0; i < kAnswerCount; ++i) {
        Marks[i]->clear();
        Marks[i]->setToolTip(QString());
        Marks[i]->setAccessibleDescription(QString());
        Answers[i]->clear();
    }
}
