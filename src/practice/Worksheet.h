#pragma once
// The content of a practice worksheet: the problems (1 to 6) with their
// data, the rule in words and empty answers, and the key with each
// problem's box plot, answers and working. Plain texts (UTF-8) and the
// numbers the box plots are drawn from; WorksheetLayout places them on A4.
#include "data/BoxPoints.h"
#include "practice/AnswerItems.h"
#include "practice/PracticeSolution.h"
#include "practice/QuestionSheet.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kMostWorksheetProblems = 6;
// The problems a worksheet is offered with.
inline constexpr int kDefaultWorksheetProblems = 4;

// The fence rule in the words of the worksheet and the practice window:
// "境界ちょうどの値は外れ値とします。", or "境界ちょうどの値は外れ値とせず，
// ひげの内側とします。".
std::string FenceRuleSentence(bool outliersOnFence);

struct TWorksheetProblem {
    int Number = 0;
    std::string Title;                // "問題 4821": the number that gives the problem back on screen
    std::string Caption;              // "9 人の身長（cm）"
    std::vector<std::string> Values;  // the data in the sheet's order, as written
    // The data's least and greatest value: the number line under the
    // problem reaches both.
    double Least = 0;
    double Greatest = 0;
};

// What the key's box plot is drawn from (positions on the number line).
using TKeyPlot = TBoxPoints;

struct TWorksheetAnswers {
    std::string Title;                              // "問題 4821"
    std::string Caption;                            // "9 人の身長（cm）"
    std::vector<std::string> Ascending;             // the data in ascending order, as the working counts them
    std::array<std::string, kAnswerCount> Answers;  // by IndexOf, as RightAnswerText gives them
    std::vector<std::string> Working;               // the whole working, for values written out (KeyWorking)
    TKeyPlot Plot;
    double Least = 0;  // the number line's reach, as the problem's
    double Greatest = 0;
};

// One blank of the name line: the word and the line to write on, before
// the word ("　　年") or after it ("名前　　　　").
struct TNameBlank {
    std::string Word;
    double LineMm = 0;
    bool LineBefore = true;
};

struct TWorksheet {
    std::string Heading;                 // "箱ひげ図の練習"
    std::string NameLine;                // where the student writes class, number and name
    std::vector<TNameBlank> NameBlanks;  // the same with the lines to write on
    std::vector<std::string>
        Instructions;  // what to find, the method's rule in words, the fences, rounding, the order of the data
    std::array<std::string, kAnswerCount> AnswerLabels;  // the answer boxes' names, by IndexOf
    std::vector<TAnswerItem> Items;                      // those the level asks for, in the sheet's order
    std::vector<TWorksheetProblem> Problems;
    // The questions to read, match and compare after the problems, each
    // with its own key.
    std::vector<TQuestionSheetProblem> Questions;
    std::string KeyHeading;              // "箱ひげ図の練習　解答"
    std::vector<TWorksheetAnswers> Key;  // one per problem, in the same order
};

struct TWorksheetSetting {
    TPracticeSetting Practice;
    bool Sorted = false;  // the data in ascending order, or as drawn
};

// What a print holds: the problems, the key, or both (the key on pages of its own).
enum class TWorksheetParts : std::uint8_t { ProblemsAndKey, Problems, Key };

// The name line of the sheet and of a student's marked sheet: 年, 組, 番
// each after a line, 名前 before one.
std::vector<TNameBlank> NameBlanks();

// The worksheet of the problems with these numbers, at the setting's level.
// Raises the range-check error for no number, more than six, or one that
// names no problem.
TWorksheet MakeWorksheet(const std::vector<int>& numbers, const TWorksheetSetting& setting);

// A question of a worksheet: its type and its problem's number.
struct TSheetQuestionPick {
    TSheetQuestion Type = TSheetQuestion::Read;
    int Number = 0;
};
inline constexpr int kMostSheetQuestions = 18;  // six of each type

// `count` questions of each of `types`, in that order, numbered from `first`
// on (1 after 9999): what a teacher prints beside the computing problems.
std::vector<TSheetQuestionPick> SheetQuestionPicks(const std::vector<TSheetQuestion>& types, int first, int count);

// The worksheet of the computing problems `numbers` (none, or up to six)
// and then the questions, the questions worked at `level` (the problems at
// the setting's, which the views make the same); the instructions of the
// computing problems only with them. Raises the range-check error for
// nothing at all, more than six problems or 18 questions, or a number
// that names none.
TWorksheet MakeWorksheet(const std::vector<int>& numbers, const std::vector<TSheetQuestionPick>& questions,
                         TPracticeLevel level, const TWorksheetSetting& setting);
