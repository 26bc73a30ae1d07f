#pragma once
// What a worksheet holds, as the teacher ticks it: the computing problems
// (計算) and the questions to read, match and compare, any of them together.
#include "practice/QuestionSheet.h"

#include <QWidget>

#include <vector>

class QCheckBox;

class TSheetTypesChoice : public QWidget {
    Q_OBJECT
public:
    explicit TSheetTypesChoice(QWidget* parent);

    bool Computing() const;
    std::vector<TSheetQuestion> Questions() const;
    // Whether anything is ticked.
    bool Any() const;

    QCheckBox* CheckComputing;
    std::vector<QCheckBox*> CheckQuestions;  // in the order of kSheetQuestions

signals:
    void Changed();
};
