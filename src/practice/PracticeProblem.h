#pragma once
// A practice problem: the values a student works from, each as the text the
// student reads and the number the program's reader makes of that text.
#include "practice/DataKind.h"

#include <string>
#include <vector>

struct TPracticeValue {
    std::string Text;  // as shown: "163.4"
    double Value = 0;  // the reader's reading of Text
};

struct TPracticeProblem {
    // 1 .. 9999 for a drawn problem (its number gives it back); 0 for the
    // data of the memo's table.
    int Number = 0;
    TDataKind Kind = TDataKind::TestMarks;  // of a drawn problem
    // One per observation, in the order drawn (the memo's data ascending).
    std::vector<TPracticeValue> Values;

    bool FromMemo() const { return Number == 0; }
    int Size() const { return static_cast<int>(Values.size()); }
};

// "問題 4821", or "メモのデータ" for the memo's data.
std::string ProblemTitle(const TPracticeProblem& problem);

// What the values are: "9 人の身長（cm）", or "47 個の値" for the memo's data.
std::string ProblemCaption(const TPracticeProblem& problem);

// The texts of the values in the order drawn, or in ascending order of
// their values (equal values in the order drawn).
std::vector<std::string> ValueTexts(const TPracticeProblem& problem, bool ascending);
