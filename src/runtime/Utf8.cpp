/*
 * Decodes, checks, encodes and measures UTF-8. ReadUtf8 holds the decoding rules, and IsValidUtf8
 * and TextEms step through a text by the length it returns. A length of 0 makes the first give up,
 * while the second counts one byte and goes on. AppendUtf8 goes the other way, from code point to
 * bytes.
 */
#include "runtime/Utf8.h"

#include <algorithm>

bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// `at` must be below text.size(), since the first byte is read before any length test.
TUtf8Char ReadUtf8(std::string_view text, std::size_t at)
{
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) return {c, 1};
    std::size_t length = 0;
    // The second byte's range rules out overlong forms, surrogates and code
    // points above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t code = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        code = c & 0x0F;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        code = c & 0x07;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    // Tested before the loop, so that text[at + k] stays inside the text.
    if (text.size() - at < length) return {};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return {};
        // Each continuation byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = ReadUtf8(bytes, i).Length;
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// The code is not checked: a surrogate would come out as three bytes that ReadUtf8 rejects.
void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

double TextEms(std::string_view utf8)
{
    double ems = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const TUtf8Char c = ReadUtf8(utf8, at);
        // A byte that starts no character moves on by one and counts as a half; a step of 0 would
        // never end the loop.
        const std::size_t length = c.Length == 0 ? 1 : c.Length;
        // The width follows the byte length alone, so "Aあ" gives 1.5 and a two-byte letter counts
        // as full.
        ems += length == 1 ? 0.5 : 1.0;
        at += length;
    }
    return ems;
}
