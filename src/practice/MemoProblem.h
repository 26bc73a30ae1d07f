#pragma once
// A practice problem from the data of the main table, so that a class can
// work on its own measurements.
#include "data/TableState.h"
#include "practice/PracticeProblem.h"

#include <string>

// The most observations a practice table holds: one row each, as the sample
// reader fills the table, before the sort merges equal values.
inline constexpr int kGreatestMemoProblemSize = 255;

struct TMemoProblem {
    TPracticeProblem Problem;
    std::string Reason;  // why the table gives no problem (UTF-8); empty when it does

    bool Usable() const { return Reason.empty(); }
};

// The observations of the table's rows of positive frequency (a row of
// frequency k gives k of them), in ascending order, each value written as
// its shortest text. Refused, with the reason, for fewer than four different
// values, a negative frequency, or more than 255 observations.
TMemoProblem ProblemFromTable(const TTableState& table);
