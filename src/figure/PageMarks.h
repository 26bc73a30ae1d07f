#pragma once
// What a drawing on a page is made of, in the page's own units
// (millimetres on a worksheet, pixels on a screen): lines, outlined bars,
// small circles and labels. The number line of a worksheet, the box plots
// over one number line and a row of histograms are all given as these, so
// the desktop's painter, the page's SVG and the worksheet draw the same
// marks. A highlighted mark is the part a marking's reason points at; the
// painters draw it heavier and tinted.
#include <cstdint>
#include <string>
#include <vector>

// How the painters draw the marks, in millimetres (times the page's units
// to a millimetre on a screen) and as 0xRRGGBB.
inline constexpr double kThinStrokeMm = 0.25;      // axes, ticks
inline constexpr double kBoldStrokeMm = 0.35;      // box plots, bars
inline constexpr double kHighlightStrokeMm = 0.8;  // the part pointed at
inline constexpr std::uint32_t kInkColour = 0x000000;
inline constexpr std::uint32_t kBarFillColour = 0xE4E4E4;
inline constexpr std::uint32_t kHighlightColour = 0xC8102E;      // lines and circles pointed at
inline constexpr std::uint32_t kHighlightFillColour = 0xF4A6A6;  // bars pointed at

struct TLineMark {
    double X1, Y1, X2, Y2;
    bool Bold;  // the box plot's lines, the bars' outlines
    bool Highlighted = false;
};

// An axis laid down by another drawing rather than found from the values:
// it reaches From .. To, labelled at the multiples of Step, a small tick
// every Minor from From. Step 0: none given.
struct TFixedAxis {
    double From = 0, To = 0, Step = 0, Minor = 0;
};

enum class TLabelAnchor { Centre, Left, Right };

struct TPageMarks {
    std::vector<TLineMark> Lines;
    struct TCircle {
        double X, Y, Radius;
        bool Highlighted = false;
    };
    std::vector<TCircle> Circles;  // the 外れ値
    struct TBar {
        double Left, Top, Width, Height;
        bool Highlighted = false;
    };
    std::vector<TBar> Bars;  // a histogram's bars, lightly filled (their outlines are Lines)
    struct TLabel {
        std::string Text;
        double X, Top, Size;  // X: the centre, the left or the right end by Anchor
        TLabelAnchor Anchor = TLabelAnchor::Centre;
        bool Bold = false;
    };
    std::vector<TLabel> Labels;
    // The value axis: its reach in values, its labelled step, and where it
    // runs on the page (a strip's or one histogram's; NumberLine's too).
    double From = 0, To = 0, Step = 0;
    double Left = 0, Right = 0;

    // Where value `v` stands along the value axis.
    double X(double v) const { return To == From ? Left : Left + (v - From) / (To - From) * (Right - Left); }
};
