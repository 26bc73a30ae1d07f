#pragma once
// The edge between the widgets' QString and the program's CP932 byte strings.
#include <QString>

#include <string>
#include <string_view>

std::string ToCp932(const QString& text);
QString FromCp932(std::string_view bytes);
