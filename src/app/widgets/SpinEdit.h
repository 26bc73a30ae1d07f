#pragma once
// A spin edit that takes any typed text: the arrows step within the limits,
// but Value() is the integer typed (IntegerOfTyped, full-width digits too),
// not held to the limits, or the minimum when the text is no integer. (QSpinBox alone refuses such texts, and
// rounds the text into its range when the focus leaves it.)
#include <QSpinBox>

class TSpinEdit : public QSpinBox {
public:
    explicit TSpinEdit(QWidget* parent);

    int Value() const;
    void SetValue(int value);
    QString Text() const;
    void SetText(const QString& text);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void focusOutEvent(QFocusEvent* event) override;
};
