#pragma once
// The figure's one font, IPAGothic, as a table of its metrics at the point
// sizes the figure draws with. The face is fixed pitch: every character
// it holds is half or full width, so a label's cell follows from its
// characters alone and every canvas measures it alike, with or without a
// font engine. A test checks the table against the real font on the pixel
// canvas's bitmap, over every character of the Basic Multilingual Plane
// that the face holds.
#include "figure/PixelGeometry.h"

#include <cstdint>
#include <string_view>

// The family that the pixel canvas, vector files and paper use.
inline constexpr const char* kLabelFontFamily = "IPAGothic";

// The point sizes the figure draws with: outlier marks, value labels and
// headings, the mean's mark.
inline constexpr std::int32_t kMarkPoints = 4;
inline constexpr std::int32_t kLabelPoints = 9;
inline constexpr std::int32_t kMeanMarkPoints = 14;

struct TLabelFontSize {
    std::int32_t Points;
    std::int32_t Ascent;  // pixels from a cell's top to the baseline
    std::int32_t Height;  // of every cell
    std::int32_t Em;      // a full-width character's advance in pixels; half width is Em / 2
};

// The metrics at `points`; a size the table does not hold raises the
// range-check error ("範囲チェックエラー").
const TLabelFontSize& LabelFontSize(std::int32_t points);

// Width of a character in half-pixel units at an em of `em` pixels: half
// width for the face's narrow characters, none for the soft hyphen, full
// width for the rest (characters the face lacks count as full width).
std::int32_t HalfPixelAdvance(char32_t code, std::int32_t em);

// The cell of a text (UTF-8) at `points`: the advances summed, rounded to
// the nearest pixel with halves up, and the font's height.
TSize LabelTextExtent(std::string_view utf8, std::int32_t points);
