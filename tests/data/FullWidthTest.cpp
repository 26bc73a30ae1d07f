#include "data/FullWidth.h"

#include "runtime/Cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each full-width text (UTF-8 here, CP932 where the memo reads it) beside the
// ASCII text it must read as.
const struct {
    const char* fullWidth;
    const char* ascii;
} kFolds[] = {
    {"０１２３４５６７８９", "0123456789"},
    {"１２３．５", "123.5"},
    {"１２３　４５", "123 45"},
    {"＋１ｅ５", "+1e5"},
    {"－２Ｅ－３", "-2E-3"},
    {"\u2212７", "-7"},  // the minus sign
    {"１，２", "1,2"},
    {"国語　１組", "国語 1組"},  // kanji stay, the digit and the blank fold
    {"ａｂｃ８", "ａｂｃ8"},     // other full-width letters stay
    {"ｅＥｅ", "eEe"},
    {"‐―〜", "‐―〜"},  // dashes that are not the minus stay
};

}  // namespace

TEST(FoldFullWidth, FoldsTheNumberFormsOfCp932Lines)
{
    for (const auto& f : kFolds) {
        std::string line = Utf8ToCp932(f.fullWidth);
        const std::string expected = Utf8ToCp932(f.ascii);
        EXPECT_EQ(FoldFullWidth(line), expected != Utf8ToCp932(f.fullWidth)) << f.ascii;
        EXPECT_EQ(line, expected) << f.ascii;
    }
}

TEST(FoldFullWidth, FoldsTheSameFormsInUtf8)
{
    for (const auto& f : kFolds) EXPECT_EQ(FoldFullWidthUtf8(f.fullWidth), f.ascii) << f.ascii;
}

TEST(FoldFullWidth, LeavesAsciiAndBrokenBytesAlone)
{
    const std::string texts[] = {"", "134.5 \t75.6", "1,,2", "abc"};
    for (const auto& t : texts) {
        std::string line = t;
        EXPECT_FALSE(FoldFullWidth(line));
        EXPECT_EQ(line, t);
        EXPECT_EQ(FoldFullWidthUtf8(t), t);
    }
    // A lead byte at the end of the line, and one before an ASCII byte: the
    // folding passes over them without reading past the end.
    std::string broken =
        "\x82\x4F"
        "1\x82";
    EXPECT_TRUE(FoldFullWidth(broken));
    EXPECT_EQ(broken, "01\x82");
    broken =
        "\x82"
        "1";
    EXPECT_FALSE(FoldFullWidth(broken));
    // Cut-off UTF-8: "\xEF\xBC" alone, and a lead byte without continuations.
    EXPECT_EQ(FoldFullWidthUtf8("\xEF\xBC"), "\xEF\xBC");
    EXPECT_EQ(FoldFullWidthUtf8("\xEF"
                                "12"),
              "\xEF"
              "12");
}

// A byte of 0x80 or above is found wherever it stands, also across the
// eight-byte steps of the scan and in the bytes left after them.
TEST(HasNonAscii, FindsAHighByteAtEveryPosition)
{
    for (std::size_t length = 0; length <= 20; ++length) {
        const std::string ascii(length, '\x7F');
        EXPECT_FALSE(HasNonAscii(ascii)) << length;
        for (std::size_t at = 0; at < length; ++at)
            for (const char high : {'\x80', '\x82', '\xFF'}) {
                std::string line = ascii;
                line[at] = high;
                EXPECT_TRUE(HasNonAscii(line)) << length << " " << at << " " << int(static_cast<unsigned char>(high));
            }
    }
}
