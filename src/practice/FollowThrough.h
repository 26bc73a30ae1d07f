#pragma once
// Which answers each answer is worked out from, and how: the one table the
// marking's follow-through (△) reads. An answer that is wrong but right
// when worked from the student's own answers it rests on, at least one of
// them wrong, is right from those answers: 「あなたの 第1四分位数（152.3）
// からは正しい」.
//
// The student's answers are taken as typed, whatever their marks: a fence
// worked from a wrong 四分位範囲 that was itself worked from a wrong 第1四分位数
// follows through too, so a mistake costs its own answer once and the
// answers after it follow on. An answer it rests on that is empty or cannot
// be read gives nothing to work from.
#include "practice/AnswerItems.h"
#include "practice/PracticeSolution.h"
#include "runtime/Fraction.h"

#include <cstdint>
#include <optional>
#include <vector>

enum class TWorkedBy : std::uint8_t {
    Difference,       // the first answer less the second
    Half,             // half the answer
    LowerFence,       // 第1四分位数 − 1.5 × 四分位範囲
    UpperFence,       // 第3四分位数 + 1.5 × 四分位範囲
    FirstInside,      // the smallest value of the data inside the lower fence
    LastInside,       // the largest value of the data inside the upper fence
    BeyondTheFences,  // the values of the data beyond either fence: the 外れ値
};

struct TDependency {
    TAnswerItem Item;
    TWorkedBy By;
    std::vector<TAnswerItem> From;
};

// The dependency of an answer, none for one that rests on the data alone.
// An answer a level asks for rests only on answers it asks for.
const TDependency* DependencyOf(TAnswerItem item);

// An answer worked out: one number, or for the 外れ値 the values, ascending.
struct TWorkedAnswer {
    TFraction Number;
    std::vector<TDecimal> Values;
};

// The answer worked from `from` (the values of the dependency's From, in
// order) over the problem's data, with the fence rule of the solution: on
// the fence a value is inside or an 外れ値 as the round says. None when it
// cannot be worked out: a denominator beyond the fractions' limit, or no
// value of the data inside a fence.
std::optional<TWorkedAnswer> WorkedFrom(const TDependency& dependency, const std::vector<TFraction>& from,
                                        const TPracticeSolution& solution);
