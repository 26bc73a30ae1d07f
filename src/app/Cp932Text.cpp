/*
 * Converts between QString and CP932 bytes, with UTF-8 as the middle step.
 */
#include "app/Cp932Text.h"

#include "runtime/Cp932.h"

std::string ToCp932(const QString& text)
{
    return Utf8ToCp932(text.toStdString());
}

QString FromCp932(std::string_view bytes)
{
    return QString::fromStdString(Cp932ToUtf8(bytes));
}
