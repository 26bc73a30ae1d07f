#include "session/WindowTexts.h"

#include "runtime/NamedTexts.h"
#include "runtime/TovariError.h"

#include <utility>

namespace {

const std::vector<TMenuEntry> kMenus = {
    {"", "MenuFile", "ファイル(&F)"},
    {"MenuFile", "MenuNew", "新規作成 (&New)", 'N'},
    {"MenuFile", "MenuOpen", "データを読む (&Open)", 'O'},
    {"MenuFile", "MenuMove", "データから分布表へ (&Move)", 'M'},
    {"MenuFile", "MenuFileShikiri1", "-"},
    {"MenuFile", "MenuSave", "標本を保存 (&Save)", 'S'},
    {"MenuFile", "MenuWrite", "分布表を保存 (&Write)", 'W'},
    {"MenuFile", "MenuBmp", "図を保存 (&Bitmap)", 'B'},
    {"MenuFile", "MenuCopy", "図をコピー (&Copy)", 'C', true},
    {"MenuFile", "MenuPrint", "図を印刷 (&Print)", 'P'},
    {"MenuFile", "MenuFileShikiri2", "-"},
    {"MenuFile", "MenuExit", "終了 (e&Xit)", 'X'},
    {"", "MenuView", "表示 (&V)"},
    {"MenuView", "MenuOrder", "昇順⇔降順"},
    {"MenuView", "MenuClass", "階級変更"},
    {"MenuView", "MenuDirection", "縦⇔横"},
    {"MenuView", "MenuHige", "ひげの範囲を変更"},
    {"MenuView", "MenuPicture", "図のサイズを変更 "},
    {"MenuView", "MenuViewShikiri", "-"},
    {"MenuView", "MenuCompare", "標本を並べる (&Groups)"},
    {"MenuView", "MenuKatei", "計算の過程を表示"},
    {"MenuView", "MenuKyoukaiShikiri", "-"},
    {"MenuView", "MenuKyoukai", "境界上の値を外れ値にする"},
    {"MenuView", "MenuLive", "動かして調べる"},
    {"MenuView", "MenuPractice", "練習…"},
    {"", "MenuHoushiki", "計算方式(&E)"},
    {"MenuHoushiki", "MenuH1", "方式&1"},
    {"MenuHoushiki", "MenuH2", "方式&2"},
    {"MenuHoushiki", "MenuH3", "方式&3"},
    {"MenuHoushiki", "MenuH4", "方式&4"},
    {"MenuHoushiki", "MenuH5", "方式&5"},
    {"MenuHoushiki", "MenuH6", "方式&6"},
    {"", "MenuHelp", "ヘルプ (&H)"},
    {"MenuHelp", "MenuHelpHyouji", "使い方"},
    {"MenuHelp", "MenuHelpHoushiki", "計算方式"},
};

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

const std::vector<TMenuEntry>& MenuEntries() { return kMenus; }

std::string MenuCaption(std::string_view name)
{
    for (const TMenuEntry& entry : kMenus)
        if (name == entry.Name) return entry.Caption;
    throw TovariError::RangeCheck();
}

std::string CaptionWithoutAccess(std::string_view caption)
{
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

std::string ShortcutText(const TMenuEntry& entry)
{
    if (entry.Key == 0) return {};
    return std::string(entry.Shift ? "Ctrl+Shift+" : "Ctrl+") + entry.Key;
}

std::string WindowText(std::string_view name) { return NamedText(kTexts, name); }

std::vector<std::string> WindowTextNames() { return TextNames(kTexts); }
