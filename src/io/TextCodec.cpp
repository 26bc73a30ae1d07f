#include "io/TextCodec.h"

#include "runtime/Cp932.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr char16_t kReplacement = 0xFFFD;

bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (n - i < length) return false;
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < 0x80 || next > 0xBF) return false;
        }
        i += length;
    }
    return true;
}

QString Utf16ToText(std::string_view bytes, bool bigEndian, bool& damaged)
{
    const std::size_t units = bytes.size() / 2;
    QString text;
    text.reserve(static_cast<qsizetype>(units + 1));
    auto unitAt = [&](std::size_t k) {
        const auto a = static_cast<unsigned char>(bytes[2 * k]);
        const auto b = static_cast<unsigned char>(bytes[2 * k + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    for (std::size_t k = 0; k < units; ++k) {
        const char16_t u = unitAt(k);
        if (QChar::isHighSurrogate(u) && k + 1 < units && QChar::isLowSurrogate(unitAt(k + 1))) {
            text.append(QChar(u));
            text.append(QChar(unitAt(++k)));
        } else if (QChar::isSurrogate(u)) {
            text.append(QChar(kReplacement));
            damaged = true;
        } else {
            text.append(QChar(u));
        }
    }
    if (bytes.size() % 2 != 0) {
        text.append(QChar(kReplacement));
        damaged = true;
    }
    return text;
}

std::string TextToUtf16(const QString& text, bool bigEndian)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()) * 2);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

QString Cp932ToText(std::string_view bytes, bool& damaged)
{
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    std::size_t replaced = 0;
    const std::string utf8 = Cp932ToUtf8(bytes, &replaced);
    // CP932 gives some characters two codes (the NEC and IBM rows); a file
    // that uses the one the encoder does not choose would not come back.
    damaged = damaged || replaced > 0 || Utf8ToCp932(utf8) != bytes;
    return QString::fromStdString(utf8);
}

TLineBreak FirstLineBreak(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n')
            return TLineBreak::Lf;
        if (text[i] == u'\r')
            return i + 1 < text.size() && text[i + 1] == u'\n' ? TLineBreak::CrLf : TLineBreak::Cr;
    }
    return TLineBreak::CrLf;
}

QString WithLineBreaks(const QString& text, TLineBreak lineBreak)
{
    const QString lf = LfLineBreaks(text);
    if (lineBreak == TLineBreak::Lf)
        return lf;
    QString out = lf;
    out.replace(u'\n', lineBreak == TLineBreak::Cr ? QStringLiteral("\r") : QStringLiteral("\r\n"));
    return out;
}

// A character CP932 holds only if it comes back from its code unchanged
// (U+00A5, say, would be written as the code of "\").
bool Cp932Keeps(const QString& character)
{
    const std::string utf8 = character.toStdString();
    std::size_t replaced = 0;
    const std::string code = Utf8ToCp932(utf8, &replaced);
    return replaced == 0 && Cp932ToUtf8(code) == utf8;
}

QString Cp932Unkept(const QString& text)
{
    QString unkept;
    std::unordered_set<char32_t> seen;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length;
        if (character[0].unicode() < 0x80)
            continue;
        const char32_t code = length == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
        if (seen.insert(code).second && !Cp932Keeps(character))
            unkept += character;
    }
    return unkept;
}

TEncodedText TextToCp932(const QString& text)
{
    if (IsAscii(text))
        return {text.toLatin1().toStdString(), QString()};
    const std::string utf8 = text.toStdString();
    std::size_t replaced = 0;
    std::string bytes = Utf8ToCp932(utf8, &replaced);
    if (replaced == 0 && Cp932ToUtf8(bytes) == utf8)
        return {std::move(bytes), QString()};
    return {std::move(bytes), Cp932Unkept(text)};
}

}  // namespace

QString LfLineBreaks(const QString& text)
{
    if (!text.contains(u'\r'))
        return text;
    // CR LF pairs first; a CR left over then stands alone.
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

TDecodedText DecodeText(std::string_view bytes)
{
    TDecodedText decoded;
    QString raw;
    if (bytes.starts_with(kUtf8Bom)) {
        const std::string_view body = bytes.substr(kUtf8Bom.size());
        decoded.Format = {TEncoding::Utf8, true, TLineBreak::CrLf};
        decoded.Damaged = !IsValidUtf8(body);
        raw = QString::fromUtf8(body.data(), static_cast<qsizetype>(body.size()));
    } else if (bytes.starts_with(kUtf16LeBom) || bytes.starts_with(kUtf16BeBom)) {
        const bool bigEndian = bytes.starts_with(kUtf16BeBom);
        decoded.Format = {bigEndian ? TEncoding::Utf16Be : TEncoding::Utf16Le, true, TLineBreak::CrLf};
        raw = Utf16ToText(bytes.substr(2), bigEndian, decoded.Damaged);
    } else if (!IsAscii(bytes) && IsValidUtf8(bytes)) {
        decoded.Format = {TEncoding::Utf8, false, TLineBreak::CrLf};
        raw = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    } else {
        raw = Cp932ToText(bytes, decoded.Damaged);
    }
    decoded.Format.LineBreak = FirstLineBreak(raw);
    decoded.Text = LfLineBreaks(raw);
    return decoded;
}

TEncodedText EncodeText(const QString& text, const TTextFormat& format)
{
    const QString lines = WithLineBreaks(text, format.LineBreak);
    switch (format.Encoding) {
    case TEncoding::Cp932:
        return TextToCp932(lines);
    case TEncoding::Utf8: {
        const QByteArray utf8 = lines.toUtf8();
        return {std::string(format.Bom ? kUtf8Bom : "") + utf8.toStdString(), QString()};
    }
    case TEncoding::Utf16Le:
    case TEncoding::Utf16Be: {
        const bool bigEndian = format.Encoding == TEncoding::Utf16Be;
        const std::string_view bom = format.Bom ? (bigEndian ? kUtf16BeBom : kUtf16LeBom) : "";
        return {std::string(bom) + TextToUtf16(lines, bigEndian), QString()};
    }
    }
    return {};
}

QString EncodingName(const TTextFormat& format)
{
    QString name;
    switch (format.Encoding) {
    case TEncoding::Cp932: name = QStringLiteral("CP932"); break;
    case TEncoding::Utf8: name = QStringLiteral("UTF-8"); break;
    case TEncoding::Utf16Le: name = QStringLiteral("UTF-16 LE"); break;
    case TEncoding::Utf16Be: name = QStringLiteral("UTF-16 BE"); break;
    }
    if (format.Bom)
        name += QStringLiteral(" BOM付き");
    return name;
}

QString FormatName(const TTextFormat& format)
{
    QString name = EncodingName(format);
    switch (format.LineBreak) {
    case TLineBreak::CrLf: name += QStringLiteral(" / CR LF"); break;
    case TLineBreak::Lf: name += QStringLiteral(" / LF"); break;
    case TLineBreak::Cr: name += QStringLiteral(" / CR"); break;
    }
    return name;
}
