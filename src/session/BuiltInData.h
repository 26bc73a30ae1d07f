#pragma once
// The sample data the data memo starts with: 47 lines of two sample groups.
#include <string>

// UTF-8, each line "<value 1> <tab><value 2>" ending in LF.
std::string BuiltInSampleText();
