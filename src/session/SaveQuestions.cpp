#include "session/SaveQuestions.h"

#include "io/TextCodec.h"
#include "runtime/Utf8.h"

#include <cstdio>

namespace {

// Enough characters to recognise; the rest are summed up.
constexpr int kUnkeptShown = 20;
constexpr char32_t kReplacement = 0xFFFD;

// The characters, one blank between them; more than kUnkeptShown end in " …".
// `skipReplacement` leaves out U+FFFD (damaged bytes are told about as bytes).
std::string UnkeptList(const std::string& unkept, bool skipReplacement)
{
    std::string shown;
    int count = 0;
    for (std::size_t i = 0; i < unkept.size();) {
        const TUtf8Char c = ReadUtf8(unkept, i);
        const std::size_t length = c.Length ? c.Length : 1;
        if (skipReplacement && c.Code == kReplacement) {
            i += length;
            continue;
        }
        if (count == kUnkeptShown) return shown + " …";
        if (count) shown += ' ';
        shown.append(unkept, i, length);
        i += length;
        ++count;
    }
    return shown;
}

// Characters that show nothing of their own, by their code points: "U+2028 U+FDD0".
std::string CodePointList(const std::string& characters)
{
    std::string names;
    for (std::size_t i = 0; i < characters.size();) {
        const TUtf8Char c = ReadUtf8(characters, i);
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c.Code));
        if (!names.empty()) names += ' ';
        names += name;
        i += c.Length ? c.Length : 1;
    }
    return names;
}

}  // namespace

TQuestionText ReplaceMemoQuestion()
{
    return {"データが変更されています。保存しますか？", {"保存する(&S)", "保存しない(&N)", "キャンセル"}, 0, 2};
}

bool NeedsUtf8(const std::string& unkept, bool damaged) { return !unkept.empty() || damaged; }

TQuestionText LossySaveQuestion(const TTextFormat& format, const std::string& unkept, bool damaged,
                                const std::string& broken)
{
    const std::string shown = UnkeptList(unkept, damaged);
    std::string text;
    if (!shown.empty()) text += "次の文字は " + EncodingName(format) + " で保存できません: " + shown + "\n";
    if (damaged) text += "ファイルを読んだとき文字にならなかったバイトは元に戻せません。\n";
    if (!broken.empty())
        text += "次の文字はメモで改行になっているため、改行として保存されます: " + CodePointList(broken) + "\n";
    if (!NeedsUtf8(unkept, damaged)) return {text + "保存しますか？", {"保存する(&S)", "キャンセル"}, 0, 1};
    return {text + "UTF-8 で保存しますか？", {"UTF-8 で保存(&U)", "キャンセル"}, 0, 1};
}
