#pragma once
// Code page 932 (Shift-JIS, the Windows mapping: 0x8160 is U+FF5E) at the
// edge between the program's byte strings and UTF-8 text. The conversion is
// glibc's iconv "CP932", taken into tables at build time (Cp932Tables.h), so
// that it is the same in every build.
#include <string>
#include <string_view>

#include <cstddef>

// UTF-8 to CP932 bytes; a character without a CP932 code becomes "?", and
// so does a byte sequence that is no UTF-8 character (as many bytes as its
// first byte announces). The tag characters U+E0000-U+E007F are left out.
// When `replaced` is given, it receives how many "?" were written for them.
std::string Utf8ToCp932(std::string_view utf8, std::size_t* replaced = nullptr);
// The same, except that a character without a CP932 code is written by
// `noCode` instead of as "?" (a byte sequence that is no UTF-8 character
// still becomes "?").
using TNoCodeWriter = void (*)(std::string& out, char32_t code);
std::string Utf8ToCp932(std::string_view utf8, TNoCodeWriter noCode);
// CP932 bytes to UTF-8; a byte sequence that is no CP932 character becomes
// U+FFFD: a lead byte with a trail byte both, else the one byte. When
// `replaced` is given, it receives how many sequences did.
std::string Cp932ToUtf8(std::string_view bytes, std::size_t* replaced = nullptr);

// The character has a CP932 code that reads back as the same character
// (U+00A5, say, is written as the code of "\" and is not kept).
bool Cp932Keeps(char32_t code);
