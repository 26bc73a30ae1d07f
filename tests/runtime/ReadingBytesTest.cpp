#include "runtime/ReadingBytes.h"

#include "runtime/Cp932.h"

#include <gtest/gtest.h>

#include <string>

// Text CP932 has codes for reads in the very bytes glibc's CP932 gives it
// (the minus sign as the full-width hyphen-minus, which the reader folds);
// characters CP932 lacks come back whole.
TEST(ReadingBytes, CodedTextIsCp932AndEveryTextComesBack)
{
    const std::string texts[] = {
        "",
        "12.5 7\n130,72\n",
        "番号,氏名,国語\n1,山田,72\n",
        "Müller,Ålborg\n",    // Latin letters CP932 lacks
        "𠮷田,髙橋,﨑\n",     // a character beyond the BMP; NEC and IBM rows
        "a\u00A0b\u2028c\n",  // a no-break space and a line separator
        "ü",                  // alone at the very end
        "−５，ー～\n",        // the forms the reader folds keep their codes
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::string reading = Utf8ToReading(text);
        std::size_t replaced = 0;
        const std::string cp932 = Utf8ToCp932(text, &replaced);
        if (replaced == 0) {
            EXPECT_EQ(reading, cp932);
            EXPECT_EQ(ReadingToUtf8(reading), Cp932ToUtf8(cp932));
        } else {
            EXPECT_EQ(ReadingToUtf8(reading), text);
        }
    }
}

// A stand-in holds nothing the reader would take for a number, a blank, a
// separator or the lead byte of a full-width form.
TEST(ReadingBytes, AStandInHoldsNoByteTheReaderActsOn)
{
    for (const char32_t code : {U'\u00E9', U'\u0100', U'\u2028', U'\U00020BB7', U'\U0010FFFF'}) {
        std::string utf8;
        if (code < 0x800)
            utf8 = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
        else if (code < 0x10000)
            utf8 = {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (code & 0x3F))};
        else
            utf8 = {static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
                    static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
        SCOPED_TRACE(static_cast<unsigned>(code));
        const std::string reading = Utf8ToReading("1" + utf8 + "2");
        ASSERT_EQ(reading.size(), 8u);
        EXPECT_EQ(reading.front(), '1');
        EXPECT_EQ(reading.back(), '2');
        for (std::size_t i = 1; i + 1 < reading.size(); ++i) {
            const auto c = static_cast<unsigned char>(reading[i]);
            EXPECT_TRUE(c == 0xFD || (c >= 0xA1 && c <= 0xC0)) << i;
        }
        EXPECT_EQ(ReadingToUtf8(reading), "1" + utf8 + "2");
    }
}

// Bytes that only look like a stand-in, in a CP932 file or cut short, or
// that spell no character (a surrogate, a number past U+10FFFF), read as
// CP932 reads them.
TEST(ReadingBytes, BytesThatAreNoStandInReadAsCp932)
{
    for (const std::string bytes : {std::string("\xFD"), std::string("\xFD\xA1\xA1"),
                                    std::string("\xFD\xA1\xA1\xA1\xA1\x41"), std::string("\xFD\xC1\xA1\xA1\xA1\xA1"),
                                    std::string("\xFD\xA1\xA2\xB7\xA1\xA1"),     // U+D800
                                    std::string("\xFD\xA2\xA3\xA1\xA1\xA1"),     // 1 and 2 in the top digits: 0x110000
                                    std::string("\xFD\xC0\xC0\xC0\xC0\xC0")}) {  // every digit 31: 0x1FFFFFF
        SCOPED_TRACE(bytes);
        EXPECT_EQ(ReadingToUtf8(bytes), Cp932ToUtf8(bytes));
    }
}
