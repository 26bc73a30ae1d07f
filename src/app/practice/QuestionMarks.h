#pragma once
// The parts the question pages share: a button with its caption from the
// practice's texts, the mark beside a question (○ green, × red) and the
// note under it, shown from what present/ReadingShown decided.
#include <QString>

class QLabel;
class QPushButton;
class QWidget;
struct TQuestionShown;

QPushButton* QuestionButton(const char* text, const char* name, QWidget* parent);
QLabel* MarkLabel(QWidget* parent);
QLabel* NoteLabel(QWidget* parent);
void ShowQuestion(QLabel* mark, QLabel* note, const TQuestionShown& shown);
