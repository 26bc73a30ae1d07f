/*
 * Works on the name alone: with "txt", a missing "data" becomes "data.txt", while "data.csv"
 * stays.
 */
#include "app/dialogs/TypedFileName.h"

#include <QFileInfo>

QString OpenedFileName(const QString& typed, const QString& defaultSuffix, bool existsAsTyped)
{
    if (existsAsTyped || defaultSuffix.isEmpty() || !QFileInfo(typed).suffix().isEmpty()) return typed;
    return typed + u'.' + defaultSuffix;
}
