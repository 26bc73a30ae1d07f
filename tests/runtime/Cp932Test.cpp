#include "runtime/Cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CodeCase {
    const char* cp932;
    const char* utf8;
};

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
        {"\x95\x5C", "表"},            // trail byte 0x5C inside a character
        {"\x83\x5C", "ソ"},
        {"\x81\x40", "\xE3\x80\x80"},  // ideographic space
        {"\x82\x4F", "０"},
        {"\xB1", "ｱ"},                  // half-width katakana, one byte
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
    EXPECT_EQ(Utf8ToCp932("a\xF0\x9F\x98\x80" "b"), "a?b");  // U+1F600 has no code
    EXPECT_EQ(Cp932ToUtf8("a\x80" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");         // lead byte at the end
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
