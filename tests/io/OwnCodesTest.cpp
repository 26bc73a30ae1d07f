#include "io/TextCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A CP932 file with the codes a Japanese PC writes: 髙 in NEC's selection
// (EE E0) on one line and in IBM's row (FB FC, Windows's code) on the next,
// ≒ from NEC's row 13 (87 90; Windows writes 81 E0) and ¬ from IBM's row
// (FA 54; Windows writes 81 CA), then both in Windows's codes.
// 橋 is 8B B4, 田 93 63.
const std::string kFile =
    "name,score\r\n"
    "\xEE\xE0\x8B\xB4,80\r\n"
    "\xFB\xFC\x93\x63,75\r\n"
    "\x87\x90"
    "3.5,\xFA\x54\r\n"
    "\x81\xCA\x81\xE0\r\n";

const std::string kTakaNec = "\xEE\xE0";
const std::string kTakaWin = "\xFB\xFC";

std::string Saved(const TDecodedText& decoded, const std::string& text)
{
    return EncodeText(text, decoded.Format, {decoded.Text, decoded.OwnCodes}).Bytes;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

}  // namespace

TEST(OwnCodesTest, AFileWithTwoCodesForACharacterIsReadWholeAndSavedBackByteForByte)
{
    const TDecodedText decoded = DecodeText(kFile);
    EXPECT_FALSE(decoded.Damaged);
    EXPECT_FALSE(decoded.NoText);
    EXPECT_EQ(decoded.Text, "name,score\n髙橋,80\n髙田,75\n≒3.5,￢\n￢≒\n");
    EXPECT_EQ(decoded.OwnCodes.size(), 3u);
    EXPECT_EQ(Saved(decoded, decoded.Text), kFile);
    // Without the file's codes each character takes Windows's.
    EXPECT_EQ(EncodeText(decoded.Text, decoded.Format).Bytes,
              Replaced(Replaced(Replaced(kFile, kTakaNec, kTakaWin), "\x87\x90", "\x81\xE0"), "\xFA\x54", "\x81\xCA"));
}

// Each edit as the memo makes it, and the bytes a save writes: every
// character the edit left keeps the code the file had for it; what is typed
// anew gets Windows's code.
TEST(OwnCodesTest, AnEditedTextKeepsEachCharactersCodeAndGivesTypedCharactersWindowssCode)
{
    const TDecodedText decoded = DecodeText(kFile);
    const std::string& text = decoded.Text;
    struct TCase {
        const char* Name;
        std::string Text;
        std::string Bytes;
    } const cases[] = {
        {"a number changed on a line with an own code", Replaced(text, "髙橋,80", "髙橋,85"),
         Replaced(kFile, "\xEE\xE0\x8B\xB4,80", "\xEE\xE0\x8B\xB4,85")},
        {"a line typed at the start", "髙 1\n" + text, kTakaWin + " 1\r\n" + kFile},
        {"a line typed at the end", text + "髙\n", kFile + kTakaWin + "\r\n"},
        {"the line of NEC's 髙 deleted", Replaced(text, "髙橋,80\n", ""),
         Replaced(kFile, "\xEE\xE0\x8B\xB4,80\r\n", "")},
        {"two lines swapped", Replaced(Replaced(text, "髙橋,80\n髙田,75\n", "髙田,75\n髙橋,80\n"), "name", "NAME"),
         Replaced(Replaced(kFile, "\xEE\xE0\x8B\xB4,80\r\n\xFB\xFC\x93\x63,75\r\n",
                           "\xFB\xFC\x93\x63,75\r\n\xEE\xE0\x8B\xB4,80\r\n"),
                  "name", "NAME")},
        {"a 髙 typed before the file's on its line", Replaced(text, "髙橋,80", "髙髙橋,80"),
         Replaced(kFile, "\xEE\xE0\x8B\xB4,80", "\xEE\xE0\xFB\xFC\x8B\xB4,80")},
        {"characters typed around ≒ and ¬", Replaced(text, "≒3.5,￢", "x≒3.55,￢y"),
         Replaced(kFile,
                  "\x87\x90"
                  "3.5,\xFA\x54",
                  "x\x87\x90"
                  "3.55,\xFA\x54y")},
        {"¬ deleted, ≒ kept", Replaced(text, "≒3.5,￢", "≒3.5,"),
         Replaced(kFile,
                  "\x87\x90"
                  "3.5,\xFA\x54",
                  "\x87\x90"
                  "3.5,")},
        {"edits on the first and the last line", Replaced(Replaced(text, "name", "n"), "￢≒\n", "￢≒!\n"),
         Replaced(Replaced(kFile, "name", "n"), "\x81\xCA\x81\xE0\r\n", "\x81\xCA\x81\xE0!\r\n")},
        {"lines typed before and after, one line edited", "0\n" + Replaced(text, "≒3.5", "≒3.55") + "髙\n",
         "0\r\n" +
             Replaced(kFile,
                      "\x87\x90"
                      "3.5",
                      "\x87\x90"
                      "3.55") +
             kTakaWin + "\r\n"},
        {"a line deleted and one edited after it", Replaced(Replaced(text, "髙田,75\n", ""), "≒3.5", "≒3"),
         Replaced(Replaced(kFile, "\xFB\xFC\x93\x63,75\r\n", ""),
                  "\x87\x90"
                  "3.5",
                  "\x87\x90"
                  "3")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Saved(decoded, c.Text), c.Bytes);
    }
}

// After a save the saved text and the codes it was written in are the file's:
// a second edit and save keeps them again.
TEST(OwnCodesTest, TheCodesASaveWroteAreTheFilesFromThenOn)
{
    const TDecodedText decoded = DecodeText(kFile);
    const std::string first = "0\n" + decoded.Text;
    const TEncodedText saved = EncodeText(first, decoded.Format, {decoded.Text, decoded.OwnCodes});
    const std::string second = Replaced(first, "75", "76");
    EXPECT_EQ(EncodeText(second, decoded.Format, {first, saved.OwnCodes}).Bytes, "0\r\n" + Replaced(kFile, "75", "76"));
    // What a save in UTF-8 writes has no codes of its own.
    EXPECT_TRUE(EncodeText(first, {TEncoding::Utf8, false, TLineBreak::CrLf}, {decoded.Text, decoded.OwnCodes})
                    .OwnCodes.empty());
}

// In the other line breaks too, also where lines of the file end in CR LF
// before the own codes (each CR LF is one byte of the text).
TEST(OwnCodesTest, TheCodesStayWithTheirCharactersInEveryLineBreak)
{
    for (const char* lineBreak : {"\n", "\r"}) {
        SCOPED_TRACE(lineBreak[0] == '\n' ? "LF" : "CR");
        std::string file = kFile;
        for (std::size_t at = file.find("\r\n"); at != std::string::npos; at = file.find("\r\n", at))
            file.replace(at, 2, lineBreak);
        const TDecodedText decoded = DecodeText(file);
        EXPECT_EQ(Saved(decoded, decoded.Text), file);
        EXPECT_EQ(Saved(decoded, Replaced(decoded.Text, "80", "8")), Replaced(file, ",80", ",8"));
    }
}
