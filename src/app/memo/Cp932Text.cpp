#include "app/memo/Cp932Text.h"

#include "runtime/Cp932.h"

#include <algorithm>

namespace {

// Bytes below 0x80 are the same characters in CP932 and in Unicode, and
// nearly every text the grid and the memo exchange is made of them only.
bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string ToCp932(const QString& text)
{
    const std::string utf8 = text.toStdString();
    return IsAscii(utf8) ? utf8 : Utf8ToCp932(utf8);
}

QString FromCp932(std::string_view bytes)
{
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromStdString(Cp932ToUtf8(bytes));
}
