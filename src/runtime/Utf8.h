#pragma once
// Reading and writing UTF-8, the encoding of the program's text.
#include <cstddef>
#include <string>
#include <string_view>

// Every byte below 0x80: the same characters in ASCII, UTF-8 and CP932.
bool IsAscii(std::string_view bytes);

// The character that starts at `at`, strictly: no overlong form, no
// surrogate, nothing above U+10FFFF, no sequence cut short. Length 0 when
// no character starts there.
struct TUtf8Char {
    char32_t Code = 0;
    std::size_t Length = 0;
};
TUtf8Char ReadUtf8(std::string_view text, std::size_t at);

bool IsValidUtf8(std::string_view bytes);

// Appends the UTF-8 form of a code point (no surrogate, at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t code);

// The width of a text in full-width characters: one for a Japanese
// character, a half for ASCII, as the proportional Gothic sets them at most.
double TextEms(std::string_view utf8);
