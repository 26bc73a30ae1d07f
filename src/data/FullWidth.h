#pragma once
// Full-width input as the user means it. An input method commits digits,
// signs, the point and the blank in their full-width forms; the memo and the
// panels' edits read them as the ASCII characters they stand for:
//   ０..９ -> 0..9, ＋ -> +, － and the minus sign U+2212 -> -, ． -> .,
//   ， -> ",", ｅ -> e, Ｅ -> E, the ideographic space U+3000 -> blank.
// Nothing else changes, so a text made of ASCII alone reads by the reader's own rules.
#include <string>
#include <string_view>

// Folds a CP932 line in place (each two-byte form becomes its one ASCII
// byte). A line without a byte of 0x80 or above is left as it is after one
// scan. The minus sign U+2212 has the same CP932 code as －, so it is folded
// too. Returns whether anything changed.
bool FoldFullWidth(std::string& cp932);

// Whether the text holds a byte of 0x80 or above, without which
// FoldFullWidth leaves it as it is.
bool HasNonAscii(std::string_view text);

// The same folding on UTF-8 text, for the edits whose text goes straight to
// StrToFloat.
std::string FoldFullWidthUtf8(std::string_view utf8);
