#pragma once
// Walking a UTF-8 text one character (code point) at a time. Labels come
// from the program's own conversions, so the text is well formed; a
// sequence cut short at the end is taken as far as it goes.
#include <algorithm>
#include <cstddef>
#include <string_view>

// Bytes of the character that starts with `lead`.
inline std::size_t Utf8CharBytes(unsigned char lead)
{
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The character at byte `i`; `i` moves past it.
inline char32_t NextUtf8Char(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = std::min(Utf8CharBytes(lead), text.size() - i);
    char32_t code = n == 1 ? lead : n == 2 ? (lead & 0x1F) : n == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (std::size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += n;
    return code;
}
