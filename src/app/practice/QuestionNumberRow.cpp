/*
 * Turns typing in the number box and pressing the next button into one signal, NumberChosen.
 * Neither path changes the caption: the owner is expected to answer the signal by calling Show,
 * which writes number and caption together.
 */
#include "app/practice/QuestionNumberRow.h"

#include "app/widgets/Fonts.h"
#include "practice/PracticeTexts.h"
#include "practice/ProblemGenerator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

TQuestionNumberRow::TQuestionNumberRow(QWidget* parent, const QString& page) : QWidget(parent)
{
    SpinNumber = new QSpinBox(this);
    SpinNumber->setObjectName(QStringLiteral("Spin%1Number").arg(page));
    SpinNumber->setRange(kFirstProblemNumber, kLastProblemNumber);
    // A number typed digit by digit is one choice, taken when it is entered.
    SpinNumber->setKeyboardTracking(false);
    ButtonNext = new QPushButton(QString::fromStdString(PracticeText("ButtonNext")), this);
    ButtonNext->setObjectName(QStringLiteral("Button%1Next").arg(page));
    auto* caption = new QLabel(QString::fromStdString(PracticeText("LabelNumber")), this);
    caption->setBuddy(SpinNumber);
    LabelCaption = new QLabel(this);
    LabelCaption->setObjectName(QStringLiteral("Label%1Caption").arg(page));
    LabelCaption->setFont(BoldFont());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption);
    row->addWidget(SpinNumber);
    row->addWidget(ButtonNext);
    row->addSpacing(16);
    row->addWidget(LabelCaption, 1);
    connect(SpinNumber, &QSpinBox::valueChanged, this, &TQuestionNumberRow::NumberChosen);
    // The remainder wraps the last number round to the first: 4821 gives 4822, while 9999 gives 0
    // + 1 = 1. The box is not changed here; only the signal goes out.
    connect(ButtonNext, &QPushButton::clicked, this,
            [this] { emit NumberChosen(SpinNumber->value() % kLastProblemNumber + kFirstProblemNumber); });
}

void TQuestionNumberRow::Show(int number, const std::string& caption)
{
    // Without the blocker setValue would emit valueChanged, and the number just shown would come
    // back as a new choice.
    const QSignalBlocker block(SpinNumber);
    SpinNumber->setValue(number);
    LabelCaption->setText(QString::fromStdString(caption));
}
