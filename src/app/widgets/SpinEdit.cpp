#include "app/widgets/SpinEdit.h"

#include "data/TypedNumber.h"

#include <QFocusEvent>
#include <QLineEdit>

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent)
{
    // The typed text stays as typed until the value is set.
    setKeyboardTracking(false);
}

int TSpinEdit::Value() const { return IntegerOfTyped(Text().toStdString(), minimum()); }

void TSpinEdit::SetValue(int value)
{
    setValue(value);
    lineEdit()->setText(textFromValue(QSpinBox::value()));
}

QString TSpinEdit::Text() const { return lineEdit()->text(); }

void TSpinEdit::SetText(const QString& text) { lineEdit()->setText(text); }

QValidator::State TSpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

int TSpinEdit::valueFromText(const QString& text) const { return IntegerOfTyped(text.toStdString(), minimum()); }

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    // A click on the panel's button takes the focus before the button reads
    // the value; the text must still be the one typed, as it is for Enter.
    const QString typed = lineEdit()->text();
    QSpinBox::focusOutEvent(event);
    if (lineEdit()->text() != typed) lineEdit()->setText(typed);
}
