/*
 * Offers one box for computing problems and one for each entry of kSheetQuestions, and reports any
 * tick through Changed. The answers are read from the boxes at each call, so there is no second
 * copy to keep in step.
 */
#include "app/practice/SheetTypesChoice.h"

#include "practice/PracticeTexts.h"

#include <QCheckBox>
#include <QGridLayout>

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TSheetTypesChoice::TSheetTypesChoice(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SheetTypesChoice"));
    // Two to a row: the four names do not fit the practice column in one.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    CheckComputing = new QCheckBox(Q(PracticeText("CheckSheetComputing")), this);
    CheckComputing->setObjectName(QStringLiteral("CheckSheetComputing"));
    CheckComputing->setChecked(true);
    grid->addWidget(CheckComputing, 0, 0);
    int k = 0;
    for (const TSheetQuestion type : kSheetQuestions) {
        auto* check = new QCheckBox(Q(SheetQuestionName(type)), this);
        check->setObjectName(QStringLiteral("CheckSheetQuestion%1").arg(k));
        CheckQuestions.push_back(check);
        ++k;
        // k is already raised here, because the computing box holds cell 0: the first question
        // goes to row 0, column 1, the second to row 1, column 0.
        grid->addWidget(check, k / 2, k % 2);
    }
    grid->setColumnStretch(2, 1);
    // Runs after all boxes exist, so it finds each of them, and after the initial tick, which
    // therefore emits no Changed.
    for (QCheckBox* check : findChildren<QCheckBox*>())
        connect(check, &QCheckBox::toggled, this, &TSheetTypesChoice::Changed);
}

bool TSheetTypesChoice::Computing() const { return CheckComputing->isChecked(); }

std::vector<TSheetQuestion> TSheetTypesChoice::Questions() const
{
    std::vector<TSheetQuestion> types;
    // The boxes were added in the order of kSheetQuestions, so one index serves both.
    for (std::size_t k = 0; k < CheckQuestions.size(); ++k)
        if (CheckQuestions[k]->isChecked()) types.push_back(kSheetQuestions[k]);
    return types;
}

bool TSheetTypesChoice::Any() const { return Computing() || !Questions().empty(); }
