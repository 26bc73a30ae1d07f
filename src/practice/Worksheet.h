#pragma once
// The content of a practice worksheet: one page of problems (1 to 6) with
// their data and empty answers, and the key with each problem's answers and
// working. Plain texts (UTF-8); the print lays them out on its pages.
#include "practice/AnswerItems.h"
#include "practice/PracticeSolution.h"

#include <array>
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
    std::vector<std::string> Values;  // the data in the sheet's order
};

struct TWorksheetAnswers {
    std::string Title;                              // "問題 4821"
    std::string Caption;                            // "9 人の身長（cm）"
    std::vector<std::string> Ascending;             // the data in ascending order, as the working counts them
    std::array<std::string, kAnswerCount> Answers;  // by IndexOf, as RightAnswerText gives them
    std::vector<std::string> Working;               // the whole working, as the working window shows it
};

struct TWorksheet {
    std::string Heading;                         // "箱ひげ図の練習"
    std::string NameLine;                        // where the student writes class, number and name
    std::vector<std::string> Instructions;       // the method, the fence rule, the order of the data
    std::array<std::string, kAnswerCount> AnswerLabels;  // the answer boxes' names, by IndexOf
    std::vector<TWorksheetProblem> Problems;
    std::string KeyHeading;  // "箱ひげ図の練習　解答"
    std::vector<TWorksheetAnswers> Key;  // one per problem, in the same order
};

struct TWorksheetSetting {
    TPracticeSetting Practice;
    bool Sorted = false;  // the data in ascending order, or as drawn
};

// The worksheet of the problems with these numbers. Raises the range-check
// error for no number, more than six, or one that names no problem.
TWorksheet MakeWorksheet(const std::vector<int>& numbers, const TWorksheetSetting& setting);
