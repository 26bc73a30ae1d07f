#pragma once
// Reading what a student typed as an answer. Full-width digits, signs, the
// point, the comma and blanks read as their ASCII forms, as everywhere in
// the program, and a number is read as the program's edits read one. A
// fraction of two such numbers, "145/2" or "１４５／２", reads as its exact
// value; one without a numerator or a denominator, or over 0 ("/2", "1/",
// "1/0"), is no number.
#include "runtime/Fraction.h"

#include <optional>
#include <string_view>
#include <vector>

// Whether the answer is left empty (nothing but blanks): not tried.
bool IsBlankAnswer(std::string_view utf8);

// The number typed, exactly as written, or none when the text is no number
// ("12.5点", "abc").
std::optional<TFraction> ReadTypedNumber(std::string_view utf8);

// A list of values: numbers parted by commas ("," "，" "、"), "・", "と" or
// blanks, "12, 15", "12 15", "12・15" and "12 と 15" alike; "なし" or "無し"
// for none. None when any part is no number, or the text holds no number
// at all.
std::optional<std::vector<TFraction>> ReadTypedList(std::string_view utf8);

// The typed text as the reading sees it: full-width forms folded, blanks
// at either end dropped ("１５２．３ " is "152.3").
std::string TypedAsRead(std::string_view utf8);
