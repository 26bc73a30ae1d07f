#pragma once
// The codes of its own that a CP932 file wrote some characters in (TOwnCode,
// runtime/Cp932.h), carried from the file's text to the text as edited, so
// that a save writes each such character as the file had it: the lines the
// edit left alone keep theirs, an edited line keeps those of its characters
// that are still there, and a character typed anew gets the code Windows
// writes for it.
#include "runtime/Cp932.h"

#include <string>
#include <string_view>

// The text a file was read as (UTF-8, LF) and its characters' own codes, at
// their bytes in that text.
struct TFileCodes {
    std::string Text;
    TOwnCodes Codes;
};

// The own codes of `file` at the bytes of `text` (UTF-8, LF) where the same
// characters stand. Lines are matched first: the equal ones at the start
// and the end, then each line of the file found again in between, wherever it
// now stands, then the lines left over one to one in order. In a file's line
// matched with an edited one, the k-th occurrence of a character takes the
// code of the k-th occurrence of that character in the file's line.
TOwnCodes CarryOwnCodes(const TFileCodes& file, std::string_view text);
