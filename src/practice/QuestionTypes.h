#pragma once
// The kinds of question the practice window sets: computing the five
// numbers from data, reading one box plot, matching histograms to box
// plots, and comparing the box plots of groups. The window and the page
// offer them in this order under these names.
#include <array>
#include <cstdint>
#include <string>

enum class TQuestionType : std::uint8_t { Compute, Read, Match, Compare };

inline constexpr std::array kQuestionTypes{TQuestionType::Compute, TQuestionType::Read, TQuestionType::Match,
                                           TQuestionType::Compare};

// 「計算」「箱ひげ図を読む」「ヒストグラムと箱ひげ図」「比べる」 (UTF-8).
std::string QuestionTypeName(TQuestionType type);

// The type at `index` of kQuestionTypes; Compute for an index out of range,
// so that a stale choice falls back to the computing problems.
TQuestionType QuestionTypeAt(int index);
