#pragma once
// What the figure shows while the data are explored by moving them: a dot
// per observation, the dot chosen (and whether it is being moved), and the
// counted part of the box plot whose dots are tinted, and what a move or a
// count says.
#include <cstdint>
#include <string>

struct TLiveMarks {
    bool Dots = false;
    std::int32_t Chosen = 0;  // the chosen dot's rank, 0 for none
    bool Moving = false;
    bool Tinted = false;  // the dots from TintLow to TintHigh are tinted
    double TintLow = 0;
    double TintHigh = 0;
    // What the mode says of a move or a count, written in the figure's top
    // left corner, so that the class reads it on the screen and the saves.
    std::string Words;
};
