/*
 * Builds and fills the small parts a question page repeats: captioned buttons, a bold mark label
 * and a hidden note. A page makes a mark and a note once, then passes both to ShowQuestion at each
 * refresh.
 */
#include "app/practice/QuestionMarks.h"

#include "app/widgets/Fonts.h"
#include "practice/PracticeTexts.h"
#include "present/ReadingShown.h"

#include <QLabel>
#include <QPushButton>

QPushButton* QuestionButton(const char* text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromStdString(PracticeText(text)), parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

QLabel* MarkLabel(QWidget* parent)
{
    auto* mark = new QLabel(parent);
    mark->setFont(BoldFont());
    mark->setMinimumWidth(24);
    mark->setAlignment(Qt::AlignCenter);
    return mark;
}

QLabel* NoteLabel(QWidget* parent)
{
    auto* note = new QLabel(parent);
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Has to follow the interaction flags, because allowing keyboard selection gives a QLabel a
    // focus policy of its own.
    note->setFocusPolicy(Qt::NoFocus);
    note->hide();
    return note;
}

void ShowQuestion(QLabel* mark, QLabel* note, const TQuestionShown& shown)
{
    mark->setText(QString::fromStdString(shown.Mark));
    mark->setStyleSheet(shown.Wrong ? QStringLiteral("color: #c00000;") : QStringLiteral("color: #006000;"));
    mark->setAccessibleName(mark->text());
    note->setText(QString::fromStdString(shown.Note));
    // An empty note is hidden, so it takes no room in the layout.
    note->setVisible(!shown.Note.empty());
}
