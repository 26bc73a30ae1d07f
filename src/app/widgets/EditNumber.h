#pragma once
// The number typed in one of the panels' edits, full-width forms read as
// their ASCII counterparts (FullWidth.h) and then converted by StrToFloat.
class QLineEdit;

// A text that is no number raises "'<text>' は浮動小数点数ではありません"
// naming the text as typed, full-width forms and all.
double NumberOfEdit(const QLineEdit& edit);
