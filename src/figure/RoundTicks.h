#pragma once
// Round tick values for a value axis: steps of 1, 2 or 5 times a power of
// ten, as few as still give enough marks.
#include <vector>

struct TTicks {
    double Step = 0;             // 0 when no round step fits (see RoundTicks)
    std::vector<double> Values;  // ordered from `from` toward `to`
};

// The smallest step of 1, 2 or 5 times a power of ten, and not below 0.01
// (the labels show two decimals), that puts at most `maxCount` multiples of
// itself between `from` and `to` (both ends included, either order), and
// those multiples. Ends that are equal, not finite, or so large against the
// step that its multiples are no longer exact get no step and the two ends
// as their values.
TTicks RoundTicks(double from, double to, int maxCount);
