#include "app/widgets/SpinEdit.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace {

// Leading blanks, an optional sign and decimal digits that fit 32 bits.
bool ParseInteger(const QString& text, int& value)
{
    QString digits = text;
    while (digits.startsWith(u' '))
        digits.remove(0, 1);
    if (digits.isEmpty() || digits.contains(u' '))
        return false;
    bool ok = false;
    value = digits.toInt(&ok, 10);
    return ok;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent)
{
    // The typed text stays as typed until the value is set.
    setKeyboardTracking(false);
}

int TSpinEdit::Value() const
{
    int value = 0;
    return ParseInteger(Text(), value) ? value : minimum();
}

void TSpinEdit::SetValue(int value)
{
    setValue(value);
    lineEdit()->setText(textFromValue(QSpinBox::value()));
}

QString TSpinEdit::Text() const
{
    return lineEdit()->text();
}

void TSpinEdit::SetText(const QString& text)
{
    lineEdit()->setText(text);
}

QValidator::State TSpinEdit::validate(QString&, int&) const
{
    return QValidator::Acceptable;
}

int TSpinEdit::valueFromText(const QString& text) const
{
    int value = 0;
    return ParseInteger(text, value) ? value : minimum();
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    // A click on the panel's button takes the focus before the button reads
    // the value; the text must still be the one typed, as it is for Enter.
    const QString typed = lineEdit()->text();
    QSpinBox::focusOutEvent(event);
    if (lineEdit()->text() != typed)
        lineEdit()->setText(typed);
}
