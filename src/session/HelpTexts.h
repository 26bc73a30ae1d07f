#pragma once
// The lines of the two help pages, UTF-8: the usage page (使い方, 40 lines)
// and the method page (計算方式, 40 lines). The desktop's help pages and
// the page of the web edition show them.
#include <string>
#include <vector>

std::vector<std::string> UsagePageText();
std::vector<std::string> MethodPageText();
