/*
 * Turns the bytes of a text file into UTF-8 with LF breaks and back into bytes. DecodeText chooses
 * an encoding, converts to a raw text that still has the file's own line breaks, reads the break
 * style from it and only then reduces the breaks to LF. EncodeText runs the other way: for CP932
 * it carries the own codes over to the LF text and sets the breaks in the finished bytes, while
 * for UTF-8 and UTF-16 it sets them before encoding. The damage flag is passed by reference
 * through the decoding helpers, which raise it but never clear it.
 */
#include "io/TextCodec.h"

#include "runtime/Cp932.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Text that may hold bytes of no UTF-8 character as valid UTF-8: each byte
// at which no character starts becomes U+FFFD of its own.
std::string Utf8WithReplacements(std::string_view bytes, bool& replaced)
{
    if (IsValidUtf8(bytes)) return std::string(bytes);
    // Raised only, so that damage DecodeText has already noted, such as a second byte order mark,
    // is not lost.
    replaced = true;
    std::string text;
    // A replaced byte grows from one byte to three, so this is enough while at most a quarter of
    // the bytes are replaced.
    text.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = ReadUtf8(bytes, i).Length;
        if (length == 0) {
            AppendUtf8(text, kReplacement);
            ++i;
        } else {
            text.append(bytes, i, length);
            i += length;
        }
    }
    return text;
}

std::string Utf16ToText(std::string_view bytes, bool bigEndian, bool& damaged)
{
    // Rounds down: an odd last byte is no unit and is dealt with after the loop.
    const std::size_t units = bytes.size() / 2;
    std::string text;
    text.reserve(units + units / 2 + 3);
    auto unitAt = [&](std::size_t k) {
        // Unsigned, since a sign-extended byte of 0x80 or more would overwrite the other half of
        // the unit.
        const auto a = static_cast<unsigned char>(bytes[2 * k]);
        const auto b = static_cast<unsigned char>(bytes[2 * k + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    for (std::size_t k = 0; k < units; ++k) {
        const char32_t u = unitAt(k);
        if (IsHighSurrogate(u) && k + 1 < units && IsLowSurrogate(unitAt(k + 1))) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The ++k takes the low
            // surrogate, and the loop's own step then moves past it.
            AppendUtf8(text, 0x10000 + ((u - 0xD800) << 10) + (unitAt(++k) - 0xDC00));
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            // UTF-8 cannot hold a lone surrogate, nor could the memo.
            AppendUtf8(text, kReplacement);
            damaged = true;
        } else {
            AppendUtf8(text, u);
        }
    }
    if (bytes.size() % 2 != 0) {
        AppendUtf8(text, kReplacement);
        damaged = true;
    }
    return text;
}

void AppendUtf16Unit(std::string& bytes, char32_t unit, bool bigEndian)
{
    // The unit must be below 0x10000; TextToUtf16 splits larger codes before they come here.
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
}

std::string TextToUtf16(std::string_view text, bool bigEndian)
{
    std::string bytes;
    // An upper bound: one byte of UTF-8 yields at most two of UTF-16, and longer characters yield
    // no more than twice their own length.
    bytes.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        const TUtf8Char c = ReadUtf8(text, i);
        // A byte that starts no character has length 0; stepping by 1 keeps the loop moving and
        // gives each such byte its own U+FFFD.
        i += c.Length ? c.Length : 1;
        const char32_t code = c.Length ? c.Code : kReplacement;
        if (code < 0x10000) {
            AppendUtf16Unit(bytes, code, bigEndian);
        } else {
            // The reverse of the sum in Utf16ToText: U+1F600 less 0x10000 is 0xF600, whose upper
            // bits 0x3D give D83D and whose lower ten bits 0x200 give DE00.
            AppendUtf16Unit(bytes, 0xD800 + ((code - 0x10000) >> 10), bigEndian);
            AppendUtf16Unit(bytes, 0xDC00 + ((code - 0x10000) & 0x3FF), bigEndian);
        }
    }
    return bytes;
}

std::string Cp932ToText(std::string_view bytes, bool& damaged, TOwnCodes& own)
{
    if (IsAscii(bytes)) return std::string(bytes);
    std::size_t replaced = 0;
    std::string text = Cp932ToUtf8(bytes, &replaced, own);
    // Encoding the text again, own codes included, also catches bytes that were read without a
    // replacement but would be written differently.
    damaged = damaged || replaced > 0 || Utf8ToCp932(text, own) != bytes;
    return text;
}

// The own codes at their bytes in LfLineBreaks(text): each CR LF before one is a byte less.
void MoveToLfText(std::string_view text, TOwnCodes& own)
{
    // The count and the search position run on from one code to the next, so the codes must be in
    // ascending order of At. In "a\r\nb\r\nX" the X at byte 6 has two pairs before it and moves to
    // byte 4. A lone CR shifts nothing, as it stays one byte.
    std::size_t pairs = 0;
    std::size_t from = 0;
    for (TOwnCode& code : own) {
        for (std::size_t cr = text.find("\r\n", from); cr != std::string_view::npos && cr < code.At;
             cr = text.find("\r\n", from)) {
            ++pairs;
            from = cr + 2;
        }
        code.At -= pairs;
    }
}

constexpr std::size_t kUnreadableAtLeast = 8;

bool IsTextControl(unsigned char c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x1A;
}

bool LooksLikeNoText(std::string_view text)
{
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes of a multibyte UTF-8 character are all 0x80 or more, so this bytewise test cannot
        // take part of one for a control character.
        if (u < 0x20 && !IsTextControl(u)) return true;
    }
    constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::size_t replaced = 0;
    for (std::size_t at = text.find(replacement); at != std::string_view::npos; at = text.find(replacement, at + 3))
        ++replaced;
    // A stray byte or two in a short file is damage, not a sign of no text.
    if (replaced < kUnreadableAtLeast) return false;
    // Counts every byte that is not a continuation byte (binary 10xxxxxx), which is one per
    // character in valid UTF-8.
    const auto characters = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    // With 8 replacements, a text of 32 characters is refused and one of 33 is accepted.
    return replaced * 4 >= characters;
}

TLineBreak FirstLineBreak(std::string_view text)
{
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos) return TLineBreak::CrLf;
    if (text[at] == '\n') return TLineBreak::Lf;
    // A CR as the very last byte counts as a lone CR; the bounds test keeps the look ahead inside
    // the text.
    return at + 1 < text.size() && text[at + 1] == '\n' ? TLineBreak::CrLf : TLineBreak::Cr;
}

std::string WithLineBreaks(std::string_view text, TLineBreak lineBreak)
{
    // Reduced to LF first, so that a CR LF already in the text is not written as CR CR LF.
    std::string lf = LfLineBreaks(text);
    if (lineBreak == TLineBreak::Lf) return lf;
    std::string out;
    out.reserve(lf.size() + lf.size() / 16);
    for (const char c : lf) {
        if (c != '\n')
            out += c;
        else
            out += lineBreak == TLineBreak::Cr ? "\r" : "\r\n";
    }
    return out;
}

std::string Cp932Unkept(std::string_view text)
{
    std::string unkept;
    std::unordered_set<char32_t> seen;
    for (std::size_t i = 0; i < text.size();) {
        const TUtf8Char c = ReadUtf8(text, i);
        if (c.Length == 0) {
            ++i;
            continue;
        }
        // The order matters: ASCII is passed over at once, and the insert lets each other
        // character be looked up and listed only the first time.
        if (c.Code >= 0x80 && seen.insert(c.Code).second && !Cp932Keeps(c.Code)) unkept.append(text, i, c.Length);
        i += c.Length;
    }
    return unkept;
}

// The LF text in CP932 with the format's line breaks: a CR or an LF byte is
// never part of a CP932 pair, so the breaks are set in the bytes.
TEncodedText TextToCp932(std::string_view lfText, TLineBreak lineBreak, TOwnCodes own)
{
    if (IsAscii(lfText)) return {WithLineBreaks(lfText, lineBreak), {}, {}};
    std::string bytes = own.empty() ? Utf8ToCp932(lfText) : Utf8ToCp932(lfText, own);
    // The codes are moved out last, after the conversion above has used them; their positions
    // refer to lfText, not to the bytes.
    return {WithLineBreaks(bytes, lineBreak), Cp932Unkept(lfText), std::move(own)};
}

}  // namespace

std::string LfLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t from = 0; from < text.size();) {
        // With no CR left, find returns npos, which min turns into the end of the text, so the
        // append takes all the rest.
        const std::size_t cr = std::min(text.find('\r', from), text.size());
        out.append(text, from, cr - from);
        if (cr == text.size()) break;
        // A CR LF pair is one line break; a CR on its own is one as well.
        out += '\n';
        // "a\r\n\rb" becomes "a\n\nb": the pair is skipped as a whole, the CR after it counts
        // separately.
        from = cr + 1 < text.size() && text[cr + 1] == '\n' ? cr + 2 : cr + 1;
    }
    return out;
}

TDecodedText DecodeText(std::string_view bytes)
{
    TDecodedText decoded;
    std::string raw;
    if (bytes.starts_with(kUtf8Bom)) {
        std::string_view body = bytes.substr(kUtf8Bom.size());
        // The CrLf given here and in the branches below is overwritten by FirstLineBreak once the
        // text is decoded.
        decoded.Format = {TEncoding::Utf8, true, TLineBreak::CrLf};
        // A second byte order mark is taken for part of the first and read as
        // none; since a save writes only one, the file would not come back.
        if (body.starts_with(kUtf8Bom)) {
            body.remove_prefix(kUtf8Bom.size());
            decoded.Damaged = true;
        }
        raw = Utf8WithReplacements(body, decoded.Damaged);
    } else if (bytes.starts_with(kUtf16LeBom) || bytes.starts_with(kUtf16BeBom)) {
        const bool bigEndian = bytes.starts_with(kUtf16BeBom);
        decoded.Format = {bigEndian ? TEncoding::Utf16Be : TEncoding::Utf16Le, true, TLineBreak::CrLf};
        // Both UTF-16 marks are two bytes long.
        raw = Utf16ToText(bytes.substr(2), bigEndian, decoded.Damaged);
    } else if (!IsAscii(bytes) && IsValidUtf8(bytes)) {
        decoded.Format = {TEncoding::Utf8, false, TLineBreak::CrLf};
        raw = std::string(bytes);
    } else {
        // Pure ASCII lands here too and comes back unchanged, with no own codes.
        raw = Cp932ToText(bytes, decoded.Damaged, decoded.OwnCodes);
        // Needs the raw text, as the CR LF pairs to be subtracted are gone after LfLineBreaks.
        MoveToLfText(raw, decoded.OwnCodes);
    }
    decoded.Format.LineBreak = FirstLineBreak(raw);
    decoded.Text = LfLineBreaks(raw);
    decoded.NoText = LooksLikeNoText(decoded.Text);
    return decoded;
}

TEncodedText EncodeText(std::string_view text, const TTextFormat& format)
{
    // With no codes in the file, CarryOwnCodes returns none, and CP932 text gets the default
    // codes.
    return EncodeText(text, format, TFileCodes{});
}

TEncodedText EncodeText(std::string_view text, const TTextFormat& format, const TFileCodes& file)
{
    if (format.Encoding == TEncoding::Cp932) {
        // CarryOwnCodes compares lines split at LF, and the positions it returns are bytes of this
        // very string, so the same one must be encoded.
        const std::string lf = LfLineBreaks(text);
        return TextToCp932(lf, format.LineBreak, CarryOwnCodes(file, lf));
    }
    // Set before encoding, because in UTF-16 a line break is made of two-byte units and can't be
    // put in bytewise afterwards.
    const std::string lines = WithLineBreaks(text, format.LineBreak);
    switch (format.Encoding) {
    case TEncoding::Cp932: break;
    case TEncoding::Utf8: {
        bool replaced = false;
        return {std::string(format.Bom ? kUtf8Bom : "") + Utf8WithReplacements(lines, replaced), {}, {}};
    }
    case TEncoding::Utf16Le:
    case TEncoding::Utf16Be: {
        const bool bigEndian = format.Encoding == TEncoding::Utf16Be;
        const std::string_view bom = format.Bom ? (bigEndian ? kUtf16BeBom : kUtf16LeBom) : "";
        return {std::string(bom) + TextToUtf16(lines, bigEndian), {}, {}};
    }
    }
    return {};
}

std::string EncodingName(const TTextFormat& format)
{
    std::string name;
    switch (format.Encoding) {
    case TEncoding::Cp932: name = "CP932"; break;
    case TEncoding::Utf8: name = "UTF-8"; break;
    case TEncoding::Utf16Le: name = "UTF-16 LE"; break;
    case TEncoding::Utf16Be: name = "UTF-16 BE"; break;
    }
    if (format.Bom) name += " BOM付き";
    return name;
}

std::string FormatName(const TTextFormat& format)
{
    std::string name = EncodingName(format);
    switch (format.LineBreak) {
    case TLineBreak::CrLf: name += " / CR LF"; break;
    case TLineBreak::Lf: name += " / LF"; break;
    case TLineBreak::Cr: name += " / CR"; break;
    }
    return name;
}

std::vector<std::string> AllFormatNames()
{
    std::vector<std::string> names;
    // 4 encodings, 2 mark settings and 3 line breaks give 24 names, including formats DecodeText
    // never yields, such as CP932 with a mark.
    for (const TEncoding encoding : {TEncoding::Cp932, TEncoding::Utf8, TEncoding::Utf16Le, TEncoding::Utf16Be})
        for (const bool bom : {false, true})
            for (const TLineBreak lineBreak : {TLineBreak::CrLf, TLineBreak::Lf, TLineBreak::Cr})
                names.push_back(FormatName({encoding, bom, lineBreak}));
    return names;
}
