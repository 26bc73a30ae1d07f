#pragma once
// The problems of 箱ひげ図を読む and 比べる, each drawn from its number: the
// kind, the groups' sizes and values (as the practice problems draw them),
// the statements with their verdicts and the count question. One number
// gives one problem at a level and a setting, always the same one.
#include "practice/PracticeLevel.h"
#include "practice/PracticeSolution.h"
#include "practice/ReadingStatements.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TReadingType : std::uint8_t {
    Read,     // 箱ひげ図を読む: one box plot
    Compare,  // 比べる: two to four groups' box plots on one axis
};

// 「70点以上の生徒は少なくとも何人いますか。」: the least count over the data
// sets with the box plot.
struct TCountQuestion {
    std::string Text;
    TTerm Term;
    std::int64_t Answer = 0;
    TExtremes Extremes;
    std::string Reason;
    TStripHighlight Highlight;
};

struct TReadingProblem {
    TReadingType Type = TReadingType::Read;
    int Number = 0;
    TPracticeLevel Level = TPracticeLevel::JuniorHigh;
    TPracticeSetting Setting;
    TStatementWords Words;  // the kind and the groups' names
    std::vector<TReadingBox> Boxes;
    std::vector<std::vector<std::int32_t>> Data;  // never shown: the values behind each box plot
    std::vector<TStatement> Statements;
    std::vector<TJudgement> Judgements;
    std::vector<std::string> Reasons;
    TCountQuestion Count;
};

// The least and the greatest size of a group.
inline constexpr int kLeastReadingSize = 12;
inline constexpr int kGreatestReadingSize = 40;

// Problem `number` (1 .. 9999; otherwise the range-check error) of `type`.
TReadingProblem ReadingProblemOf(TReadingType type, int number, TPracticeLevel level, const TPracticeSetting& setting);

// The round values a student reads off the ticks: every 10 点, 5 cm, 0.5 秒,
// in units.
std::int32_t TickStep(TDataKind kind);
