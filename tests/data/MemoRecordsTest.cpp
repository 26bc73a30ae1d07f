/*
 * Checks how lines are grouped into records when a quoted cell runs over a line end. RecordsOf
 * walks a memo with LastLine, starting each record right after the previous one, and the table
 * compares the resulting spans for comma, tab and blank separators. A separate test reads the
 * joined text of one record.
 */
#include "data/MemoRecords.h"

#include "runtime/Cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Spans = std::vector<std::pair<std::size_t, std::size_t>>;

// The records of the whole memo, one after another, as first and last line.
Spans RecordsOf(const std::vector<std::string>& lines, TCellSeparator separator)
{
    TMemoRecords records(lines, separator);
    Spans spans;
    // The step is taken in the body, because a record may cover several lines. LastLine must
    // return at least i, or the walk would not advance.
    for (std::size_t i = 0; i < lines.size();) {
        const std::size_t last = records.LastLine(i);
        spans.emplace_back(i, last);
        i = last + 1;
    }
    return spans;
}

}  // namespace

// A quote opens a cell only at the cell's start, blanks before it allowed, so the separator
// matters: x,"a opens nothing when tabs or blanks separate. A quote that is never closed must not
// swallow the rest of the memo; its line then stands alone.
TEST(MemoRecords, AQuotedCellRunsOnToItsClosingQuote)
{
    const struct {
        const char* name;
        std::vector<std::string> lines;
        TCellSeparator separator;
        Spans records;
    } cases[] = {
        {"CSV", {"1,\"a", "b\",78,65", "2,x,1,2"}, TCellSeparator::Comma, {{0, 1}, {2, 2}}},
        {"three lines", {"\"a", "", "c\",1", "2"}, TCellSeparator::Comma, {{0, 2}, {3, 3}}},
        {"doubled quote at a line end", {"1,\"a\"\"", "b\",2"}, TCellSeparator::Comma, {{0, 1}}},
        {"closed at a line end", {"1,\"a\"", "2"}, TCellSeparator::Comma, {{0, 0}, {1, 1}}},
        {"closed and opened again", {"\"a", "b\",\"c", "d\",1", "2"}, TCellSeparator::Comma, {{0, 2}, {3, 3}}},
        {"quote inside a cell", {"1,a\"b", "c\"", "2"}, TCellSeparator::Comma, {{0, 0}, {1, 1}, {2, 2}}},
        {"blanks before the quote", {"1, \"a", "b\""}, TCellSeparator::Comma, {{0, 1}}},
        {"never closed", {"1,\"a", "2,3", "4,5"}, TCellSeparator::Comma, {{0, 0}, {1, 1}, {2, 2}}},
        {"tabs", {"\"a\tb", "c\"\t1", "2\t3"}, TCellSeparator::Tab, {{0, 1}, {2, 2}}},
        {"comma in tab cells", {"x,\"a", "b\"\t1"}, TCellSeparator::Tab, {{0, 0}, {1, 1}}},
        {"blanks", {"\"Datsun", "710\" 22.8", "\"x\" 1"}, TCellSeparator::Blanks, {{0, 1}, {2, 2}}},
        {"blanks, after a closing quote", {"\"a\",\"b", "c\" 1"}, TCellSeparator::Blanks, {{0, 1}}},
        {"blanks, quote after a comma", {"x,\"a", "b\""}, TCellSeparator::Blanks, {{0, 0}, {1, 1}}},
        {"blanks, ideographic space", {Utf8ToCp932("1　\"a"), "b\""}, TCellSeparator::Blanks, {{0, 1}}},
        // Each line opens a cell that the next one closes and opens again,
        // up to the end: no record closes, every line is its own.
        {"a chain of open cells",
         {"a\",\"b", "a\",\"b", "a\",\"b", "a\",\"b"},
         TCellSeparator::Comma,
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    };
    for (const auto& c : cases) EXPECT_EQ(RecordsOf(c.lines, c.separator), c.records) << c.name;
}

TEST(MemoRecords, TextJoinsTheLinesWithALineBreak)
{
    // The empty middle line is part of the cell, so two line breaks meet in the joined text.
    const std::vector<std::string> lines{"1,\"a", "", "b\",2"};
    TMemoRecords records(lines, TCellSeparator::Comma);
    EXPECT_EQ(records.Text(0, records.LastLine(0)), "1,\"a\n\nb\",2");
}
