#pragma once
// A spreadsheet cell read as a number as a whole. Under a heading line the
// memo holds cells as a spreadsheet writes them "as shown": digit groups
// with commas, percentages, running times. Such a cell is a number only
// when all of it is one; "3,5", "12kg", "4:75" and "-" are not, so that no
// cell gives a number read off its front. Texts are CP932 bytes with
// full-width forms already folded (FullWidth.h).
#include "data/Reader.h"

#include <string_view>

enum class TCellNumber {
    None,    // not a number as a whole
    Number,  // a number, maybe in digit groups and maybe with a final "%"
    Time,    // a time "m:ss" or "h:mm:ss", read as seconds
};

// What the whole cell is, never failing:
// - a number: an optional sign, then either digits in the standard grouping
//   of three with commas ("8,234", "1,234,567.5") followed by an optional
//   point and digits, or a number read whole (IsWholeNumber: "12", "-.5",
//   "1e5"); then an optional "%" ("45%" is 45, the number of percent);
// - a time: minutes, ":" and two digits of seconds below 60 ("4:35"), or
//   hours, ":", two digits of minutes below 60, ":" and two of seconds below
//   60 ("1:02:03"); the seconds may carry a point and digits ("4:35.2").
TCellNumber CellNumberKind(std::string_view cell);

// The value of a cell whose kind is not None: the number without its commas
// and "%", read by the memo's number reader (NumberAtFront), or the time in
// seconds. Raises the number reader's errors ("浮動小数点数のオーバーフロー"
// for "1e400", or for a time beyond the double range).
double CellNumberValue(std::string_view cell);

// The same value with its exact decimal (Reader.h TNumberReading); a time's
// is its minutes and hours times 60 added exactly to its seconds.
TNumberReading CellNumberReading(std::string_view cell);
