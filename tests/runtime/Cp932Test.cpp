#include "runtime/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <string>
#include <vector>

namespace {

struct CodeCase {
    const char* cp932;
    const char* utf8;
};

// The C library's own converter, used as the program used it before it
// carried its tables: a sequence iconv refuses becomes `replacement`, and
// as many bytes are skipped as `skip` says.
class IconvReference {
public:
    IconvReference(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~IconvReference()
    {
        if (Opened()) iconv_close(cd_);
    }
    IconvReference(const IconvReference&) = delete;
    IconvReference& operator=(const IconvReference&) = delete;
    bool Opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    template <class Skip>
    std::string Run(std::string_view in, std::string_view replacement, Skip skip, std::size_t& replaced)
    {
        replaced = 0;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[256];
        while (srcLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
                out += replacement;
                ++replaced;
                const std::size_t n = std::min(srcLeft, skip(std::string_view(src, srcLeft)));
                src += n;
                srcLeft -= n;
            }
        }
        return out;
    }

private:
    iconv_t cd_;
};

std::size_t Utf8Skip(std::string_view s)
{
    const auto c = static_cast<unsigned char>(s[0]);
    return c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
}

std::size_t Cp932Skip(std::string_view s)
{
    const auto c = static_cast<unsigned char>(s[0]);
    const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    if (!lead || s.size() < 2) return 1;
    const auto t = static_cast<unsigned char>(s[1]);
    return (t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC) ? 2 : 1;
}

std::string Hex(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        static const char digits[] = "0123456789ABCDEF";
        text += digits[static_cast<unsigned char>(c) >> 4];
        text += digits[static_cast<unsigned char>(c) & 0xF];
        text += ' ';
    }
    return text;
}

// UTF-8 of a code point, written out here so that the test does not lean
// on the program's own writer.
std::string Utf8Of(char32_t c)
{
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800) return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    if (c < 0x10000)
        return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
}

}  // namespace

// The Windows mapping of code page 932, not the JIS one: the wave dash and
// the minus come from the full-width block, and 0x5C is the backslash.
TEST(Cp932, RoundTripsTheWindowsMapping)
{
    const CodeCase cases[] = {
        {"\x81\x60", "\xEF\xBD\x9E"},  // 0x8160 <-> U+FF5E
        {"\x81\x7C", "\xEF\xBC\x8D"},  // 0x817C <-> U+FF0D
        {"\x5C", "\\"},
        {"\x7E", "~"},
        {"\x95\x5C", "表"},  // trail byte 0x5C inside a character
        {"\x83\x5C", "ソ"},
        {"\x81\x40", "\xE3\x80\x80"},  // ideographic space
        {"\x82\x4F", "０"},
        {"\xB1", "ｱ"},  // half-width katakana, one byte
        {"134.5 \t75.6\r\n", "134.5 \t75.6\r\n"},
        {"\x95\x57\x96\x7B", "標本"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
    }
}

TEST(Cp932, ReplacesWhatTheOtherSideCannotHold)
{
    EXPECT_EQ(Utf8ToCp932("a\xF0\x9F\x98\x80"
                          "b"),
              "a?b");  // U+1F600 has no code
    EXPECT_EQ(Cp932ToUtf8("a\x80"
                          "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");  // lead byte at the end
}

// A lead byte followed by a byte that cannot be a trail byte is replaced on
// its own; the next byte (here a delimiter of the data) survives.
TEST(Cp932, StrayLeadByteDoesNotSwallowTheNextCharacter)
{
    EXPECT_EQ(Cp932ToUtf8("1\x81 2"), "1\xEF\xBF\xBD 2");
    EXPECT_EQ(Cp932ToUtf8("\x81\t"), "\xEF\xBF\xBD\t");
}

TEST(Cp932, LongTextsSurviveTheBufferedConversion)
{
    std::string utf8;
    std::string cp932;
    for (int i = 0; i < 3000; ++i) {
        utf8 += "表～";
        cp932 += "\x95\x5C\x81\x60";
    }
    EXPECT_EQ(Utf8ToCp932(utf8), cp932);
    EXPECT_EQ(Cp932ToUtf8(cp932), utf8);
}

// The tables against glibc itself: every byte and every pair of bytes reads
// to the same text, with the same sequences refused and the same bytes
// taken by each refused one (a pair whose second byte is no trail byte
// leaves that byte to be read on its own).
TEST(Cp932, EveryByteAndPairOfBytesReadsAsIconvReadsIt)
{
    IconvReference iconvRead("UTF-8", "CP932");
    ASSERT_TRUE(iconvRead.Opened());
    std::size_t differences = 0;
    const auto check = [&](const std::string& bytes) {
        std::size_t expectedReplaced = 0;
        std::size_t replaced = 99;
        const std::string expected = iconvRead.Run(bytes, "\xEF\xBF\xBD", Cp932Skip, expectedReplaced);
        const std::string text = Cp932ToUtf8(bytes, &replaced);
        if ((text != expected || replaced != expectedReplaced) && ++differences <= 10)
            ADD_FAILURE() << Hex(bytes) << "reads as " << Hex(text) << "(" << replaced << " replaced), iconv "
                          << Hex(expected) << "(" << expectedReplaced << ")";
    };
    for (unsigned a = 0; a < 256; ++a) {
        check(std::string(1, static_cast<char>(a)));
        for (unsigned b = 0; b < 256; ++b) check(std::string{static_cast<char>(a), static_cast<char>(b)});
    }
    EXPECT_EQ(differences, 0u);
}

// Every code point is written as iconv writes it (the character that several
// codes share gets glibc's choice; the tag characters are left out), and is
// kept exactly when iconv's code reads back as the same character.
TEST(Cp932, EveryCodePointIsWrittenAsIconvWritesIt)
{
    IconvReference iconvWrite("CP932", "UTF-8");
    IconvReference iconvRead("UTF-8", "CP932");
    ASSERT_TRUE(iconvWrite.Opened() && iconvRead.Opened());
    std::size_t differences = 0;
    std::size_t kept = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        // Alone and inside a text, where a decoder might treat a first
        // character (a byte order mark, say) differently.
        for (const std::string& utf8 : {Utf8Of(c), "a" + Utf8Of(c) + "b"}) {
            std::size_t expectedReplaced = 0;
            std::size_t replaced = 99;
            const std::string expected = iconvWrite.Run(utf8, "?", Utf8Skip, expectedReplaced);
            const std::string bytes = Utf8ToCp932(utf8, &replaced);
            if ((bytes != expected || replaced != expectedReplaced) && ++differences <= 10)
                ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << " in " << Hex(utf8) << "is written as "
                              << Hex(bytes) << ", iconv " << Hex(expected);
        }
        std::size_t replaced = 0;
        const std::string code = iconvWrite.Run(Utf8Of(c), "?", Utf8Skip, replaced);
        std::size_t readBack = 0;
        const bool iconvKeeps = replaced == 0 && iconvRead.Run(code, "\xEF\xBF\xBD", Cp932Skip, readBack) == Utf8Of(c);
        kept += iconvKeeps;
        if (Cp932Keeps(c) != iconvKeeps && ++differences <= 10)
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << (iconvKeeps ? " is" : " is not")
                          << " kept by iconv";
    }
    EXPECT_EQ(differences, 0u);
    EXPECT_GT(kept, 7000u) << "the tables hold the characters of code page 932";
}

// Text that is no UTF-8 gives "?" per refused sequence, and the same bytes
// are skipped as iconv's refusal skipped: overlong forms, surrogates,
// sequences cut short, bytes that start nothing.
TEST(Cp932, TextThatIsNoUtf8IsWrittenAsIconvWritesIt)
{
    IconvReference iconvWrite("CP932", "UTF-8");
    ASSERT_TRUE(iconvWrite.Opened());
    std::vector<std::string> texts;
    for (unsigned a = 0; a < 256; ++a) {
        texts.push_back(std::string(1, static_cast<char>(a)));
        for (unsigned b = 0; b < 256; ++b) texts.push_back(std::string{static_cast<char>(a), static_cast<char>(b)});
    }
    const unsigned edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xE3, 0xFF};
    for (unsigned a = 0xC0; a < 256; ++a) {
        for (unsigned b = 0; b < 256; ++b) {
            for (const unsigned c : edges) {
                texts.push_back(std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
                // Followed by text, which a refused sequence must not take more of than it announces.
                texts.push_back(texts.back() + "AB");
                if (a >= 0xF0) {
                    for (const unsigned d : edges)
                        texts.push_back(std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                                                    static_cast<char>(d)});
                }
            }
        }
    }
    std::size_t differences = 0;
    for (const std::string& utf8 : texts) {
        std::size_t expectedReplaced = 0;
        std::size_t replaced = 99;
        const std::string expected = iconvWrite.Run(utf8, "?", Utf8Skip, expectedReplaced);
        const std::string bytes = Utf8ToCp932(utf8, &replaced);
        if ((bytes != expected || replaced != expectedReplaced) && ++differences <= 10)
            ADD_FAILURE() << Hex(utf8) << "is written as " << Hex(bytes) << ", iconv " << Hex(expected);
    }
    EXPECT_EQ(differences, 0u);
}

// CP932 gives some characters more than one code; Windows writes the JIS
// row's code before NEC's row 13, and IBM's rows FA-FC before NEC's
// selection of them (ED-EE). A character read from another code keeps it.
TEST(Cp932, CharactersReadFromAnotherCodeThanWindowsWritesKeepTheirCode)
{
    struct TCase {
        const char* Name;
        std::string Bytes;
        std::string Windows;  // the bytes Windows writes for the same text
        TOwnCodes Own;
    } const cases[] = {
        {"髙 from NEC's selection", "\xEE\xE0", "\xFB\xFC", {{0, 0xEEE0}}},
        {"髙 in IBM's row", "\xFB\xFC", "\xFB\xFC", {}},
        {"≒ from NEC's row 13", "a\x87\x90", "a\x81\xE0", {{1, 0x8790}}},
        {"≒ in the JIS row", "\x81\xE0", "\x81\xE0", {}},
        {"¬ from IBM's row",
         "\xFA\x54"
         "1",
         "\x81\xCA"
         "1",
         {{0, 0xFA54}}},
        {"¬ from NEC's selection", "\xEE\xF9", "\x81\xCA", {{0, 0xEEF9}}},
        {"Ⅰ from IBM's row", "\xFA\x4A", "\x87\x54", {{0, 0xFA4A}}},
        // At their bytes in the UTF-8 text: 髙 and ≒ take three bytes each.
        {"each occurrence its own",
         "\xEE\xE0\xFB\xFC\x87\x90\x81\xE0\xEE\xE0",
         "\xFB\xFC\xFB\xFC\x81\xE0\x81\xE0\xFB\xFC",
         {{0, 0xEEE0}, {6, 0x8790}, {12, 0xEEE0}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOwnCodes own;
        std::size_t replaced = 9;
        const std::string text = Cp932ToUtf8(c.Bytes, &replaced, own);
        EXPECT_EQ(replaced, 0u);
        EXPECT_EQ(own, c.Own);
        EXPECT_EQ(Utf8ToCp932(text), c.Windows);
        EXPECT_EQ(Utf8ToCp932(text, own), c.Bytes);
    }
}

// An own code is used only for the character it was read as: one left at
// bytes that now hold another character, or inside one, is passed over.
TEST(Cp932, AnOwnCodeWritesOnlyTheCharacterItWasReadAs)
{
    const std::string takaIdentical = "\xE9\xAB\x99";  // 髙 in UTF-8
    EXPECT_EQ(Utf8ToCp932("a" + takaIdentical, TOwnCodes{{1, 0xEEE0}}), "a\xEE\xE0");
    EXPECT_EQ(Utf8ToCp932("表" + takaIdentical, TOwnCodes{{0, 0xEEE0}}), "\x95\x5C\xFB\xFC");
    EXPECT_EQ(Utf8ToCp932(takaIdentical, TOwnCodes{{1, 0xEEE0}}), "\xFB\xFC");
    EXPECT_EQ(Utf8ToCp932("x" + takaIdentical, TOwnCodes{{1, 0x8790}}), "x\xFB\xFC");
}
