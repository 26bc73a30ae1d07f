/*
 * Checks how DecodeText turns the bytes of a file into UTF-8 text with LF line breaks plus a
 * format, and how EncodeText turns such text and a format back into bytes. The helpers build files
 * from one set of sample lines, so the same text is expected whatever the encoding or line break.
 * After the full round trips come tables of odd input, which also look at the side results:
 * Damaged for bytes that could not be read, NoText for files that are not text, and Unkept for
 * characters the target encoding could not keep.
 */
#include "io/TextCodec.h"

#include <QStringEncoder>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Expected bytes are made by Qt's own encoders and literal CP932 codes, not
// by the functions under test.
std::string Utf16(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding);
    // The encoder writes no byte order mark by default, so callers put FF FE or FE FF in front
    // themselves.
    const QByteArray bytes = encoder.encode(text);
    // The size is passed because UTF-16 text is full of zero bytes: "1" is 31 00 in little-endian
    // order, and a string built from the pointer alone would end there.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// ソ and 表 are here because their second CP932 byte is 5C, the code of a backslash, which a reader
// going byte by byte would take for a character. The last line is empty, so the joined text ends
// with a line break.
const QString kUnicodeLines[] = {QStringLiteral("身長　（cm）"), QStringLiteral("134.5\t126.3"),
                                 QStringLiteral("１２３ ソ表"), QString()};
// The same lines in CP932: 身長 8F 67 92 B7, ideographic space 81 40,
// （ 81 69, ） 81 6A, １２３ 82 50 82 51 82 52, ソ 83 5C, 表 95 5C.
const std::string kCp932Lines[] = {
    "\x90\x67\x92\xB7\x81\x40\x81\x69"
    "cm\x81\x6A",
    "134.5\t126.3", "\x82\x50\x82\x51\x82\x52 \x83\x5C\x95\x5C", ""};

QString UnicodeText(const QString& lineBreak)
{
    QStringList lines;
    for (const QString& line : kUnicodeLines) lines << line;
    // The break goes between the lines, so four lines give three breaks, the third at the very
    // end.
    return lines.join(lineBreak);
}

std::string Cp932Text(const std::string& lineBreak)
{
    std::string text;
    // A break goes before each line but the first, the same placing as in UnicodeText; the two
    // must agree or the CP932 cases would compare different texts.
    for (std::size_t i = 0; i < std::size(kCp932Lines); ++i) text += (i ? lineBreak : "") + kCp932Lines[i];
    return text;
}

// One encoding to go through, with the mark flag that DecodeText has to report for it.
struct TRoundTrip {
    const char* Name;
    TEncoding Encoding;
    bool Bom;
};

const TRoundTrip kEncodings[] = {
    {"CP932", TEncoding::Cp932, false},          {"UTF-8", TEncoding::Utf8, false},
    {"UTF-8 BOM", TEncoding::Utf8, true},        {"UTF-16 LE BOM", TEncoding::Utf16Le, true},
    {"UTF-16 BE BOM", TEncoding::Utf16Be, true},
};

// A line break as the format names it and as it stands in a file of single-byte characters.
// FileBytes widens Bytes to a QString first, so in UTF-16 each CR or LF takes two bytes.
struct TBreak {
    const char* Name;
    TLineBreak LineBreak;
    const char* Bytes;
};

const TBreak kBreaks[] = {
    {"CR LF", TLineBreak::CrLf, "\r\n"}, {"LF", TLineBreak::Lf, "\n"}, {"CR", TLineBreak::Cr, "\r"}};

// Builds the whole file for one encoding and line break: CP932 from the literal bytes, the others
// from Qt's encoders with the mark put in front by hand.
std::string FileBytes(const TRoundTrip& encoding, const TBreak& lineBreak)
{
    const QString text = UnicodeText(QString::fromLatin1(lineBreak.Bytes));
    switch (encoding.Encoding) {
    case TEncoding::Cp932: return Cp932Text(lineBreak.Bytes);
    case TEncoding::Utf8: return (encoding.Bom ? "\xEF\xBB\xBF" : "") + Utf8(text);
    case TEncoding::Utf16Le: return "\xFF\xFE" + Utf16(text, QStringConverter::Utf16LE);
    case TEncoding::Utf16Be: return "\xFE\xFF" + Utf16(text, QStringConverter::Utf16BE);
    }
    // Reached only if Encoding holds none of the listed values; the switch has no default branch.
    return {};
}

}  // namespace

TEST(TextCodecTest, EveryEncodingAndLineBreakReadsToTheSameTextAndWritesBackByteForByte)
{
    for (const TRoundTrip& encoding : kEncodings) {
        for (const TBreak& lineBreak : kBreaks) {
            SCOPED_TRACE(std::string(encoding.Name) + " with " + lineBreak.Name);
            const std::string bytes = FileBytes(encoding, lineBreak);
            const TDecodedText decoded = DecodeText(bytes);
            // Whatever the line break in the file, the decoded text has LF. The style itself is
            // kept only in the format, which is why EncodeText below is given decoded.Format.
            EXPECT_EQ(decoded.Text, UnicodeText(QStringLiteral("\n")).toStdString());
            EXPECT_EQ(decoded.Format.Encoding, encoding.Encoding);
            EXPECT_EQ(decoded.Format.Bom, encoding.Bom);
            EXPECT_EQ(decoded.Format.LineBreak, lineBreak.LineBreak);
            EXPECT_FALSE(decoded.Damaged);

            const TEncodedText encoded = EncodeText(decoded.Text, decoded.Format);
            EXPECT_EQ(encoded.Bytes, bytes);
            EXPECT_TRUE(encoded.Unkept.empty());
        }
    }
}

TEST(TextCodecTest, DetectionAndLineBreaksOfOddFiles)
{
    struct TCase {
        const char* Name;
        // A std::string, so that a case can hold zero bytes when it passes a length. Literals are
        // split where a digit or a letter from a to f follows a hex escape, which would otherwise
        // take that character in as part of its number.
        std::string Bytes;
        QString Text;
        TTextFormat Format;
        bool Damaged;
    };
    // With no mark, bytes count as UTF-8 only if they are well formed and go beyond ASCII. C0 AF
    // would be an overlong "/", so it is read as two CP932 half-width katakana, without damage. ED
    // A0 80 would be the surrogate D800, so ED A0 becomes one CP932 character and the lone 80
    // becomes U+FFFD. F0 A0 AE B7 is well formed and gives U+20BB7. An empty format stands for the
    // default, which the first case expects for an ASCII file with CR LF.
    const TCase cases[] = {
        {"ASCII only stays CP932", "30\r\n31", QStringLiteral("30\n31"), {}, false},
        {"no line break at all: CR LF",
         "\xEF\xBB\xBF"
         "30",
         QStringLiteral("30"),
         {TEncoding::Utf8, true, TLineBreak::CrLf},
         false},
        {"one Latin-1 byte is no UTF-8", "caf\xE9\r\n1\r\n", QStringLiteral("caf\uFFFD\n1\n"), {}, true},
        {"overlong form is no UTF-8", "\xC0\xAF", QStringLiteral("\uFF80\uFF6F"), {}, false},
        {"encoded surrogate is no UTF-8", "\xED\xA0\x80", QStringLiteral("\u605D\uFFFD"), {}, true},
        {"NEC row code keeps its own code", "\xED\x40", QStringLiteral("\u7E8A"), {}, false},
        {"4-byte UTF-8",
         "\xF0\xA0\xAE\xB7\n",
         QStringLiteral("\U00020BB7\n"),
         {TEncoding::Utf8, false, TLineBreak::Lf},
         false},
        {"mixed breaks take the first",
         "a\nb\r\nc\rd",
         QStringLiteral("a\nb\nc\nd"),
         {TEncoding::Cp932, false, TLineBreak::Lf},
         false},
        {"LF then CR is two breaks",
         "a\n\rb",
         QStringLiteral("a\n\nb"),
         {TEncoding::Cp932, false, TLineBreak::Lf},
         false},
        {"CR before LF at the end", "a\r", QStringLiteral("a\n"), {TEncoding::Cp932, false, TLineBreak::Cr}, false},
        {"UTF-16 odd byte",
         std::string("\xFF\xFE"
                     "1\0"
                     "2",
                     5),
         QStringLiteral("1\uFFFD"),
         {TEncoding::Utf16Le, true, TLineBreak::CrLf},
         true},
        {"UTF-16 lone surrogate",
         std::string("\xFE\xFF\xD8\x00\x00"
                     "1",
                     6),
         QStringLiteral("\uFFFD1"),
         {TEncoding::Utf16Be, true, TLineBreak::CrLf},
         true},
        {"UTF-16 pair",
         std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6),
         QStringLiteral("\U0001F600"),
         {TEncoding::Utf16Le, true, TLineBreak::CrLf},
         false},
        {"UTF-8 BOM with a bad byte",
         "\xEF\xBB\xBF"
         "1\xFF",
         QStringLiteral("1\uFFFD"),
         {TEncoding::Utf8, true, TLineBreak::CrLf},
         true},
        {"empty file", "", QString(), {}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TDecodedText decoded = DecodeText(c.Bytes);
        EXPECT_EQ(decoded.Text, c.Text.toStdString());
        // The formats are compared as a whole, and a failure prints the name of the one that was
        // found.
        EXPECT_TRUE(decoded.Format == c.Format) << FormatName(decoded.Format);
        EXPECT_EQ(decoded.Damaged, c.Damaged);
    }
}

TEST(TextCodecTest, CharactersCp932CannotHoldAreNamedOnceEach)
{
    struct TCase {
        QString Text;
        QString Unkept;
        std::string Bytes;
    };
    // Unkept lists a character once, but the bytes get a "?" at each place where it stood: the
    // first text has the same emoji twice and gives two "?". A character outside the 16-bit range
    // still gives one "?", not one for each half of its surrogate pair. The LF comes out as CR LF
    // because that is the native format's style.
    const TCase cases[] = {
        {QStringLiteral("1\U0001F600\n2\U0001F600"), QStringLiteral("\U0001F600"), "1?\r\n2?"},
        {QStringLiteral("\U00020BB7é€한"), QStringLiteral("\U00020BB7é€한"), "????"},
        // Written as the code of "\" and "~", which read back as other characters.
        {QStringLiteral("¥100 ‾"), QStringLiteral("¥‾"), "\\100 ~"},
        {QStringLiteral("表～－"), QString(), "\x95\x5C\x81\x60\x81\x7C"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        const TEncodedText encoded = EncodeText(c.Text.toStdString(), kNativeTextFormat);
        EXPECT_EQ(encoded.Unkept, c.Unkept.toStdString());
        EXPECT_EQ(encoded.Bytes, c.Bytes);
    }
}

TEST(TextCodecTest, UnicodeEncodingsKeepEveryCharacter)
{
    // The closing LF is needed for the comparison of formats below: a text without a line break is
    // read back as CR LF. The characters beyond ASCII are what lets the unmarked UTF-8 be told
    // from CP932.
    const QString text = QStringLiteral("\U00020BB7é€한\U0001F600\n");
    const TTextFormat formats[] = {{TEncoding::Utf8, false, TLineBreak::Lf},
                                   {TEncoding::Utf16Be, true, TLineBreak::Lf}};
    for (const TTextFormat& format : formats) {
        const TEncodedText encoded = EncodeText(text.toStdString(), format);
        EXPECT_TRUE(encoded.Unkept.empty());
        const TDecodedText back = DecodeText(encoded.Bytes);
        EXPECT_EQ(back.Text, text.toStdString());
        EXPECT_TRUE(back.Format == format);
    }
}

TEST(TextCodecTest, EveryLineBreakOfTheTextIsWrittenInTheFormatsStyle)
{
    // One break of each kind; the CR LF has to count as a single break, so the results hold three
    // breaks, not four.
    const std::string text = "a\r\nb\rc\nd";
    EXPECT_EQ(EncodeText(text, {TEncoding::Cp932, false, TLineBreak::CrLf}).Bytes, "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(EncodeText(text, {TEncoding::Utf8, false, TLineBreak::Cr}).Bytes, "a\rb\rc\rd");
    EXPECT_EQ(EncodeText(text, {TEncoding::Utf8, true, TLineBreak::Lf}).Bytes,
              "\xEF\xBB\xBF"
              "a\nb\nc\nd");
    // Read from the left, this is CR, CR LF, LF, LF, CR: five breaks from six characters.
    EXPECT_EQ(LfLineBreaks("\r\r\n\n\n\r"), "\n\n\n\n\n");
}

TEST(TextCodecTest, AllFormatNamesHoldsEveryFormatOnce)
{
    const std::vector<std::string> names = AllFormatNames();
    EXPECT_EQ(names.size(), 24u);  // 4 encodings, with and without a mark, 3 line breaks
    // The size alone would not notice a name that stands twice in place of another, so some names
    // are counted one by one. They include UTF-16 without a mark, which the round trips above
    // leave out.
    for (const std::string& name :
         {"CP932 / CR LF", "UTF-8 / LF", "UTF-8 BOM付き / CR", "UTF-16 BE BOM付き / CR LF", "UTF-16 LE / LF"})
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
}

TEST(TextCodecTest, FormatNamesAreShort)
{
    // The mark is named only when the format has one; the line break is always the last part.
    EXPECT_EQ(FormatName(kNativeTextFormat), "CP932 / CR LF");
    EXPECT_EQ(FormatName({TEncoding::Utf8, true, TLineBreak::Lf}), "UTF-8 BOM付き / LF");
    EXPECT_EQ(FormatName({TEncoding::Utf16Le, true, TLineBreak::Cr}), "UTF-16 LE BOM付き / CR");
    EXPECT_EQ(FormatName({TEncoding::Utf16Be, true, TLineBreak::CrLf}), "UTF-16 BE BOM付き / CR LF");
}

// A CP932 file's line breaks as the memo takes them: each CR LF is one line
// break, and so is every other CR and every other LF.
TEST(TextCodecTest, EveryKindOfLineBreakReadsAsOneLf)
{
    // In "a\r\r\nb" the first CR stands alone and the second belongs to the LF, which makes two
    // breaks. The last case passes its length because it holds a zero byte, which must come
    // through as text and not end it.
    const struct {
        std::string Bytes;
        std::string Text;
    } cases[] = {
        {"", ""},
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\nb\n", "a\nb\n"},
        {"a\rb", "a\nb"},
        {"a\n\rb", "a\n\nb"},  // LF then CR: two line breaks
        {"a\r\r\nb", "a\n\nb"},
        {"a\n\r\nb", "a\n\nb"},
        {"\r", "\n"},
        {"\n", "\n"},
        {"\x95\x5C\n\x83\x5C", "表\nソ"},  // double-byte characters pass untouched
        {std::string("a\0b\n", 4), std::string("a\0b\n", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bytes);
        const TDecodedText decoded = DecodeText(c.Bytes);
        EXPECT_EQ(decoded.Text, c.Text);
        EXPECT_EQ(decoded.Format.Encoding, TEncoding::Cp932);
        EXPECT_FALSE(decoded.Damaged);
    }
}

// Characters that some programs take for line breaks or for marks of their
// own are text like any other: U+2028 and U+2029 (line and paragraph
// separators) and the noncharacters, in each Unicode encoding.
TEST(TextCodecTest, SeparatorsAndNoncharactersComeBackByteForByte)
{
    // The last two lie above U+FFFF and take a surrogate pair in UTF-16. U+FFFE in little-endian
    // order is the bytes FE FF, the same as a big-endian mark, so it must not be taken for one
    // inside the text.
    const char32_t characters[] = {0x2028, 0x2029, 0xFDD0, 0xFDD1, 0xFDEF, 0xFFFE, 0xFFFF, 0x1FFFE, 0x10FFFF};
    const TTextFormat formats[] = {{TEncoding::Utf8, false, TLineBreak::CrLf},
                                   {TEncoding::Utf8, true, TLineBreak::Lf},
                                   {TEncoding::Utf16Le, true, TLineBreak::CrLf},
                                   {TEncoding::Utf16Be, true, TLineBreak::Cr}};
    for (const char32_t c : characters) {
        for (const TTextFormat& format : formats) {
            const QString character = QString::fromUcs4(&c, 1);
            SCOPED_TRACE("U+" + QString::number(c, 16).toStdString() + " in " + FormatName(format));
            const QString lineBreak = format.LineBreak == TLineBreak::CrLf ? "\r\n"
                                      : format.LineBreak == TLineBreak::Lf ? "\n"
                                                                           : "\r";
            // The character stands once between digits and once alone on a line, but not at the
            // start of the file.
            const QString text = "12" + character + "3" + lineBreak + character + lineBreak;
            std::string bytes;
            switch (format.Encoding) {
            case TEncoding::Utf8: bytes = (format.Bom ? "\xEF\xBB\xBF" : "") + Utf8(text); break;
            case TEncoding::Utf16Le: bytes = "\xFF\xFE" + Utf16(text, QStringConverter::Utf16LE); break;
            case TEncoding::Utf16Be: bytes = "\xFE\xFF" + Utf16(text, QStringConverter::Utf16BE); break;
            // None of the formats above uses CP932; the case is there so that the switch names
            // each encoding.
            case TEncoding::Cp932: break;
            }
            const TDecodedText decoded = DecodeText(bytes);
            EXPECT_EQ(decoded.Text, Utf8("12" + character + "3\n" + character + "\n"));
            EXPECT_TRUE(decoded.Format == format) << FormatName(decoded.Format);
            EXPECT_FALSE(decoded.Damaged);
            const TEncodedText encoded = EncodeText(decoded.Text, decoded.Format);
            EXPECT_EQ(encoded.Bytes, bytes);
            EXPECT_TRUE(encoded.Unkept.empty());
        }
    }
}

// After a UTF-8 byte order mark, each byte at which no character starts is
// read as one U+FFFD (as the memo's toolkit reads UTF-8), and the file is
// damaged; a second byte order mark is read as none, which a save cannot
// give back either.
TEST(TextCodecTest, EachByteOfNoUtf8CharacterIsOneReplacement)
{
    // E3 81 lacks its third byte and gives two U+FFFD, one for each byte, not one for the
    // sequence. F4 90 80 80 would be U+110000, just past the end of Unicode, while F4 8F BF BF is
    // U+10FFFF and is kept. Damaged is not the same as holding a U+FFFD: the second mark leaves
    // none in the text.
    const struct {
        const char* Name;
        std::string Body;
        std::string Text;
        bool Damaged;
    } cases[] = {
        {"cut short at the end", "1\xE3\x81", "1\uFFFD\uFFFD", true},
        {"cut short before text",
         "\xE3\x81"
         "2",
         "\uFFFD\uFFFD"
         "2",
         true},
        {"overlong", "\xC0\xAF", "\uFFFD\uFFFD", true},
        {"overlong three bytes", "\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD", true},
        {"surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD", true},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD", true},
        {"no first byte",
         "\xF5\x80"
         "3",
         "\uFFFD\uFFFD"
         "3",
         true},
        {"a lone continuation byte",
         "4\x80"
         "5",
         "4\uFFFD"
         "5",
         true},
        {"a noncharacter is a character", "\xEF\xBF\xBF", "\xEF\xBF\xBF", false},
        {"the highest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF", false},
        {"a second byte order mark",
         "\xEF\xBB\xBF"
         "6",
         "6", true},
        {"a byte order mark later is text", "7\xEF\xBB\xBF", "7\xEF\xBB\xBF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The mark in front settles the encoding, so bad bytes cannot make the file fall back to
        // CP932. C0 AF, which reads as two katakana without a mark, gives two U+FFFD here.
        const TDecodedText decoded = DecodeText("\xEF\xBB\xBF" + c.Body);
        EXPECT_EQ(decoded.Text, c.Text);
        // The bodies hold no line break, hence CR LF. The extra parentheses keep the macro from
        // splitting its argument at the commas inside the braces.
        EXPECT_TRUE(decoded.Format == (TTextFormat{TEncoding::Utf8, true, TLineBreak::CrLf}));
        EXPECT_EQ(decoded.Damaged, c.Damaged);
    }
}

// A file the memo refuses: what no text holds, or mostly bytes no encoding
// reads. Text with a stray bad byte, tabs, form feeds and the end-of-file
// mark is text.
TEST(TextCodecTest, AFileOfNoTextIsToldFromText)
{
    // One NUL or escape is enough to refuse a file, but 1A is not. NULs are looked for in the
    // decoded characters, so the zero bytes of ordinary UTF-16 text do not count. Unreadable bytes
    // are judged by their share: 8 of 32 is a quarter and refused, 8 of 33 is less and passes.
    // Seven of them alone pass although nothing else is in the file, so a small number does not
    // refuse it whatever its share.
    const struct {
        const char* Name;
        std::string Bytes;
        bool NoText;
    } cases[] = {
        {"the start of a PNG", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), true},
        {"one NUL in text", std::string("1\r\n2\0\r\n", 6), true},
        {"an escape", "1\x1B[0m\r\n", true},
        {"a NUL in UTF-16",
         std::string("\xFF\xFE"
                     "1\0\0\0",
                     6),
         true},
        {"UTF-16 text",
         std::string("\xFF\xFE"
                     "1\0\t\0"
                     "2\0",
                     8),
         false},
        {"a quarter unreadable",
         "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
         "abcdefghijklmnopqrstuvwx",
         true},
        {"less than a quarter",
         "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
         "abcdefghijklmnopqrstuvwxy",
         false},
        {"seven unreadable bytes alone", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF", false},
        {"tab, VT, form feed, end-of-file mark", "1\t2\v\f\r\n3\x1A", false},
        {"CP932 text", "\x95\x5C 1\r\n", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(DecodeText(c.Bytes).NoText, c.NoText);
    }
}
