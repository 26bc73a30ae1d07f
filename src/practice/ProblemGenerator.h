#pragma once
// Practice problems drawn from their numbers. A number gives the size n, the
// kind of data and the values, always the same ones: the drawing is the
// program's own integer arithmetic (TPracticeRandom), and a value becomes a
// number only through the reader, as if the student had typed its text.
#include "practice/PracticeProblem.h"
#include "practice/PracticeRandom.h"

#include <cstdint>

#include <optional>
#include <vector>

inline constexpr int kFirstProblemNumber = 1;
inline constexpr int kLastProblemNumber = 9999;
inline constexpr int kLeastProblemSize = 5;
inline constexpr int kGreatestProblemSize = 30;
inline constexpr int kDefaultProblemSize = 9;

// Whether `number` names a problem (1 .. 9999).
bool IsProblemNumber(int number);

// The size and kind of a problem, the first things its number draws.
struct TProblemShape {
    int Size = 0;
    TDataKind Kind = TDataKind::TestMarks;
};

// Raise the range-check error for a number outside 1 .. 9999.
TProblemShape ProblemShapeOf(int number);
TPracticeProblem ProblemOf(int number);

// `size` values of `kind` in units of its last decimal, at least four of
// them different, drawn from `random` as a class would measure them: the
// values of every problem, and of the reading questions' data.
std::vector<std::int32_t> DrawUnits(TPracticeRandom& random, TDataKind kind, int size);

// What a teacher asks for: a size (0: any) and a kind (none: any).
struct TProblemChoice {
    int Size = 0;
    std::optional<TDataKind> Kind;
};

// The first problem number after `after` whose problem is of the chosen size
// and kind, counting on from 1 after 9999 (so any `after`, 0 included, is a
// place to start). Every size 5 .. 30 with every kind has problems; a size
// outside that range raises the range-check error.
int NextProblemNumber(int after, const TProblemChoice& choice);

// The next `count` such numbers, one after the other: the problems of a
// worksheet.
std::vector<int> NextProblemNumbers(int after, int count, const TProblemChoice& choice);
