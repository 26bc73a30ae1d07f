#pragma once
// Reading what a student typed as an answer. Full-width digits, signs, the
// point, the comma and blanks read as their ASCII forms, as everywhere in
// the program, and a number is read as the program's edits read one.
#include "runtime/Decimal.h"

#include <optional>
#include <string_view>
#include <vector>

// Whether the answer is left empty (nothing but blanks): not tried.
bool IsBlankAnswer(std::string_view utf8);

// The number typed, exactly as written, or none when the text is no number
// ("12.5点", "abc").
std::optional<TDecimal> ReadTypedNumber(std::string_view utf8);

// A list of values: numbers parted by commas ("," "，" "、") or blanks,
// "12, 15", "12 15" and "12，15" alike; "なし" or "無し" for none. None when
// any part is no number, or the text holds no number at all.
std::optional<std::vector<TDecimal>> ReadTypedList(std::string_view utf8);
