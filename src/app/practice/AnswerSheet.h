#pragma once
// The answer sheet on screen: one line per answer with its name, the box the
// student types in, the mark ("○" right, "×" wrong, "△" right from the
// student's own answers, with its reason as the mark's tip, nothing when not
// tried) and, once asked for, the right answer.
#include "practice/Marking.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

class TAnswerSheet : public QWidget {
    Q_OBJECT
public:
    explicit TAnswerSheet(QWidget* parent);

    // What the student typed, by IndexOf.
    TTypedAnswers Typed() const;

    // Only the lines of the answers the level asks for; the others keep
    // what was typed in them, hidden.
    void ShowLevel(TPracticeLevel level);

    void ShowMarks(const TMarking& marking);
    void ShowAnswers(const std::array<std::string, kAnswerCount>& answers);
    // Empties the boxes, the marks and the answers, for another problem.
    void Clear();
    // Takes back the marks and the answers; the boxes keep what was typed.
    void ClearMarks();

    std::array<QLabel*, kAnswerCount> Names;
    std::array<QLineEdit*, kAnswerCount> Edits;
    std::array<QLabel*, kAnswerCount> Marks;
    std::array<QLabel*, kAnswerCount> Answers;
};
