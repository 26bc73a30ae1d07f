#pragma once
// The number typed in one of the panels' edits (data/TypedNumber.h).
class QLineEdit;

// A text that is no number raises "'<text>' は浮動小数点数ではありません"
// naming the text as typed, full-width forms and all.
double NumberOfEdit(const QLineEdit& edit);
