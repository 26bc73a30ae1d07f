#pragma once
// The school level a practice round is set for. 中学 draws the whiskers from
// the minimum to the maximum and has no fences; 高校 (数学I) adds the fences,
// the 外れ値 and the 四分位偏差.
#include <cstdint>

enum class TPracticeLevel : std::uint8_t { JuniorHigh, HighSchool };
