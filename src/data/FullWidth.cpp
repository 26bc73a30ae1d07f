#include "data/FullWidth.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

struct TFoldedForm {
    char32_t Code;        // Unicode code point
    std::uint16_t Cp932;  // its CP932 code (lead byte, trail byte)
    char Ascii;
};

// One table for both encodings. The digits ０..９ are consecutive in both
// and are handled apart.
constexpr TFoldedForm kForms[] = {
    {U'＋', 0x817B, '+'}, {U'－', 0x817C, '-'}, {U'\u2212', 0x817C, '-'}, {U'．', 0x8144, '.'},
    {U'，', 0x8143, ','}, {U'ｅ', 0x8285, 'e'}, {U'Ｅ', 0x8264, 'E'},     {U'\u3000', 0x8140, ' '},
};
constexpr std::uint16_t kCp932Zero = 0x824F;
constexpr char32_t kFullWidthZero = U'０';

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsCp932Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The ASCII character for a CP932 code, or 0 when it is not folded.
char AsciiOfCp932(std::uint16_t code)
{
    if (code >= kCp932Zero && code < kCp932Zero + 10) return static_cast<char>('0' + (code - kCp932Zero));
    for (const auto& f : kForms)
        if (f.Cp932 == code) return f.Ascii;
    return 0;
}

char AsciiOfCode(char32_t code)
{
    if (code >= kFullWidthZero && code < kFullWidthZero + 10) return static_cast<char>('0' + (code - kFullWidthZero));
    for (const auto& f : kForms)
        if (f.Code == code) return f.Ascii;
    return 0;
}

}  // namespace

bool HasNonAscii(std::string_view text)
{
    // All bytes ORed together, eight at a time: a memo line is short, and
    // this runs for every line read.
    const char* p = text.data();
    const std::size_t size = text.size();
    std::uint64_t bits = 0;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        bits |= word;
    }
    for (; i < size; ++i) bits |= static_cast<unsigned char>(p[i]);
    return (bits & 0x8080808080808080u) != 0;
}

bool FoldFullWidth(std::string& cp932)
{
    if (!HasNonAscii(cp932)) return false;
    std::string out;
    out.reserve(cp932.size());
    bool changed = false;
    for (std::size_t i = 0; i < cp932.size(); ++i) {
        const auto c = static_cast<unsigned char>(cp932[i]);
        if (IsCp932Lead(c) && i + 1 < cp932.size()) {
            const auto code = static_cast<std::uint16_t>(c << 8 | static_cast<unsigned char>(cp932[i + 1]));
            if (const char a = AsciiOfCp932(code)) {
                out += a;
                changed = true;
            } else {
                out.append(cp932, i, 2);
            }
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (changed) cp932 = std::move(out);
    return changed;
}

std::string FoldFullWidthUtf8(std::string_view utf8)
{
    if (!HasNonAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Every folded form is three bytes long in UTF-8 (U+2212, U+3000, U+FFxx).
        if ((c & 0xF0) == 0xE0 && i + 2 < utf8.size() && IsContinuation(utf8[i + 1]) && IsContinuation(utf8[i + 2])) {
            const char32_t code =
                (char32_t(c & 0x0F) << 12) | (char32_t(utf8[i + 1] & 0x3F) << 6) | char32_t(utf8[i + 2] & 0x3F);
            if (const char a = AsciiOfCode(code)) {
                out += a;
                i += 3;
                continue;
            }
        }
        out += utf8[i];
        ++i;
    }
    return out;
}
