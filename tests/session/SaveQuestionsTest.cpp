// The questions before data are lost or saved with a loss, as both views
// ask them.
#include "session/SaveQuestions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The default format is the CP932 one: the expected questions below name CP932 for it.
const TTextFormat kCp932{};
const TTextFormat kUtf16{TEncoding::Utf16Le, true, TLineBreak::CrLf};

TEST(SaveQuestions, ReplacingTypedDataOffersSaveDiscardCancel)
{
    const TQuestionText q = ReplaceMemoQuestion();
    EXPECT_EQ(q.Text, "データが変更されています。保存しますか？");
    // ASSERT rather than EXPECT: with a wrong count the test must stop before the indices below
    // reach into Buttons.
    ASSERT_EQ(q.Buttons.size(), 3u);
    // The buttons are found through the question's own indices, so the wording and the roles of
    // Enter and Escape are held here, not the order of the buttons.
    EXPECT_EQ(q.Buttons[q.DefaultButton], "保存する(&S)");
    EXPECT_EQ(q.Buttons[q.EscapeButton], "キャンセル");
}

// The question names what the user would lose: the data, the table or both.
TEST(SaveQuestions, UnsavedNamesWhatWasChanged)
{
    const struct {
        bool memo;
        bool table;
        const char* text;
    } cases[] = {
        {true, false, "データが変更されています。保存しますか？"},
        {false, true, "分布表が変更されています。保存しますか？"},
        {true, true, "データと分布表が変更されています。保存しますか？"},
    };
    for (const auto& c : cases) {
        const TQuestionText q = UnsavedQuestion(c.memo, c.table);
        EXPECT_EQ(q.Text, c.text) << c.memo << c.table;
        ASSERT_EQ(q.Buttons.size(), 3u);
        EXPECT_EQ(q.Buttons[q.DefaultButton], "保存する(&S)");
        EXPECT_EQ(q.Buttons[q.EscapeButton], "キャンセル");
    }
}

TEST(SaveQuestions, LossySaves)
{
    // Twenty-one characters, one more than the question lists: 拾 is the twentieth and the last
    // shown, and 廿 becomes the ellipsis.
    const std::string twentyOne = "一二三四五六七八九十壱弐参肆伍陸漆捌玖拾廿";
    const struct {
        const char* what;
        TTextFormat format;
        std::string unkept;
        bool damaged;
        // Told as code points, not as the characters themselves, with as many hex digits as
        // needed: U+2028 has four, U+1F600 five.
        std::string broken;
        std::string text;
        const char* yes;
    } cases[] = {
        {"unkept", kCp932, "😀é", false, "", "次の文字は CP932 で保存できません: 😀 é\nUTF-8 で保存しますか？",
         "UTF-8 で保存(&U)"},
        {"more than twenty", kCp932, twentyOne, false, "",
         "次の文字は CP932 で保存できません: 一 二 三 四 五 六 七 八 九 十 壱 弐 参 肆 伍 陸 漆 捌 玖 拾 …\nUTF-8 "
         "で保存しますか？",
         "UTF-8 で保存(&U)"},
        {"damaged only", kCp932, "\uFFFD", true, "",
         "ファイルを読んだとき文字にならなかったバイトは元に戻せません。\nUTF-8 で保存しますか？", "UTF-8 で保存(&U)"},
        {"damaged and unkept", kCp932, "\uFFFDé", true, "",
         "次の文字は CP932 で保存できません: é\nファイルを読んだとき文字にならなかったバイトは元に戻せません。\nUTF-8 "
         "で保存しますか？",
         "UTF-8 で保存(&U)"},
        {"broken only", kUtf16, "", false, "\u2028\uFDD0",
         "次の文字はメモで改行になっているため、改行として保存されます: U+2028 U+FDD0\n保存しますか？", "保存する(&S)"},
        {"a code point past the plane", kUtf16, "", false, "\U0001F600",
         "次の文字はメモで改行になっているため、改行として保存されます: U+1F600\n保存しますか？", "保存する(&S)"},
    };
    for (const auto& c : cases) {
        const TQuestionText q = LossySaveQuestion(c.format, c.unkept, c.damaged, c.broken);
        EXPECT_EQ(q.Text, c.text) << c.what;
        ASSERT_EQ(q.Buttons.size(), 2u) << c.what;
        EXPECT_EQ(q.Buttons[q.DefaultButton], c.yes) << c.what;
        EXPECT_EQ(q.Buttons[q.EscapeButton], "キャンセル") << c.what;
        // NeedsUtf8 must agree with the button offered: unkept or damaged characters lead to
        // UTF-8, broken ones alone keep the format and the plain save. The std::string makes this
        // a comparison of text, not of pointers.
        EXPECT_EQ(NeedsUtf8(c.unkept, c.damaged), std::string(c.yes) != "保存する(&S)") << c.what;
    }
}

}  // namespace
