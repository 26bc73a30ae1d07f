#include "app/memo/Cp932Text.h"

#include "runtime/Cp932.h"
#include "runtime/Utf8.h"

// Nearly every text the grid and the memo exchange is ASCII, the same
// characters in CP932 and in Unicode: those are copied as they are.

std::string ToCp932(const QString& text)
{
    const std::string utf8 = text.toStdString();
    return IsAscii(utf8) ? utf8 : Utf8ToCp932(utf8);
}

QString FromCp932(std::string_view bytes)
{
    if (IsAscii(bytes)) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromStdString(Cp932ToUtf8(bytes));
}
