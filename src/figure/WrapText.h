#pragma once
// Breaking a label into lines that fit a width. Japanese text has no
// blanks to break at, so a line may end after any character.
#include <functional>
#include <string>
#include <vector>

// Greedy: each line takes as many whole characters (UTF-8 code points) as
// `widthOf` says fit in `maxWidth`, and at least one.
std::vector<std::string> WrapText(const std::string& text, int maxWidth,
                                  const std::function<int(const std::string&)>& widthOf);
