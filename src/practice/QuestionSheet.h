#pragma once
// The questions of a worksheet beside the computing problems: 箱ひげ図を読む,
// ヒストグラムと箱ひげ図 and 比べる, each problem with its drawings, its
// statements or its histograms to match, the instruction in textbook
// words, and its key with the reasons. Plain texts (UTF-8) and the
// drawings' data; WorksheetLayout places them on A4.
#include "data/BoxPlotStrip.h"
#include "data/HistogramRow.h"
#include "practice/PracticeLevel.h"
#include "practice/PracticeSolution.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TSheetQuestion : std::uint8_t { Read, Match, Compare };
inline constexpr TSheetQuestion kSheetQuestions[] = {TSheetQuestion::Read, TSheetQuestion::Match,
                                                     TSheetQuestion::Compare};

// 「箱ひげ図を読む」, 「ヒストグラムと箱ひげ図」, 「比べる」: the question types'
// names on the sheet and in the choice of what to print.
std::string SheetQuestionName(TSheetQuestion type);

// The marks a student ticks beside a statement, in order: 「正しい」,
// 「正しくない」, 「わからない」 (この図からはわからない).
std::vector<std::string> VerdictBoxLabels();

struct TQuestionKeyLine {
    std::string Lead;  // 「(1)　正しくない」, 「A–イ」, 「答え　8 人」
    std::string Reason;
};

struct TQuestionSheetProblem {
    TSheetQuestion Type = TSheetQuestion::Read;
    std::string Title;         // 「箱ひげ図を読む　問題 123」
    std::string Caption;       // 「30 人のテストの得点（点）」
    std::string Instruction;   // what to do, in textbook words
    TBoxPlotStrip Strip;       // the box plots (ア, イ … when matching)
    THistogramRow Histograms;  // matching only
    // 箱ひげ図を読む and 比べる: the statements to judge and the count to write.
    std::vector<std::string> Statements;
    std::string CountQuestion, CountUnit;
    // The key: each statement's verdict (or each histogram's box plot) with
    // its reason, then the count.
    std::string KeyHeading;  // 「A–イ　B–ア　C–ウ」 when matching
    std::vector<TQuestionKeyLine> Key;
};

// Problem `number` of `type` at `level`, worked by the setting's method and
// fence rule. Raises the range-check error for a number that names none.
TQuestionSheetProblem QuestionSheetProblemOf(TSheetQuestion type, int number, TPracticeLevel level,
                                             const TPracticeSetting& setting);

// A statement's number on the sheet: 「(1)」.
std::string StatementMark(int index);
