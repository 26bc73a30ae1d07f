#pragma once
// Code page 932 (Shift-JIS, the Windows mapping: 0x8160 is U+FF5E) at the
// edge between the program's byte strings and UTF-8 text. The conversion is
// glibc's iconv "CP932", taken into tables at build time (Cp932Tables.h), so
// that it is the same in every build.
#include <string>
#include <string_view>
#include <vector>

#include <cstddef>
#include <cstdint>

// CP932 gives some characters two or three codes (NEC's and IBM's rows: 髙
// is EE E0 and FB FC, ≒ 87 90 and 81 E0); Utf8ToCp932 writes the one Windows
// writes. A character a file wrote with another code keeps it here: the
// byte at which it starts in the UTF-8 text, and its code (a single byte as
// its value, a pair as lead * 256 + trail). Kept in the order of the text.
struct TOwnCode {
    std::size_t At;
    std::uint16_t Code;
    friend bool operator==(const TOwnCode&, const TOwnCode&) = default;
};
using TOwnCodes = std::vector<TOwnCode>;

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
// The same as Utf8ToCp932(utf8), except that each character at an At of
// `own` is written with its code there.
std::string Utf8ToCp932(std::string_view utf8, const TOwnCodes& own, std::size_t* replaced = nullptr);
// CP932 bytes to UTF-8; a byte sequence that is no CP932 character becomes
// U+FFFD: a lead byte with a trail byte both, else the one byte. When
// `replaced` is given, it receives how many sequences did.
std::string Cp932ToUtf8(std::string_view bytes, std::size_t* replaced = nullptr);
// The same, and `own` receives each character whose code is not the one
// Utf8ToCp932 writes for it, so that Utf8ToCp932(text, own) gives the bytes
// back wherever they were characters.
std::string Cp932ToUtf8(std::string_view bytes, std::size_t* replaced, TOwnCodes& own);

// The character has a CP932 code that reads back as the same character
// (U+00A5, say, is written as the code of "\" and is not kept).
bool Cp932Keeps(char32_t code);
