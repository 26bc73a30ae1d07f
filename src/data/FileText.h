#pragma once
// Text rules of the data files (all byte strings in CP932).
#include <string>

// One line of the table file: the class-value cell directly followed by the
// frequency cell, except that one blank goes between them when the frequency
// text starts with no blank and the class text is not empty and does not
// end in one (so the file reads back).
std::string TableFileLine(const std::string& valueCell, const std::string& freqCell);

// The bare name of a file: the part after the last "/" , cut before the
// first "." of that last part.
std::string FileTitleOf(const std::string& path);
