/*
 * Pins how a document's text becomes the memo's: which characters turn into line breaks and are
 * reported, and how a file's raw bytes are decoded or refused.
 */
#include "io/MemoText.h"

#include "support/ExpectTovariError.h"

#include <gtest/gtest.h>

#include <string>

TEST(MemoTextOf, BreaksTheLinesWhereTheMemoDoes)
{
    const struct {
        const char* Name;
        std::string Text;
        std::string Memo;
        // The distinct characters that became line breaks, in order of first appearance: U+2029,
        // U+2028, U+2029, U+FDD1, U+2028 give five breaks but three entries.
        std::string Broken;
    } cases[] = {
        {"empty", "", "", ""},
        {"plain lines", "1\n2\n", "1\n2\n", ""},
        {"line separator", "1\u20282", "1\n2", "\u2028"},
        {"paragraph separator", "1\u20292\n", "1\n2\n", "\u2029"},
        {"the document's own marks", "\uFDD01\uFDD1", "\n1\n", "\uFDD0\uFDD1"},
        {"each named once, in order", "\u2029\u2028\u2029\uFDD1\u2028", "\n\n\n\n\n", "\u2029\u2028\uFDD1"},
        {"neighbours stay", "\u2027\u202A\uFDCF\uFDD2\uFDEF\uFFFE表\u3000",
         "\u2027\u202A\uFDCF\uFDD2\uFDEF\uFFFE表\u3000", ""},
        {"among Japanese", "身長\u2028体重", "身長\n体重", "\u2028"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TMemoText memo = MemoTextOf(c.Text);
        EXPECT_EQ(memo.Text, c.Memo);
        EXPECT_EQ(memo.Broken, c.Broken);
    }
}

// The memo's door for a file: the limit is the last byte it takes, and a
// file of no text is named in its refusal.
TEST(DecodeMemoFile, TakesTextUpToTheLimitAndRefusesTheRest)
{
    const std::string atLimit(kMemoLimitBytes, '1');
    EXPECT_EQ(DecodeMemoFile(atLimit, "a.txt").Text.size(), kMemoLimitBytes);
    ExpectTovariError([&] { DecodeMemoFile(atLimit + "1", "a.txt"); }, "文字列の大きさが メモ の制限を越えました");
    ExpectTovariError(
        [] {
            // The explicit length 3 carries the string past its NUL, and the split literal keeps
            // "\0" and "2" from merging into one octal escape.
            DecodeMemoFile(std::string("1\0"
                                       "2",
                                       3),
                           "C:\\data\\a.png");
        },
        "ファイル C:\\data\\a.png はテキストではありません");
    // CR LF arrives as a single LF.
    EXPECT_EQ(DecodeMemoFile("\x95\x5C\r\n", "b.txt").Text, "表\n");
}
