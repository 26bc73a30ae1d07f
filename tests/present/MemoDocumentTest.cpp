// The memo document's sample save: for a file of each encoding, unedited and
// edited, which bytes it writes, in which format, and what it asks first.
#include "present/MemoDocument.h"

#include "io/TextCodec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr TTextFormat kUtf8Lf{TEncoding::Utf8, false, TLineBreak::Lf};
constexpr TTextFormat kUtf8BomLf{TEncoding::Utf8, true, TLineBreak::Lf};
constexpr TTextFormat kUtf8CrLf{TEncoding::Utf8, false, TLineBreak::CrLf};
constexpr TTextFormat kUtf16Le{TEncoding::Utf16Le, true, TLineBreak::CrLf};
constexpr TTextFormat kUtf16Be{TEncoding::Utf16Be, true, TLineBreak::Lf};

// The loss a question names: what the file's encoding cannot keep, whether
// bytes were no characters, which characters become line breaks.
struct TLoss {
    std::string Unkept;
    bool Damaged = false;
    std::string Broken;
};

struct TSaveCase {
    const char* Name;
    std::string File;                  // the file's bytes
    std::optional<std::string> Typed;  // the memo's text after typing, if typed into
    std::string Bytes;                 // what the save writes
    TTextFormat Format;                // and in which format
    std::optional<TLoss> Asked;        // the question's loss; none: nothing asked
};

const TSaveCase kSaves[] = {
    {"CP932 kept byte for byte", "\x8d\x91\x8c\xea\r\n1.5\r\n", std::nullopt, "\x8d\x91\x8c\xea\r\n1.5\r\n",
     kNativeTextFormat, std::nullopt},
    {"CP932 edited, every character kept", "1\r\n2\r\n", "1\n2\n3.25\n", "1\r\n2\r\n3.25\r\n", kNativeTextFormat,
     std::nullopt},
    {"CP932 edited with a character it lacks: UTF-8 instead", "1\r\n", "1\n\xf0\x9f\x98\x80 2\n",
     "1\r\n\xf0\x9f\x98\x80 2\r\n", kUtf8CrLf, TLoss{"\xf0\x9f\x98\x80"}},
    // 髙 in NEC's selection (EE E0) keeps its code, edited too, with no
    // question; one typed anew takes Windows's FB FC. A second save of the
    // same text writes the same codes.
    {"CP932 own codes kept", "\xee\xe0,1\r\n", std::nullopt, "\xee\xe0,1\r\n", kNativeTextFormat, std::nullopt},
    {"CP932 own codes kept through an edit", "\xee\xe0,1\r\n", "\xe9\xab\x99,1\n\xe9\xab\x99,2\n",
     "\xee\xe0,1\r\n\xfb\xfc,2\r\n", kNativeTextFormat, std::nullopt},
    {"UTF-8 kept", "\xe5\x9b\xbd\xe8\xaa\x9e\n72\n", std::nullopt, "\xe5\x9b\xbd\xe8\xaa\x9e\n72\n", kUtf8Lf,
     std::nullopt},
    {"UTF-8 edited keeps its line break", "\xe5\x9b\xbd\n72\n", "\xe5\x9b\xbd\n72\n8\n", "\xe5\x9b\xbd\n72\n8\n",
     kUtf8Lf, std::nullopt},
    {"UTF-8 with a byte order mark keeps it",
     "\xef\xbb\xbf"
     "1\n",
     "1\n2\n",
     "\xef\xbb\xbf"
     "1\n2\n",
     kUtf8BomLf, std::nullopt},
    {"UTF-16 LE",
     std::string("\xff\xfe"
                 "1\0\r\0\n\0",
                 8),
     "2\n",
     std::string("\xff\xfe"
                 "2\0\r\0\n\0",
                 8),
     kUtf16Le, std::nullopt},
    {"UTF-16 BE",
     std::string("\xfe\xff\0"
                 "1\0\n",
                 6),
     std::nullopt,
     std::string("\xfe\xff\0"
                 "1\0\n",
                 6),
     kUtf16Be, std::nullopt},
    // Bytes that were no characters cannot be written back: UTF-8 keeps the
    // stand-in for them.
    {"CP932 with a byte that was no character", "1\r\n\xff\r\n", std::nullopt, "1\r\n\xef\xbf\xbd\r\n", kUtf8CrLf,
     TLoss{"", true}},
    {"UTF-8 with a byte order mark and a byte that was no character",
     "\xef\xbb\xbf"
     "1\n\xff\n",
     std::nullopt,
     "\xef\xbb\xbf"
     "1\n\xef\xbf\xbd\n",
     kUtf8BomLf, TLoss{"", true}},
    // A line separator is a line break in the memo: unedited, the file's own
    // text keeps it; edited, the memo's line breaks are written and it is said.
    {"a line separator unedited",
     "1\xe2\x80\xa8"
     "2\n",
     std::nullopt,
     "1\xe2\x80\xa8"
     "2\n",
     kUtf8Lf, std::nullopt},
    {"a line separator edited",
     "1\xe2\x80\xa8"
     "2\n",
     "1\n2\n3\n", "1\n2\n3\n", kUtf8Lf, TLoss{"", false, "\xe2\x80\xa8"}},
};

}  // namespace

TEST(MemoDocument, TheSaveWritesEachEncodingAndAsksOnlyBeforeALoss)
{
    for (const TSaveCase& c : kSaves) {
        SCOPED_TRACE(c.Name);
        TMemoDocument document;
        const TDecodedText decoded = DecodeText(c.File);
        std::string memo = document.Fill(decoded);
        ASSERT_FALSE(document.Edited());
        if (c.Typed) {
            memo = *c.Typed;
            document.SetEdited(true);
        }
        const TSaveChoice choice = document.SaveChoice(memo);
        EXPECT_EQ(choice.Bytes, c.Bytes);
        EXPECT_EQ(choice.Format, c.Format);
        if (c.Asked)
            EXPECT_EQ(choice.Question.Text,
                      LossySaveQuestion(decoded.Format, c.Asked->Unkept, c.Asked->Damaged, c.Asked->Broken).Text);
        else
            EXPECT_EQ(choice.Question.Text, "");

        // Once written, the bytes' format is the memo's, and the same text saves without a question.
        document.Saved(choice);
        EXPECT_FALSE(document.Edited());
        EXPECT_EQ(document.Format(), c.Format);
        const TSaveChoice again = document.SaveChoice(memo);
        EXPECT_EQ(again.Question.Text, "");
        EXPECT_EQ(again.Bytes, c.Bytes);
    }
}

TEST(MemoDocument, TypedDataAreAnEditedMemoThatHoldsSomething)
{
    TMemoDocument document;
    document.Fill(DecodeText("1\r\n"));
    EXPECT_FALSE(document.TypedData(false));
    document.SetEdited(true);
    EXPECT_TRUE(document.TypedData(false));
    EXPECT_FALSE(document.TypedData(true));  // typed away to nothing
    // A file read anew, or New, forgets the typing and the file's format.
    document.Fill(
        DecodeText("\xef\xbb\xbf"
                   "1\n"));
    EXPECT_FALSE(document.Edited());
    EXPECT_EQ(document.FormatLabel(), "UTF-8 BOM付き / LF");
    document.SetEdited(true);
    document.Clear();
    EXPECT_FALSE(document.Edited());
    EXPECT_EQ(document.Format(), kNativeTextFormat);
    EXPECT_EQ(document.FormatLabel(), "CP932 / CR LF");
}

TEST(MemoDocument, TypedSeparatorsAreLineBreaks)
{
    EXPECT_EQ(TypedMemoText("1\u20282\u2029"
                            "3"),
              "1\n2\n3");
    EXPECT_EQ(TypedMemoText("4\t5"), "4\t5");
}
