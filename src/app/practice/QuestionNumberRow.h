#pragma once
// The row above a question page: 「問題番号」 with its box, 「次の問題」 (the
// next number, after 9999 the first), and what the problem is about. The
// page's round holds the number; this row only shows it and says what the
// student chose.
#include <QWidget>

#include <string>

class QLabel;
class QPushButton;
class QSpinBox;

class TQuestionNumberRow : public QWidget {
    Q_OBJECT
public:
    // `page`: the page's name in its controls' names ("Reading": SpinReadingNumber …).
    TQuestionNumberRow(QWidget* parent, const QString& page);

    // Shows the number and the caption without telling anyone.
    void Show(int number, const std::string& caption);

    QSpinBox* SpinNumber;
    QPushButton* ButtonNext;
    QLabel* LabelCaption;

signals:
    void NumberChosen(int number);
};
