#pragma once
// A dot for every observation, on the value axis between the histogram and
// the box plot, stacked away from the box where values are equal. A row
// whose frequency is more than a stack holds draws a stack's dots less one
// and then one dot with its count beside it (「×120」); a row of frequency 0
// or less draws none. Drawn in the box plot's frame, so both orientations
// and every output show them.
#include "data/LiveMarks.h"
#include "data/TableState.h"
#include "figure/PixelGeometry.h"

#include <cstdint>
#include <string>
#include <vector>

class TCanvas;
class TWorldTransform;

inline constexpr std::int32_t kDotRadius = 3;

struct TDotPlace {
    std::int32_t Rank = 0;  // the first observation the dot stands for
    std::int32_t Row = 0;
    TPoint Centre;
    std::string Count;  // 「×120」 on a stack's last dot that stands for more, else empty
};

// Where the dots of `s` lie on a surface its figure was drawn on.
std::vector<TDotPlace> DotPlaces(const TWorldTransform& surface, const TTableState& s);
// The dot under a pixel, or nothing (rank 0).
TDotPlace DotAtPixel(const TWorldTransform& surface, const TTableState& s, TPoint pixel);
// The pixels of a dot (DiscRows) as few rectangles, overlapping: one for
// each width of its rows, as high as the rows at least that wide. A figure
// of 255 dots then writes a third of the rectangles into its SVG.
std::vector<TRect> DiscBands(TPoint centre, std::int32_t radius);
// Whether the dot stands for the observation of rank `chosen`: its own, or
// one of those a dot with its count stands for.
bool IsChosenDot(const TTableState& s, const TDotPlace& dot, std::int32_t chosen);
// Draws the dots, the chosen one and the tinted ones in their colours.
void DrawDots(TCanvas& image, const TTableState& s, const TLiveMarks& marks);
