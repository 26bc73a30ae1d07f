/*
 * Carries characters that CP932 lacks through a CP932 text and back. AppendStandIn, handed to
 * Utf8ToCp932, writes such a character as six bytes. ReadingToUtf8 finds these with StandInAt and
 * converts the stretches between them whole.
 */
#include "runtime/ReadingBytes.h"

#include "runtime/Cp932.h"
#include "runtime/Utf8.h"

namespace {

constexpr unsigned char kStandInMark = 0xFD;
constexpr unsigned char kDigitFirst = 0xA1;  // half-width katakana 0xA1..0xC0: 32 digits
constexpr int kDigits = 5;                   // 25 bits hold every code point
constexpr int kDigitBits = 5;

bool IsDigitByte(unsigned char c) { return c >= kDigitFirst && c < kDigitFirst + (1u << kDigitBits); }

void AppendStandIn(std::string& out, char32_t code)
{
    out += static_cast<char>(kStandInMark);
    // Highest digit first: U+00FC is 7 * 32 + 28, so the mark is followed by A1 A1 A1 A8 BD.
    for (int k = kDigits - 1; k >= 0; --k)
        out += static_cast<char>(kDigitFirst + ((code >> (k * kDigitBits)) & ((1u << kDigitBits) - 1)));
}

// The character a stand-in at `at` spells, or 0 when none starts there.
char32_t StandInAt(std::string_view bytes, std::size_t at)
{
    if (bytes.size() - at <= kDigits) return 0;
    char32_t code = 0;
    for (int k = 1; k <= kDigits; ++k) {
        const auto c = static_cast<unsigned char>(bytes[at + k]);
        if (!IsDigitByte(c)) return 0;
        code = (code << kDigitBits) | (c - kDigitFirst);
    }
    return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? 0 : code;
}

}  // namespace

std::string Utf8ToReading(std::string_view utf8) { return Utf8ToCp932(utf8, AppendStandIn); }

std::string ReadingToUtf8(std::string_view bytes)
{
    std::string out;
    std::size_t run = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) != kStandInMark) continue;
        const char32_t code = StandInAt(bytes, i);
        // A mark without five valid digits stays in the run and goes to Cp932ToUtf8 with it.
        if (code == 0) continue;
        out += Cp932ToUtf8(bytes.substr(run, i - run));
        AppendUtf8(out, code);
        i += kDigits;
        run = i + 1;
    }
    out += Cp932ToUtf8(bytes.substr(run));
    return out;
}
