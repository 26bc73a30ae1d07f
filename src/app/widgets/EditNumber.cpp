/*
 * Hands the edit's text, as UTF-8, to NumberOfTyped.
 */
#include "app/widgets/EditNumber.h"

#include "data/TypedNumber.h"

#include <QLineEdit>

double NumberOfEdit(const QLineEdit& edit) { return NumberOfTyped(edit.text().toStdString()); }
