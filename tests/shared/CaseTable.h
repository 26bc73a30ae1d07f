#pragma once
// One table of cases for every build of the core: inputs (memo texts with a
// column, method, order and classes; number texts for the readers) and the
// exact text each build must give for them. The desktop's tests and the
// WebAssembly runner read the same files through this code.
//
// File format, line by line ("#" starts a comment line outside blocks):
//   memo NAME             a memo text, its lines up to "end"
//   case NAME             a case, its settings up to "expect":
//     read NAME             the memo to read (table cases)
//     column K              sample column (0: a distribution table)
//     method M              quartile method 1..6
//     order descending      (ascending unless said)
//     classes WIDTH BASE    then regrouped as the class panel does, both
//                           texts read by StrToFloat
//     texts                 number texts, one a line up to "end" (number cases)
//   expect                the case's output, one line each, up to "end"
// In memo and number texts "\t", "\r", "\\" and "\xHH" stand for a tab, a
// carriage return, a backslash and any byte.
#include "data/TableState.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct TSharedCase {
    std::string Name;
    int Line = 0;  // where it starts in its file
    std::string Memo;
    int Column = 1;
    int Method = 6;
    bool Descending = false;
    bool Regroup = false;
    std::string Width, Base;
    std::vector<std::string> Texts;  // a number case when not empty
    std::vector<std::string> Expected;
};

struct TCaseFile {
    std::map<std::string, std::string> Memos;
    std::vector<TSharedCase> Cases;
};

class CaseFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raises CaseFileError, naming the line, on text that does not follow the format.
TCaseFile ParseCaseFile(std::string_view text);

// The window's chain without the widgets, for a table case: read the memo,
// sort, summarise; then, for a class change, read again and regroup (or
// derive the width). Raises the core's errors.
TSummaryResult RunTableCase(const TCaseFile& file, const TSharedCase& c, TTableState& s);

// What the core gives for the case, one line each.
std::vector<std::string> EvaluateCase(const TCaseFile& file, const TSharedCase& c);

// `text` with every expect block replaced by what the core gives: how the
// expected outputs are written (by the desktop build) in the first place.
std::string RewriteExpectations(std::string_view text);

// Escapes as in the file: tab, CR, backslash, and every other byte outside
// printable ASCII as "\xHH".
std::string EscapeText(std::string_view text);
std::string UnescapeText(std::string_view text);
