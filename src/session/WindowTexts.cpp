/*
 * Looks up the window's captions and accessible names by control name, and takes the access-letter
 * marks out of a caption. One constant table feeds both the lookup and the list of names, so an
 * entry added there reaches both at once. Taking out the marks is separate work on the string
 * given and does not read the table.
 */
#include "session/WindowTexts.h"

#include "runtime/NamedTexts.h"
#include "runtime/TovariError.h"

#include <utility>

namespace {

const TNamedTexts kTexts = {
    {"FormMain", "Tovari"},
    {"LabelHyouhon", "データ"},
    {"LabelEncodingTip", "データの文字コードと改行"},
    {"RadioGroupHenkan", "データの種類"},
    {"RadioGroupHenkan0", "分布表"},
    {"RadioGroupHenkan1", "標本"},
    {"CheckBoxHeading", "1行目は見出し"},
    {"PanelRetsu", "       列目の標本を"},
    {"ButtonColumn", "実行"},
    {"PanelMin", "下限を　　　　　　　に　"},
    {"PanelMax", "上限を　　　　　　　に　"},
    {"ButtonPicture", "変更"},
    {"LabelBunpu", "分布表"},
    {"PanelKaikyuuHaba", "　階級幅を　　　　　　に　　　　"},
    {"PanelKaikyuuAtai", "　階級値を　　　　　　に　　　　"},
    {"EditKaikyuuHaba", "1"},
    {"EditKaikyuuAtai", "0"},
    {"ButtonChange", "変更"},
    {"GridHeading0", "  階級値"},
    {"GridHeading1", "度数"},
    {"GridHeading2", " 順位 逆順"},
    {"WorkingWindow", "計算の過程"},
    {"FigureSaveTitle", "図を保存する"},
    {"FilterPng", "PNG (*.png)"},
    {"FilterSvg", "SVG (*.svg)"},
    {"ButtonCancel", "キャンセル"},
    {"NameMemoHyouhon", "データ"},
    {"NameStringGridData", "分布表"},
    {"NameEditKaikyuuHaba", "階級幅"},
    {"NameEditKaikyuuAtai", "階級値"},
    {"NameEditMin", "下限"},
    {"NameEditMax", "上限"},
    {"NameSpinEditColumn", "列目の標本"},
    {"NameComboColumnName", "列の名前"},
    {"NameMemoHyouji", "使い方"},
    {"NameMemoHoushiki", "計算方式"},
    {"NameImageHoushiki", "計算方式の図"},
    {"NameMemoKatei", "計算の過程"},
};

}  // namespace

std::string CaptionWithoutAccess(std::string_view caption)
{
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // The mark is skipped and the byte after it copied without a test of its own, so "a&&b"
        // gives "a&b". A "&" at the very end marks nothing and is kept.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

std::string WindowText(std::string_view name) { return NamedText(kTexts, name); }

std::vector<std::string> WindowTextNames() { return TextNames(kTexts); }
