/*
 * Keeps the practice texts in one table of names and words, from which both the lookup by name and
 * the list of names are served, so an entry added to the table appears in both. Two further
 * functions make texts that depend on a value: the line describing how a round is worked out, and
 * the symbol for a mark.
 */
#include "practice/PracticeTexts.h"

#include "practice/MethodWords.h"
#include "practice/PracticeRound.h"
#include "runtime/NamedTexts.h"

namespace {

// LabelWorking and NameMemoWorking carry the same words, one as a caption and one as an accessible
// name, so a change of wording has to be made in both.
const TNamedTexts kTexts = {
    {"PracticeWindow", "練習"},
    {"LabelQuestionType", "問題の種類"},
    {"LabelNumber", "問題番号"},
    {"LabelSize", "データの大きさ n"},
    {"LabelKind", "データの種類"},
    {"ButtonNext", "次の問題"},
    {"ButtonMemo", "メモから"},
    {"ButtonMemoTip", "分布表のデータで練習します"},
    {"KindMemo", "メモのデータ"},
    {"OutliersHint", "例：25, 30　ないときは「なし」"},
    {"ButtonMark", "答え合わせ"},
    {"ButtonAnswers", "答えを見る"},
    {"CheckSortedTable", "並べた表を表示"},
    {"LabelLevel", "校種"},
    {"LevelJuniorHigh", "中学"},
    {"LevelHighSchool", "高校"},
    {"LabelWorking", "間違えた答えの計算の過程"},
    {"LabelSheetCount", "プリントの問題数"},
    {"SheetCountSuffix", " 問"},
    {"CheckSorted", "データを小さい順に並べる"},
    {"ButtonPrint", "練習プリント…"},
    {"LabelSheetParts", "印刷するもの"},
    {"SheetPartsBoth", "問題と解答"},
    {"SheetPartsProblems", "問題だけ"},
    {"SheetPartsKey", "解答だけ"},
    {"LabelSheetTypes", "プリントに入れる問題"},
    {"CheckSheetComputing", "計算"},
    {"ButtonPrintMarked", "答案を印刷…"},
    {"ButtonClose", "閉じる"},
    {"NameMemoData", "練習のデータ"},
    {"NameStringGridPractice", "練習の分布表"},
    {"NameImagePractice", "練習の箱ひげ図"},
    {"NameMemoWorking", "間違えた答えの計算の過程"},
    {"LabelStatements", "次の文は，箱ひげ図から読み取れることとして正しいですか。それぞれ選びましょう。"},
    {"LabelAnswerIs", "答え："},
    {"NameImageReading", "問題の箱ひげ図"},
    {"NameImageMatching", "問題のヒストグラムと箱ひげ図"},
    {"LabelMatching", "それぞれのヒストグラムと同じデータの箱ひげ図を選びましょう。"},
    {"ChooseNone", "（選ぶ）"},
};

}  // namespace

std::string PracticeText(std::string_view name) { return NamedText(kTexts, name); }

std::vector<std::string> PracticeTextNames() { return TextNames(kTexts); }

std::string SettingLine(const TPracticeSetting& setting)
{
    // Nothing is put between the two parts, so the 。 separating them has to come from one of the
    // parts.
    return "計算方式：" + SettingText(setting) + WhiskerRuleWords(setting.Level);
}

std::string MarkText(TMark mark)
{
    // There is no default, so a compiler can warn when a new mark is left out; NotTried ends at
    // the empty text below.
    switch (mark) {
    case TMark::Right: return "○";
    case TMark::Wrong: return "×";
    case TMark::RightFromOwnAnswers: return "△";
    case TMark::NotTried: break;
    }
    return {};
}
