/*
 * Checks how one memo line is cut into cells and which cells count as numbers. SplitCells handles
 * comma and tab lines, SplitEntries cuts like the number reader, and SplitBlankCells adds quotes
 * and digit groups to blank-separated lines. The heading test then shows these rules at work in
 * LayoutOf and ColumnNames. Where Japanese text is involved, inputs and expected cells are
 * converted to CP932 first.
 */
#include "data/MemoHeading.h"
#include "data/SheetCells.h"

#include "runtime/Cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cells = std::vector<std::string>;

Cells Cp932Cells(std::initializer_list<const char*> utf8)
{
    Cells cells;
    for (const char* c : utf8) cells.push_back(Utf8ToCp932(c));
    return cells;
}

}  // namespace

// There is one cell more than there are separators, so an empty line gives one empty cell. Blanks
// around a cell are dropped, but those inside quotes stay. Text after a closing quote is joined
// on, as "a"b becomes ab, and an unclosed quote runs to the end of the line.
TEST(SplitCells, CommaSeparatedWithQuotes)
{
    const struct {
        std::string line;
        Cells cells;
    } cases[] = {
        {"1,2,3", {"1", "2", "3"}},
        {"", {""}},
        {",,,", {"", "", "", ""}},
        {"3,,80", {"3", "", "80"}},
        {"  7 , 8 ,9  ", {"7", "8", "9"}},
        {"\"a, b\",2", {"a, b", "2"}},
        {"\"a\"\"b\",\"\"\"\"", {"a\"b", "\""}},
        {"\" 72.5 \" ,x", {" 72.5 ", "x"}},
        {"\"72.5\"", {"72.5"}},
        {"\"open, to the end", {"open, to the end"}},
        {"\"a\"b ,c", {"ab", "c"}},
        {"a\"b\",c", {"a\"b\"", "c"}},  // a quote inside an unquoted cell is text
        {"1\t2,3", {"1\t2", "3"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitCells(c.line, ','), c.cells) << c.line;
}

// Empty cells at either end count, which keeps later columns in place. A comma is plain text here.
TEST(SplitCells, TabSeparatedKeepsEmptyCells)
{
    const struct {
        std::string line;
        Cells cells;
    } cases[] = {
        {"78\t65", {"78", "65"}}, {"\t80", {"", "80"}},           {"66\t", {"66", ""}},
        {"1,5\t2", {"1,5", "2"}}, {" 1 \t\t 3 ", {"1", "", "3"}}, {"\"a\tb\"\tc", {"a\tb", "c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitCells(c.line, '\t'), c.cells) << c.line;
}

// The line is cut before full-width characters are folded. The full-width comma in the first cell
// therefore becomes an ordinary one inside "12,3" and does not split it.
TEST(SplitCells, FoldsFullWidthInsideCellsButAFullWidthCommaNeverSeparates)
{
    EXPECT_EQ(SplitCells(Utf8ToCp932("１２，３,　４５　,\"６\""), ','), Cp932Cells({"12,3", "45", "6"}));
    EXPECT_EQ(SplitCells(Utf8ToCp932("佐藤\t　８２"), '\t'), Cp932Cells({"佐藤", "82"}));
}

// A comma directly after a token's blank stays with the next entry, as in "7 ,8". Blank lines give
// no entries, and a run of 300 blanks raises no error although it is longer than one NextToken
// call may scan.
TEST(SplitEntries, CutsAsTheReaderDoesWithoutItsLimit)
{
    const struct {
        std::string line;
        Cells entries;
    } cases[] = {
        {"134.5 \t75.6", {"134.5", "75.6"}},
        {"1,,2", {"1", ",2"}},
        {"7 ,8, 9", {"7", ",8", "9"}},
        {"  ", {}},
        {"", {}},
        {"1" + std::string(300, ' ') + "2", {"1", "2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitEntries(c.line), c.entries) << c.line.substr(0, 20);
}

// IsWholeNumber asks whether the entire text is a number, not whether it is an integer: "+1.5"
// passes. ReadsADigit is satisfied by a number at the front, so "150cm" and "1e" pass it and fail
// the other.
TEST(NumberTests, WholeNumbersAndEntriesThatReadADigit)
{
    const struct {
        const char* text;
        bool whole;
        bool digit;
    } cases[] = {
        {"12", true, true},     {"-12", true, true},    {"+1.5", true, true}, {".5", true, true},
        {"5.", true, true},     {"1e5", true, true},    {"1E-5", true, true}, {"-.5e+2", true, true},
        {"12abc", false, true}, {"150cm", false, true}, {"1e", false, true},  {"1.2.3", false, true},
        {"1 2", false, true},   {"abc", false, false},  {"-", false, false},  {",5", false, false},
        {"e5", false, false},   {"", false, false},     {".", false, false},  {"+.", false, false},
        {"-e5", false, false},  {"1組", false, true},   {"NA", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsWholeNumber(c.text), c.whole) << c.text;
        EXPECT_EQ(ReadsADigit(c.text), c.digit) << c.text;
    }
}

// A single number on the first line rules a heading out, as in "国語,1", and so do names that are
// all empty. "150cm" may be a name because it is not entirely a number; for the same reason
// "12abc" below a line is no evidence of data. The separator comes from the first line, where a
// comma wins over a tab and a tab over blanks.
TEST(MemoHeading, WhichFirstLinesAreHeadings)
{
    const struct {
        std::vector<const char*> lines;  // UTF-8
        bool heading;
        TCellSeparator separator;
        Cells names;
    } cases[] = {
        {{"番号,氏名,国語,数学", "1,山田,78,65"}, true, TCellSeparator::Comma, {"番号", "氏名", "国語", "数学"}},
        {{"国語\t数学", "78\t65"}, true, TCellSeparator::Tab, {"国語", "数学"}},
        {{"1組 2組", "50 60"}, true, TCellSeparator::Blanks, {"1組", "2組"}},
        {{"\"\",\"国語\",\"数学\"", "\"1\",78,65"}, true, TCellSeparator::Comma, {"", "国語", "数学"}},
        {{"150cm", "152"}, true, TCellSeparator::Blanks, {"150cm"}},
        {{"国語　数学", "７８　６５"}, true, TCellSeparator::Blanks, {"国語", "数学"}},
        {{"134.5 \t75.6", "126.3 \t72.8"}, false, TCellSeparator::Tab, {}},
        {{"", "1"}, false, TCellSeparator::Blanks, {}},
        {{"国語"}, false, TCellSeparator::Blanks, {}},
        {{"国語", "数学"}, false, TCellSeparator::Blanks, {}},
        {{"国語,1", "2"}, false, TCellSeparator::Comma, {}},
        {{",,", "1,2"}, false, TCellSeparator::Comma, {}},
        {{"abc", "12abc"}, false, TCellSeparator::Blanks, {}},
        {{"１２", "３"}, false, TCellSeparator::Blanks, {}},  // full-width digits are a number
        {{"階級値,度数", "10,3"}, true, TCellSeparator::Comma, {"階級値", "度数"}},
        // A comma anywhere on the first line makes the memo CSV, tabs and all.
        {{"国語,数学\t備考", "1,2\t3"}, true, TCellSeparator::Comma, {"国語", "数学\t備考"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        for (const char* l : c.lines) lines.push_back(Utf8ToCp932(l));
        const TMemoLayout layout = LayoutOf(lines);
        EXPECT_EQ(layout.HasHeading, c.heading) << c.lines[0];
        EXPECT_EQ(layout.Separator, c.separator) << c.lines[0];
        Cells names;
        for (const auto& n : c.names) names.push_back(Utf8ToCp932(n));
        // Without a heading the expected list is empty, so this also checks that no names are made
        // up.
        EXPECT_EQ(ColumnNames(lines), names) << c.lines[0];
    }
    // Kept out of the table because the labels there read the first line, which an empty memo
    // lacks.
    EXPECT_FALSE(LayoutOf({}).HasHeading);
}

// A comma stays inside a cell when digits stand before it and exactly three follow: "50,600" is
// one cell, "12,3456" two, and "1,234,56" breaks before the 56. A quote opens a cell only after a
// blank or at the line start, so in 5,"a b" it is text. Unlike in SplitCells, a full-width comma
// can join a digit group here.
TEST(SplitBlankCells, QuotedCellsAndDigitGroupsStayWhole)
{
    const struct {
        const char* line;  // UTF-8
        std::vector<const char*> cells;
    } cases[] = {
        {"\"Datsun 710\" 22.8 4 108", {"Datsun 710", "22.8", "4", "108"}},
        {"\"a\"\"b\"\t\"\" NA", {"a\"b", "", "NA"}},
        {"1,234 5,678,901.5 -2,000", {"1,234", "5,678,901.5", "-2,000"}},
        {"1,234%", {"1,234%"}},
        // Commas that are no digit groups separate, as the reader's own entries.
        {"50,60 1,23 12,3456", {"50", "60", "1", "23", "12", "3456"}},
        {"8,234kg 50,600 1234,567 1,234,56", {"8,234kg", "50,600", "1234,567", "1,234", "56"}},
        {"5,\"a b\" x,234", {"5", "\"a", "b\"", "x", "234"}},
        {"1,,2", {"1", ",2"}},
        {"\"a\",5 x\"y\"", {"a", "5", "x\"y\""}},
        {"\"a\"b c", {"ab", "c"}},
        {"１，２３４　５", {"1,234", "5"}},
        {"\"unclosed 1 2", {"unclosed 1 2"}},
        {" \t ", {}},
    };
    for (const auto& c : cases) {
        Cells cells;
        for (const char* cell : c.cells) cells.push_back(Utf8ToCp932(cell));
        EXPECT_EQ(SplitBlankCells(Utf8ToCp932(c.line)), cells) << c.line;
    }
}
