/*
 * Lets the student pick a problem by number, or by size and kind, and reports the choice as a
 * signal. The number decides: size and kind are derived from it for display, and changing either
 * looks for the next number that has both. The last kind stands for the main table's data, which
 * has no number. ShowNumber and ShowMemo update the boxes silently, so a signal goes out only for
 * the student's choice.
 */
#include "app/practice/ProblemChooser.h"

#include "app/widgets/Fonts.h"
#include "practice/PracticeTexts.h"
#include "practice/ProblemGenerator.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace {

QString Text(const char* name) { return QString::fromStdString(PracticeText(name)); }

// The caption of the practice's texts named `name`, for `buddy`.
QLabel* Caption(const char* name, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(Text(name), parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

TProblemChooser::TProblemChooser(QWidget* parent) : QWidget(parent)
{
    LabelTitle = new QLabel(this);
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    LabelTitle->setFont(BoldFont());

    SpinNumber = new QSpinBox(this);
    SpinNumber->setObjectName(QStringLiteral("SpinNumber"));
    SpinNumber->setRange(kFirstProblemNumber, kLastProblemNumber);
    // A number typed digit by digit is one choice, taken when it is entered.
    SpinNumber->setKeyboardTracking(false);
    SpinSize = new QSpinBox(this);
    SpinSize->setObjectName(QStringLiteral("SpinSize"));
    SpinSize->setRange(kLeastProblemSize, kGreatestProblemSize);
    SpinSize->setValue(kDefaultProblemSize);
    SpinSize->setKeyboardTracking(false);
    ComboKind = new QComboBox(this);
    ComboKind->setObjectName(QStringLiteral("ComboKind"));
    for (const TDataKind kind : kDataKinds) ComboKind->addItem(QString::fromUtf8(DataKindInfo(kind).Name));
    // Comes after the drawn kinds, so its index is kDataKinds.size(), which ShowMemo, KindChosen
    // and MoveOn rely on.
    ComboKind->addItem(Text("KindMemo"));
    ButtonNext = new QPushButton(Text("ButtonNext"), this);
    ButtonNext->setObjectName(QStringLiteral("ButtonNext"));
    ButtonMemo = new QPushButton(Text("ButtonMemo"), this);
    ButtonMemo->setObjectName(QStringLiteral("ButtonMemo"));
    ButtonMemo->setToolTip(Text("ButtonMemoTip"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(LabelTitle, 0, 0, 1, 4);
    grid->addWidget(Caption("LabelNumber", SpinNumber, this), 1, 0);
    grid->addWidget(SpinNumber, 1, 1);
    grid->addWidget(Caption("LabelSize", SpinSize, this), 1, 2);
    grid->addWidget(SpinSize, 1, 3);
    grid->addWidget(Caption("LabelKind", ComboKind, this), 2, 0);
    grid->addWidget(ComboKind, 2, 1);
    grid->addWidget(ButtonNext, 2, 2);
    grid->addWidget(ButtonMemo, 2, 3);

    // Connected last, so that setting ranges and first values above emits no choice.
    connect(SpinNumber, &QSpinBox::valueChanged, this, &TProblemChooser::NumberTyped);
    connect(SpinSize, &QSpinBox::valueChanged, this, &TProblemChooser::MoveOn);
    connect(ComboKind, &QComboBox::activated, this, &TProblemChooser::KindChosen);
    connect(ButtonNext, &QPushButton::clicked, this, &TProblemChooser::MoveOn);
    connect(ButtonMemo, &QPushButton::clicked, this, &TProblemChooser::MemoChosen);
}

void TProblemChooser::ShowNumber(int number)
{
    const TProblemShape shape = ProblemShapeOf(number);
    // Blocked because setting the values would otherwise call NumberTyped and MoveOn, and MoveOn
    // would go on to another number. The kind needs no blocker: activated is not emitted for
    // changes made by code.
    const QSignalBlocker blockNumber(SpinNumber);
    const QSignalBlocker blockSize(SpinSize);
    SpinNumber->setValue(number);
    // ShowMemo may have widened the range; a drawn problem returns to the normal one.
    SpinSize->setRange(kLeastProblemSize, kGreatestProblemSize);
    SpinSize->setValue(shape.Size);
    ComboKind->setCurrentIndex(static_cast<int>(shape.Kind));
}

void TProblemChooser::ShowMemo(int size)
{
    const QSignalBlocker blockSize(SpinSize);
    // Widened where needed, as setValue would clamp an n outside the drawn sizes and show a wrong
    // one. SpinNumber is left alone, so Number() still gives the last drawn problem.
    SpinSize->setRange(std::min(size, kLeastProblemSize), std::max(size, kGreatestProblemSize));
    SpinSize->setValue(size);
    ComboKind->setCurrentIndex(static_cast<int>(kDataKinds.size()));
}

int TProblemChooser::Number() const { return SpinNumber->value(); }

void TProblemChooser::ShowTitle(const QString& title) { LabelTitle->setText(title); }

void TProblemChooser::NumberTyped()
{
    ShowNumber(Number());
    emit NumberChosen(Number());
}

void TProblemChooser::KindChosen()
{
    if (ComboKind->currentIndex() == static_cast<int>(kDataKinds.size()))
        emit MemoChosen();
    else
        MoveOn();
}

// Moves to the next number of the size and kind shown, for the next button and for a change of
// either.
void TProblemChooser::MoveOn()
{
    // From the memo's data: test marks, of the nearest n a drawn problem has.
    const auto kind =
        std::min(static_cast<std::size_t>(ComboKind->currentIndex()), kDataKinds.size()) % kDataKinds.size();
    // With four kinds, index 2 stays 2, while the table's entry gives min(4, 4) % 4 = 0, the first
    // kind. The size is clamped because ShowMemo may have let in a greater or smaller one.
    const int size = std::clamp(SpinSize->value(), kLeastProblemSize, kGreatestProblemSize);
    const TProblemChoice choice{size, kDataKinds[kind]};
    ShowNumber(NextProblemNumber(Number(), choice));
    // ShowNumber blocks the box's own signal, so the choice is announced here, once.
    emit NumberChosen(Number());
}
