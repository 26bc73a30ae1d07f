/*
 * Turns the text of a case file into memos and cases, runs a case through the table chain or the
 * number readers, and gives the outcome as lines to be compared as exact text. Parsing has to come
 * first, because a table case holds only the name of its memo and finds the text in the parsed
 * file. Rewriting the expectations goes through the same parsing and evaluation, so what it writes
 * is what a later evaluation by the same build is compared with. Texts are escaped on the way out
 * so that a line break inside one cannot split an output line.
 */
#include "CaseTable.h"

#include "HexFloat.h"

#include "data/Classes.h"
#include "data/LoadRows.h"
#include "data/Reader.h"
#include "data/SortTable.h"
#include "data/Summary.h"
#include "data/TableText.h"
#include "runtime/Format.h"
#include "runtime/TovariError.h"

#include <sstream>

namespace {

// The views point into the caller's text, which must outlive them. A final line break adds no
// empty line: "a\n" gives one line and "a\n\nb" gives three, the middle one empty. A carriage
// return before the break stays in its line.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// "word rest": the first word and what follows its blank.
std::pair<std::string_view, std::string_view> Command(std::string_view line)
{
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {line, {}};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

// Answers -1 for anything but a hex digit, which UnescapeText tests before it joins two digits.
// Capitals are read too, though EscapeText writes small letters only.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An error message as the file holds it: its Japanese (UTF-8) as it is, any
// other byte that is not printable ASCII (from the text it names) escaped.
std::string MessageText(const std::string& message)
{
    std::string out;
    for (std::size_t i = 0; i < message.size();) {
        const auto lead = static_cast<unsigned char>(message[i]);
        // The lead byte gives the length of a UTF-8 sequence. 0xc0 and 0xc1 fall to length 1,
        // since they could only begin overlong forms, and so do stray continuation bytes.
        const std::size_t length = lead >= 0xf0 && lead <= 0xf4  ? 4
                                   : lead >= 0xe0                ? 3
                                   : lead >= 0xc2 && lead < 0xe0 ? 2
                                                                 : 1;
        // Only a complete sequence is copied: it must fit in the message and each byte after the
        // first must have the form 10xxxxxx. E9 9A 8E passes as one character, while E9 9A at the
        // end of a message does not.
        bool whole = length > 1 && i + length <= message.size();
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(message[i + k]) & 0xc0) == 0x80;
        if (whole) {
            out.append(message, i, length);
            i += length;
        } else {
            // One byte is escaped and the scan resumes at the next, so a broken sequence cannot
            // swallow a good character after it. Plain ASCII comes this way too and mostly passes
            // unchanged.
            out += EscapeText(message.substr(i, 1));
            ++i;
        }
    }
    return out;
}

const char* ResultName(TSummaryResult r)
{
    switch (r) {
    case TSummaryResult::Done: return "done";
    case TSummaryResult::FewRows: return "few rows";
    case TSummaryResult::NoQuartile: return "no quartile";
    case TSummaryResult::Stopped: break;
    }
    return "stopped";
}

// The wording and order of these lines are what the expect blocks hold, so a change here calls for
// rewriting the case files. Rows are numbered from 1, summary points from 0.
void WriteTable(const TTableState& s, TSummaryResult result, std::vector<std::string>& out)
{
    out.push_back("rows " + std::to_string(s.RowCount));
    for (int r = 1; r <= s.RowCount; ++r) {
        const TRowTexts texts = RowTexts(s.Rows[r], s.Total, 3);
        out.push_back(texts.Value + texts.Freq + texts.Ranks);
    }
    out.push_back("total " + std::to_string(s.Total) + " mean " + HexFloat(s.Mean));
    for (int i = 0; i < 7; ++i)
        out.push_back("summary " + std::to_string(i) + " " + HexFloat(s.Summary[i].Pos) + " " +
                      HexFloat(s.Summary[i].Value));
    out.push_back("range " + HexFloat(s.PlotFrom) + " " + HexFloat(s.PlotTo));
    out.push_back("classes " + HexFloat(SignedClassWidth(s)) + " " + HexFloat(s.ClassBase) +
                  (s.Descending ? " descending" : " ascending"));
    out.push_back(std::string("result ") + ResultName(result));
}

// Each text through the number reader and the text-to-double conversion,
// and the value read through the three number formats.
std::string NumberLine(const std::string& text)
{
    std::string line = "\"" + EscapeText(text) + "\" take ";
    double value = 0;
    bool read = false;
    try {
        // TakeNumber works on a copy, because it changes the string it is given and the original
        // text is needed again below.
        std::string rest = text;
        value = TakeNumber(rest);
        read = true;
        line += HexFloat(value) + " rest \"" + EscapeText(rest) + "\"";
        // Both ways of reading must agree. The note is added only when they differ, and then makes
        // the line miss its expected text.
        if (NumberAtFront(text) != value) line += " (NumberAtFront differs)";
    } catch (const TovariError& e) {
        line += "error " + MessageText(e.Message());
    }
    line += " float ";
    // Tried on its own, so a text that one conversion refuses still shows what the other makes of
    // it.
    try {
        line += HexFloat(StrToFloat(text));
    } catch (const TovariError& e) {
        line += "error " + MessageText(e.Message());
    }
    // The formats need a value, so they are left out when TakeNumber raised an error.
    if (read)
        line += " fixed \"" + FormatFixed2(value, 8) + "\" text \"" + FloatToStr(value) + "\" shortest \"" +
                ShortestText(value) + "\"";
    return line;
}

}  // namespace

TSummaryResult RunTableCase(const TCaseFile& file, const TSharedCase& c, TTableState& s)
{
    // Starts from a fresh state, so nothing of a case run earlier with the same variable carries
    // over.
    s = TTableState{};
    s.Method = static_cast<std::uint8_t>(c.Method);
    s.SampleColumn = static_cast<std::uint8_t>(c.Column);
    s.Descending = c.Descending;
    s.FenceWhiskers = true;
    const std::vector<std::string> lines = MemoLines(file.Memos.at(c.Memo));
    auto load = [&] {
        ReadRows(lines, s);
        SortRows(s);
        return ComputeSummaryOf(s);
    };
    TSummaryResult result = load();
    if (c.Regroup) {
        // Width and base are in place before the rows are read again. Text that is no number
        // raises here and, through EvaluateCase, becomes the case's error line.
        s.ClassWidth = StrToFloat(c.Width);
        s.ClassBase = StrToFloat(c.Base);
        result = load();
        // With a width of zero only the width is derived, and the result stays that of the second
        // load. Otherwise the regrouped rows have to be sorted and summarised anew, and that
        // result counts.
        if (s.ClassWidth == 0) {
            DeriveClassWidth(s);
        } else {
            MoveToClasses(s);
            SortRows(s);
            result = ComputeSummaryOf(s);
        }
    }
    return result;
}

std::string EscapeText(std::string_view text)
{
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\\') {
            // The backslash must be escaped itself, or a text holding a backslash and a "t" would
            // come back as a tab.
            out += "\\\\";
        } else if (c < 0x20 || c >= 0x7f || c == '"') {
            out += "\\x";
            out += "0123456789abcdef"[c >> 4];
            out += "0123456789abcdef"[c & 0xf];
        } else {
            out += ch;
        }
    }
    return out;
}

std::string UnescapeText(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        if (next == 't') {
            out += '\t';
        } else if (next == 'r') {
            // Needs two hex digits after the "x": "\x41" gives 4 * 16 + 1 = 65, the letter "A".
            // With fewer, only the backslash is dropped and the "x" stays as text.
            out += '\r';
        } else if (next == 'x' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += next;
        }
    }
    return out;
}

TCaseFile ParseCaseFile(std::string_view text)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    TCaseFile file;
    auto fail = [](std::size_t i, const std::string& why) {
        throw CaseFileError("line " + std::to_string(i + 1) + ": " + why);
    };
    // The lines from i + 1 up to the next "end"; i is left on the "end".
    auto block = [&](std::size_t& i) {
        std::vector<std::string> body;
        // Lines are compared before they are unescaped, so a memo can hold a line reading "end" by
        // writing it "\x65nd". Comment marks and empty lines inside a block are kept as content.
        for (++i; i < lines.size() && lines[i] != "end"; ++i) body.emplace_back(lines[i]);
        if (i == lines.size()) fail(i - 1, "a block without its \"end\"");
        return body;
    };
    // The case that settings go to, null outside a case. It points into file.Cases, whose growth
    // may move the elements, so it is set again after each emplace_back.
    TSharedCase* current = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty() || line[0] == '#') continue;
        const auto [word, rest] = Command(line);
        if (word == "memo") {
            std::string memo;
            // Each line gets its break back, so a memo that is not empty ends in one.
            for (const std::string& l : block(i)) memo += UnescapeText(l) + "\n";
            file.Memos[std::string(rest)] = memo;
            current = nullptr;
        } else if (word == "case") {
            file.Cases.emplace_back();
            current = &file.Cases.back();
            current->Name = rest;
            current->Line = static_cast<int>(i + 1);
        } else if (current == nullptr) {
            fail(i, "\"" + std::string(word) + "\" outside a case");
        } else if (word == "read") {
            // The memo has to stand above the case that reads it.
            if (!file.Memos.count(std::string(rest))) fail(i, "no memo named " + std::string(rest));
            current->Memo = rest;
        } else if (word == "column") {
            current->Column = std::stoi(std::string(rest));
        } else if (word == "method") {
            current->Method = std::stoi(std::string(rest));
        } else if (word == "order") {
            current->Descending = rest == "descending";
        } else if (word == "classes") {
            // "classes 5 10" is kept as the texts "5" and "10"; they are converted only when the
            // case runs.
            const auto [width, base] = Command(rest);
            current->Regroup = true;
            current->Width = width;
            current->Base = base;
        } else if (word == "texts") {
            for (const std::string& l : block(i)) current->Texts.push_back(UnescapeText(l));
        } else if (word == "expect") {
            current->Expected = block(i);
            // The expect block closes the case, so a setting after it is an error until the next
            // "case".
            current = nullptr;
        } else {
            fail(i, "unknown word \"" + std::string(word) + "\"");
        }
    }
    return file;
}

std::vector<std::string> EvaluateCase(const TCaseFile& file, const TSharedCase& c)
{
    std::vector<std::string> out;
    // Number texts take precedence: a case that has them never runs the table chain, whatever else
    // it sets.
    if (!c.Texts.empty()) {
        for (const std::string& text : c.Texts) out.push_back(NumberLine(text));
        return out;
    }
    try {
        TTableState s;
        const TSummaryResult result = RunTableCase(file, c, s);
        WriteTable(s, result, out);
    } catch (const TovariError& e) {
        // An error is an outcome to compare like any other. If the chain itself raises it, this is
        // the only line.
        out.push_back("error " + MessageText(e.Message()));
    }
    return out;
}

std::string RewriteExpectations(std::string_view text)
{
    const TCaseFile file = ParseCaseFile(text);
    const std::vector<std::string_view> lines = SplitLines(text);
    std::ostringstream out;
    // Stays in step because the cases are stored in file order and each is taken to have one
    // expect block.
    std::size_t next = 0;  // the case whose expect block comes next
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out << lines[i] << '\n';
        if (lines[i] != "expect") continue;
        for (const std::string& l : EvaluateCase(file, file.Cases.at(next++))) out << l << '\n';
        while (i < lines.size() && lines[i] != "end") ++i;
        // The old block was skipped up to its "end", which is written again here.
        out << "end\n";
    }
    return out.str();
}
