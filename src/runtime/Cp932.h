#pragma once
// Code page 932 (Shift-JIS, the Windows mapping: 0x8160 is U+FF5E) at the
// edge between the program's byte strings and UTF-8 text.
#include <string>
#include <string_view>

#include <cstddef>

// UTF-8 to CP932 bytes; a character without a CP932 code becomes "?". When
// `replaced` is given, it receives how many characters became "?".
std::string Utf8ToCp932(std::string_view utf8, std::size_t* replaced = nullptr);
// CP932 bytes to UTF-8; a byte sequence that is no CP932 character becomes
// U+FFFD. When `replaced` is given, it receives how many sequences did.
std::string Cp932ToUtf8(std::string_view bytes, std::size_t* replaced = nullptr);
