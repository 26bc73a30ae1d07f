/*
 * Converts between UTF-8 and CP932 by table lookup, one character at a time. Each direction has
 * one worker that the public overloads call with different options. Reading can record characters
 * whose code differs from the one writing would choose, and writing can take that record back to
 * restore the same bytes. CodeOf and CharOfCode are the two lookups, and Cp932Keeps runs a
 * character through both.
 */
#include "runtime/Cp932.h"

#include "runtime/Cp932Tables.h"
#include "runtime/Utf8.h"

#include <algorithm>

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

std::uint16_t CodeOf(char32_t c)
{
    // Two-step lookup: the high byte picks a page and the low byte the entry in it, so U+3042 is
    // entry 0x42 of the page for 0x30.
    if (c < 0x10000) return kCp932Pages[kCp932PageIndex[c >> 8]][c & 0xFF];
    for (std::size_t k = 0; k < kCp932NothingRangeCount; ++k) {
        if (c >= kCp932NothingRanges[k][0] && c <= kCp932NothingRanges[k][1]) return kCp932Nothing;
    }
    return kCp932NoCode;
}

char16_t CharOfPair(unsigned char lead, unsigned char trail)
{
    // One row of trail bytes per lead byte; both bytes must have passed IsCp932Lead and
    // IsCp932Trail, or the index is meaningless.
    return kCp932DoubleByte[Cp932LeadIndex(lead) * kCp932TrailCount + (trail - kCp932TrailFirst)];
}

// The character a code reads as; kCp932NoChar when it is none.
char16_t CharOfCode(std::uint16_t code)
{
    if (code < 0x100) return kCp932SingleByte[code];
    const auto lead = static_cast<unsigned char>(code >> 8);
    const auto trail = static_cast<unsigned char>(code & 0xFF);
    return IsCp932Lead(lead) && IsCp932Trail(trail) ? CharOfPair(lead, trail) : kCp932NoChar;
}

// How many bytes a sequence that is no UTF-8 character takes: as many as
// its first byte announces, as far as the text goes.
std::size_t AnnouncedLength(std::string_view text, std::size_t at)
{
    const auto c = static_cast<unsigned char>(text[at]);
    // A stray continuation byte counts as one, while 0xE3 announces three; the min keeps a
    // sequence cut off at the end inside the text.
    const std::size_t n = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(n, text.size() - at);
}

}  // namespace

namespace {

std::string Utf8ToCp932With(std::string_view utf8, std::size_t* replaced, TNoCodeWriter noCode,
                            const TOwnCodes* own = nullptr)
{
    std::size_t replacements = 0;
    // Only moves forward, so the own codes have to be sorted by At; entries that do not fall on
    // the start of a character are passed over.
    std::size_t nextOwn = 0;
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const TUtf8Char character = ReadUtf8(utf8, i);
        // A Length of 0 marks bytes that are no UTF-8 character; they get no code and end up as
        // "?" below.
        std::uint16_t code = character.Length ? CodeOf(character.Code) : kCp932NoCode;
        while (own && nextOwn < own->size() && (*own)[nextOwn].At < i) ++nextOwn;
        // A code of its own only for the character it was read as.
        if (own && nextOwn < own->size() && (*own)[nextOwn].At == i && character.Length &&
            CharOfCode((*own)[nextOwn].Code) == character.Code)
            code = (*own)[nextOwn].Code;
        // Needs a decoded character to pass on, so malformed bytes skip the writer.
        if (code == kCp932NoCode && noCode && character.Length) {
            noCode(out, character.Code);
            i += character.Length;
            continue;
        }
        if (code == kCp932NoCode) {
            out += '?';
            ++replacements;
            i += character.Length ? character.Length : AnnouncedLength(utf8, i);
            continue;
        }
        i += character.Length;
        // Left out of the output and not counted as replaced.
        if (code == kCp932Nothing) continue;
        // Codes below 0x100 are one byte; others write the lead byte first, so 0x8160 becomes 81
        // 60.
        if (code >= 0x100) out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
    }
    if (replaced) *replaced = replacements;
    return out;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8, std::size_t* replaced)
{
    return Utf8ToCp932With(utf8, replaced, nullptr);
}

std::string Utf8ToCp932(std::string_view utf8, TNoCodeWriter noCode) { return Utf8ToCp932With(utf8, nullptr, noCode); }

std::string Utf8ToCp932(std::string_view utf8, const TOwnCodes& own, std::size_t* replaced)
{
    return Utf8ToCp932With(utf8, replaced, nullptr, &own);
}

namespace {

std::string Cp932ToUtf8With(std::string_view bytes, std::size_t* replaced, TOwnCodes* own)
{
    std::size_t replacements = 0;
    std::string out;
    // A two-byte pair grows to at most three bytes of UTF-8, hence the extra half.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The shortcut applies only where the table maps the byte to itself.
        if (c < 0x80 && kCp932SingleByte[c] == c) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        char16_t character = kCp932SingleByte[c];
        std::size_t length = 1;
        // A byte that cannot follow a lead byte (a blank, say) is left to be
        // read on its own, so a stray lead byte does not swallow a delimiter.
        if (IsCp932Lead(c) && i + 1 < bytes.size() && IsCp932Trail(static_cast<unsigned char>(bytes[i + 1]))) {
            character = CharOfPair(c, static_cast<unsigned char>(bytes[i + 1]));
            length = 2;
        }
        if (character == kCp932NoChar) {
            out += kReplacementUtf8;
            ++replacements;
        } else {
            const auto code =
                static_cast<std::uint16_t>(length == 1 ? c : c * 256 + static_cast<unsigned char>(bytes[i + 1]));
            // Has to come before the append, while out.size() is still the byte at which this
            // character will start. For the pair 87 90 the code is 0x8790; if CodeOf gives 0x81E0
            // for that character, the pair is recorded.
            if (own && CodeOf(character) != code) own->push_back({out.size(), code});
            AppendUtf8(out, character);
        }
        i += length;
    }
    if (replaced) *replaced = replacements;
    return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes, std::size_t* replaced)
{
    return Cp932ToUtf8With(bytes, replaced, nullptr);
}

std::string Cp932ToUtf8(std::string_view bytes, std::size_t* replaced, TOwnCodes& own)
{
    return Cp932ToUtf8With(bytes, replaced, &own);
}

bool Cp932Keeps(char32_t code)
{
    const std::uint16_t bytes = CodeOf(code);
    // Characters that are dropped when written count as not kept.
    if (bytes == kCp932NoCode || bytes == kCp932Nothing) return false;
    return CharOfCode(bytes) == code;
}
