#pragma once
// The working of the answers the summary's working has no step for: 最小値,
// 最大値, 範囲 and 四分位偏差, in a textbook's words, with the rows of the
// practice table they rest on. UTF-8.
#include "data/WorkingText.h"
#include "practice/AnswerItems.h"
#include "practice/PracticeSolution.h"

#include <vector>

// The step for `item` (one of the four): its lines and rows. `sections` are
// the summary's working of the same table, whose 四分位範囲 step gives the
// rows of 四分位偏差.
TWorkingSection ItemWorking(const TPracticeSolution& solution, TAnswerItem item,
                            const std::vector<TWorkingSection>& sections);

// A number of the working: all its digits, and when it has more than two
// decimals the value shown after rounding half up ("7.375（7.38）").
std::string WorkingNumber(const TDecimal& value);
