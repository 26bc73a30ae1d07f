#pragma once
// What is typed in one of the panels' edits and spin boxes (UTF-8), full-width
// forms read as their ASCII counterparts (FullWidth.h). A number goes to
// StrToFloat; a text that is no number raises
// "'<text>' は浮動小数点数ではありません" naming the text as typed,
// full-width forms and all. An integer is read as a spin edit reads it.
#include <cstdint>
#include <optional>
#include <string>

double NumberOfTyped(const std::string& typed);

// The integer typed in a spin edit: leading blanks skipped, then an optional
// sign and decimal digits that fit 32 bits, and nothing after them. Any
// other text (a fraction, a trailing blank, no digit) gives `fallback`, the
// spin edit's minimum; a value outside the spin range is still the value typed.
int IntegerOfTyped(const std::string& typed, int fallback);

// The column typed in the data-kind panel's spin edit (whose minimum is 1):
// 0 reads the memo as a distribution table, 1 to 255 a column of samples; any
// other value raises the range-check error.
std::uint8_t SampleColumnOfTyped(const std::string& typed);

// A spin edit's arrow (`step` +1 or -1) on the typed text: the integer typed
// (the minimum `least` when there is none), held to the spin range, moved by
// one and held to the range again, as the arrows step within the limits.
int SteppedOfTyped(const std::string& typed, int step, int least, int most);

// The integer typed in a spin box that keeps to its range (the practice's
// problem number, n and worksheet count): none when the text is no integer
// or lies outside `least` to `most`, and the box shows its value again.
std::optional<int> IntegerWithinOfTyped(const std::string& typed, int least, int most);
