/*
 * Holds the wording of the two help pages as tables of indentation and text, and turns a table
 * into plain strings on request. UsagePageText and MethodPageText each pass their own table to
 * Lines, which builds a fresh vector, so a caller may change its copy freely. The tables are
 * filled during start-up, so initialisers of static objects in other files must not call these
 * functions.
 */
#include "session/HelpTexts.h"

namespace {

// Page texts. Each line is its leading blanks and the rest; the rest is kept
// apart so the indentation stays visible here. "\u3000" is the ideographic
// space, written as an escape because it looks like a blank.

struct PageLine {
    // Must not be negative: the string constructor in Lines takes it as an unsigned size.
    int blanks;
    const char* text;
};

const std::vector<PageLine> kUsageLines = {
    {0, ""},
    {2, "標本ファイル（読み込み＝Ctrl-O\u3000保存＝Ctrl-S）"},
    {6, "１列目：男子の記録"},
    {6, "２列目：女子の記録"},
    {6, "："},
    {6, "のように，縦に１つの標本グループを書きます。"},
    {0, ""},
    {2, "分布ファイル（読み込み＝Ctrl-O\u3000保存＝  Ctrl-W）"},
    {6, "１列目：階級値"},
    {6, "２列目：度数"},
    {6, "の２列からなります。"},
    {0, ""},
    {6, "３列目：順位"},
    {6, "は自動的に計算されます。"},
    {0, ""},
    {2, "図を保存（Ctrl-B）"},
    {6, "図をビットマップ形式で保存します。"},
    {0, ""},
    {2, "階級変更"},
    {6, "階級幅と，階級値の代表を１つ指定します。"},
    {6, "階級幅＝０とすると，読み込み時の状態に戻ります。"},
    {0, ""},
    {2, "順序変更"},
    {6, "分布表の階級を，昇順で書くか，降順で書くか切り替えます。"},
    {0, ""},
    {2, "ひげの範囲変更"},
    {6, "データ全体か，"},
    // U+FF0D and U+FF5E: the CP932 characters 0x817C and 0x8160.
    {6, "第一四分位\uFF0D四分範囲・１.５\uFF5E第三四分位＋四分範囲・１.５か"},
    {6, "切り替えます。"},
    {0, ""},
    {2, "図の向きを変更"},
    {6, "分布表と同じ縦向きに描くか，横向きに描くか切り替えます。"},
    {0, ""},
    {2, "描く範囲を変更"},
    {6, "２つの標本を比較するために，数直線の範囲を同じにしたいとき，"},
    {6, "範囲を広げることができます。"},
    {0, ""},
    {2, "\u3000\u3000\u3000        \u3000\u3000\u3000［閉じる］"},
    {1, ""},
    {1, ""},
};

// Display text only; the formulas give positions in the ordered data. 方式5 and 方式6 differ when m2
// is whole: for n = 9, m2 = 5, 方式5 gives m1 = (1+5)/2 = 3 and 方式6 gives m1 = (1+4)/2 = 2.5.
const std::vector<PageLine> kMethodLines = {
    {0, ""},
    {2, "四分位点 m1，m2，m3 を計算する方式が"},
    {2, "いくつかあります。"},
    {0, ""},
    {2, "どの方式でも，"},
    {2, "m2 は中央点と一致し，"},
    {6, "m2 = (n+1)/2"},
    {2, "になり，"},
    {2, "m1 と m3 は，m2 に関して対称で"},
    {6, "m3 = n+1-m1"},
    {2, "になります。"},
    {0, ""},
    {2, "方式1"},
    {6, "m1 = (1n+3)/4"},
    {6, "m2 = (2n+2)/4"},
    {6, "m3 = (3n+1)/4"},
    {2, "方式2"},
    {6, "m1 = n/4"},
    {6, "m2 = (n+1)/2"},
    {6, "m3 = n+1-m1"},
    {2, "方式3"},
    {6, "m1 = (1n+2)/4"},
    {6, "m2 = (2n+2)/4"},
    {6, "m3 = (3n+2)/4"},
    {2, "方式4"},
    {6, "m2 = (1+n)/2"},
    {6, "m1 = (1+m2)/2"},
    {6, "m3 = (m2+n)/2"},
    {2, "方式5"},
    {6, "m2 = (1+n)/2"},
    {6, "m1 = (1+(m2以下の最大の整数))/2"},
    {6, "m3 = (n+(m2以上の最小の整数))/2"},
    {2, "方式6"},
    {6, "m2 = (1+n)/2"},
    {6, "m1 = (1+(m2未満の最大の整数))/2"},
    {6, "m3 = (n+(m2超過の最小の整数))/2"},
    {0, ""},
    {2, "\u3000\u3000\u3000\u3000\u3000\u3000［閉じる］"},
    {1, ""},
    {1, ""},
};

std::vector<std::string> Lines(const std::vector<PageLine>& lines)
{
    std::vector<std::string> result;
    result.reserve(lines.size());
    // {6, "m2 = n/4"} would become six blanks and the text; {0, ""} gives an empty string, {1, ""}
    // a single blank.
    for (const PageLine& line : lines) result.push_back(std::string(line.blanks, ' ') + line.text);
    return result;
}

}  // namespace

std::vector<std::string> UsagePageText() { return Lines(kUsageLines); }
std::vector<std::string> MethodPageText() { return Lines(kMethodLines); }
