#include "session/Menus.h"

#include "data/QuartileMethods.h"
#include "runtime/TovariError.h"
#include "session/Session.h"

namespace {

constexpr TViews kDesktop = TViews::Desktop;
constexpr TViews kBoth = TViews::Both;

std::vector<TMenuEntry> MenuTable()
{
    std::vector<TMenuEntry> entries = {
        {"", "MenuFile", "ファイル(&F)"},
        {"MenuFile", "MenuNew", "新規作成 (&New)", 'N'},
        {"MenuFile", "MenuOpen", "データを読む (&Open)", 'O', false, kBoth},
        {"MenuFile", "MenuMove", "データから分布表へ (&Move)", 'M', false, kBoth},
        {"MenuFile", "MenuFileShikiri1", "-"},
        {"MenuFile", "MenuSave", "標本を保存 (&Save)", 'S', false, kBoth},
        {"MenuFile", "MenuWrite", "分布表を保存 (&Write)", 'W'},
        {"MenuFile", "MenuBmp", "図を保存 (&Bitmap)", 'B', false, kBoth},
        {"MenuFile", "MenuCopy", "図をコピー (&Copy)", 'C', true},
        {"MenuFile", "MenuPrint", "図を印刷 (&Print)", 'P', false, kBoth},
        {"MenuFile", "MenuFileShikiri2", "-", 0, false, kDesktop, kDesktop},
        {"MenuFile", "MenuExit", "終了 (e&Xit)", 'X', false, kDesktop, kDesktop},
        {"", "MenuView", "表示 (&V)"},
        {"MenuView", "MenuOrder", "昇順⇔降順"},
        {"MenuView", "MenuClass", "階級変更"},
        {"MenuView", "MenuDirection", "縦⇔横"},
        {"MenuView", "MenuHige", "ひげの範囲を変更"},
        {"MenuView", "MenuPicture", "図のサイズを変更 "},
        {"MenuView", "MenuViewShikiri", "-"},
        {"MenuView", "MenuCompare", "標本を並べる (&Groups)", 0, false, kDesktop, kBoth, TMenuCheck::Comparison},
        {"MenuView", "MenuKatei", "計算の過程を表示", 0, false, kDesktop, kBoth, TMenuCheck::Working},
        {"MenuView", "MenuKyoukaiShikiri", "-"},
        // The fence rule of textbooks that call a value at a fence an
        // outlier; off, as at start, such a value ends its whisker.
        {"MenuView", "MenuKyoukai", "境界上の値を外れ値にする", 0, false, kDesktop, kBoth, TMenuCheck::FenceRule},
        {"MenuView", "MenuPractice", "練習…"},
        {"", "MenuHoushiki", "計算方式(&E)"},
    };
    for (const TQuartileMethod& method : QuartileMethods()) {
        const std::string number = std::to_string(method.Number);
        entries.push_back({"MenuHoushiki", "MenuH" + number, "方式&" + number, 0, false, kDesktop, kBoth,
                           TMenuCheck::Method, method.Number});
    }
    const std::vector<TMenuEntry> help = {
        {"", "MenuHelp", "ヘルプ (&H)"},
        {"MenuHelp", "MenuHelpHyouji", "使い方"},
        {"MenuHelp", "MenuHelpHoushiki", "計算方式"},
        // For a school's staff and a teacher: the guide in Japanese, and
        // which edition a class runs.
        {"MenuHelp", "MenuHelpShikiri", "-"},
        {"MenuHelp", "MenuHelpGuide", "ガイド"},
        {"MenuHelp", "MenuHelpVersion", "バージョン情報"},
    };
    entries.insert(entries.end(), help.begin(), help.end());
    return entries;
}

}  // namespace

bool Includes(TViews views, TView view)
{
    return (static_cast<std::uint8_t>(views) & static_cast<std::uint8_t>(view)) != 0;
}

const std::vector<TMenuEntry>& MenuEntries()
{
    static const std::vector<TMenuEntry> entries = MenuTable();
    return entries;
}

std::vector<TMenuEntry> MenuEntriesOf(TView view)
{
    std::vector<TMenuEntry> shown;
    for (const TMenuEntry& entry : MenuEntries())
        if (Includes(entry.ShownIn, view)) shown.push_back(entry);
    return shown;
}

std::string MenuCaption(std::string_view name)
{
    for (const TMenuEntry& entry : MenuEntries())
        if (name == entry.Name) return entry.Caption;
    throw TovariError::RangeCheck();
}

std::string ShortcutText(const TMenuEntry& entry)
{
    if (entry.Key == 0) return {};
    return std::string(entry.Shift ? "Ctrl+Shift+" : "Ctrl+") + entry.Key;
}

bool MenuChecked(const TMenuEntry& entry, const TSession& session, bool workingShown)
{
    switch (entry.Check) {
    case TMenuCheck::None: return false;
    case TMenuCheck::Method: return session.Table().Method == entry.Method;
    case TMenuCheck::Comparison: return session.ComparisonShown();
    case TMenuCheck::Working: return workingShown;
    case TMenuCheck::FenceRule: return session.Table().OutliersOnFence;
    }
    return false;
}
