#pragma once
// The number typed in one of the panels' edits (UTF-8), full-width forms
// read as their ASCII counterparts (FullWidth.h) and then converted by
// StrToFloat. A text that is no number raises
// "'<text>' は浮動小数点数ではありません" naming the text as typed,
// full-width forms and all.
#include <string>

double NumberOfTyped(const std::string& typed);
