/*
 * Runs MemoTextOf over a table and checks both results: Text, in which U+2028, U+2029, U+FDD0 and
 * U+FDD1 have each become a line feed, and Broken, which names those characters.
 */
#include "io/MemoText.h"

#include <gtest/gtest.h>

#include <string>

TEST(MemoTextOf, BreaksTheLinesWhereTheMemoDoes)
{
    // Five marks of three kinds give five line feeds but only three names, in order of first
    // appearance. The code points right beside the four must pass unchanged.
    const struct {
        const char* Name;
        std::string Text;
        std::string Memo;
        std::string Broken;
    } cases[] = {
        {"empty", "", "", ""},
        {"plain lines", "1\n2\n", "1\n2\n", ""},
        {"line separator", "1\u20282", "1\n2", "\u2028"},
        {"paragraph separator", "1\u20292\n", "1\n2\n", "\u2029"},
        {"the document's own marks", "\uFDD01\uFDD1", "\n1\n", "\uFDD0\uFDD1"},
        {"each named once, in order", "\u2029\u2028\u2029\uFDD1\u2028", "\n\n\n\n\n", "\u2029\u2028\uFDD1"},
        {"neighbours stay", "\u2027\u202A\uFDCF\uFDD2\uFDEF\uFFFE表\u3000", "\u2027\u202A\uFDCF\uFDD2\uFDEF\uFFFE表\u3000", ""},
        {"among Japanese", "身長\u2028体重", "身長\n体重", "\u2028"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TMemoText memo = MemoTextOf(c.Text);
        EXPECT_EQ(memo.Text, c.Memo);
        EXPECT_EQ(memo.Broken, c.Broken);
    }
}
