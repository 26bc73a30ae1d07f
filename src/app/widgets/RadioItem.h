#pragma once
// An item of a radio group. A class of its own, so that screen readers meet
// it through the program's accessible interface (a radio button even while
// its automatic exclusivity is off), not through Qt's for QRadioButton.
#include <QRadioButton>

class TRadioItem : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
};
