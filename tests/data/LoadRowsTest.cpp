/*
 * Splits memo text into lines with MemoLines, reads them into a TTableState with ReadRows and
 * compares the rows that result. SampleColumn has to be set before the read, because it decides
 * whether a line gives one sample or a value with its frequency. Successful reads are compared as
 * pairs through TableOf, failed ones slot by slot against a copy taken before the call.
 * CountColumns is tested on single lines, apart from any table.
 */
#include "data/LoadRows.h"
#include "data/BuiltInData.h"

#include "support/ErrorMessage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using ValueFreq = std::vector<std::pair<double, int>>;

// Gives the built-in columns the form that TableOf returns for a sample read, where each value has
// frequency 1.
ValueFreq AsSamples(std::span<const double> values)
{
    ValueFreq rows;
    for (double v : values) rows.emplace_back(v, 1);
    return rows;
}

// With 0 a line's first two entries are value and frequency; from 1 up the number picks the entry
// that is taken as a sample.
TTableState StateReading(std::uint8_t sampleColumn)
{
    TTableState s;
    s.SampleColumn = sampleColumn;
    return s;
}

// Starts at row 1, because slot 0 holds no data row, and stops at RowCount, so leftovers beyond it
// do not matter here.
ValueFreq TableOf(const TTableState& s)
{
    ValueFreq rows;
    for (int r = 1; r <= s.RowCount; ++r) rows.emplace_back(s.Rows[r].Value, s.Rows[r].Freq);
    return rows;
}

// A table that a failed read must leave alone, down to the rows past its count.
TTableState EarlierTable(std::uint8_t sampleColumn)
{
    TTableState s = StateReading(sampleColumn);
    for (int r = 0; r < 256; ++r) s.Rows[r] = {1000.0 + r, r, r, r};
    s.RowCount = 3;
    return s;
}

// Compares all 256 slots, slot 0 and those past RowCount included, so that rows written before an
// error are noticed even if the count was never changed.
void ExpectSameTable(const TTableState& a, const TTableState& b)
{
    EXPECT_EQ(a.RowCount, b.RowCount);
    for (int r = 0; r < 256; ++r) {
        EXPECT_EQ(a.Rows[r].Value, b.Rows[r].Value) << "row " << r;
        EXPECT_EQ(a.Rows[r].Freq, b.Rows[r].Freq) << "row " << r;
        EXPECT_EQ(a.Rows[r].RankLow, b.Rows[r].RankLow) << "row " << r;
        EXPECT_EQ(a.Rows[r].RankHigh, b.Rows[r].RankHigh) << "row " << r;
    }
}

// Line i holds the number i, so row r must hold the value r, and a lost or shifted row shows at
// once.
Lines NumberedLines(int count)
{
    Lines lines;
    for (int i = 1; i <= count; ++i) lines.push_back(std::to_string(i));
    return lines;
}

}  // namespace

// CR LF is one break, but LF CR is two, which puts an empty line between "a" and "b". Only one
// final empty line is dropped: "a\r\n\r\n" keeps "a" and "".
TEST(MemoLines, SplitsAtEveryKindOfLineBreakAndDropsTheFinalEmptyLine)
{
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"\r\n", {""}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\n", {"a", ""}},
        {"1 2\r\n\r\n3 4\r\n", {"1 2", "", "3 4"}},
    };
    for (const auto& c : cases) EXPECT_EQ(MemoLines(c.text), c.lines) << c.text;
}

// The 904 bytes past the limit are dropped and do not move to a line of their own, so two long
// lines stay two.
TEST(MemoLines, CutsEachLineTo4096Bytes)
{
    const std::string longLine(5000, '7');
    const Lines lines = MemoLines(longLine + "\r\n" + longLine);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(4096, '7'));
    EXPECT_EQ(lines[1], std::string(4096, '7'));
}

TEST(ReadRows, SamplesTakeTheChosenColumnWithFrequencyOne)
{
    const Lines memo = MemoLines(BuiltInMemoText());
    ASSERT_EQ(memo.size(), 47u);
    ASSERT_EQ(memo[0], "134.5 \t75.6");

    TTableState s = StateReading(1);
    ReadRows(memo, s);
    EXPECT_EQ(TableOf(s), AsSamples(BuiltInColumn1));

    // A fresh state, so that rows left from column 1 cannot pass for column 2.
    s = StateReading(2);
    ReadRows(memo, s);
    EXPECT_EQ(TableOf(s), AsSamples(BuiltInColumn2));
}

TEST(ReadRows, ABlankLineEndsTheDataAndColumnGapsEndThemToo)
{
    Lines memo = MemoLines(BuiltInMemoText());
    memo[20] = "";
    TTableState s = StateReading(1);
    ReadRows(memo, s);
    EXPECT_EQ(TableOf(s), AsSamples(std::span(BuiltInColumn1).first(20)));

    memo = MemoLines(BuiltInMemoText());
    memo[9] = "126.5";  // line 10 lacks its second entry
    s = StateReading(2);
    ReadRows(memo, s);
    EXPECT_EQ(TableOf(s), AsSamples(std::span(BuiltInColumn2).first(9)));
}

// A missing entry ends the data without an error, even on the first line, where it leaves the
// table empty. "5," has no second entry either, as nothing follows the comma. Later lines are not
// looked at, so "7 8" adds no row.
TEST(ReadRows, DataEndAtTheFirstLineWithoutTheUsedEntry)
{
    const struct {
        std::uint8_t column;
        Lines lines;
        ValueFreq rows;
    } cases[] = {
        {1, {"1", "2", "", "3"}, {{1, 1}, {2, 1}}},         // blank line ends the data
        {1, {"1", " \t ", "3"}, {{1, 1}}},                  // so does a line of blanks
        {2, {"1 2", "3 4", "5", "7 8"}, {{2, 1}, {4, 1}}},  // a line with one entry only
        {2, {"1 2", "5,", "7 8"}, {{2, 1}}},
        {3, {"1,2,3", "4 5\t6"}, {{3, 1}, {6, 1}}},
        {1, {"x", "2"}, {{2, 1}}},  // a word above a number is a heading
        {1, {}, {}},
        {1, {""}, {}},
        {2, {"1", "2 3"}, {}},
    };
    for (const auto& c : cases) {
        TTableState s = StateReading(c.column);
        ReadRows(c.lines, s);
        EXPECT_EQ(TableOf(s), c.rows) << "column " << int(c.column) << ", first line "
                                      << (c.lines.empty() ? "-" : c.lines[0]);
    }
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, 0.5 gives 0 and -2.5 gives -2. A line
// without a second entry has frequency 0, a third entry is ignored, and 2147483647 is the largest
// frequency an int can hold.
TEST(ReadRows, DistributionLinesGiveValueAndRoundedFrequency)
{
    const struct {
        Lines lines;
        ValueFreq rows;
    } cases[] = {
        {{"10 3", "20", "30 2.5", "40,1"}, {{10, 3}, {20, 0}, {30, 2}, {40, 1}}},
        {{"10 3 99"}, {{10, 3}}},
        {{"1 3.5", "2 -2.5", "3 -7", "4 0.5", "5 1.5"}, {{1, 4}, {2, -2}, {3, -7}, {4, 0}, {5, 2}}},
        {{"  123.90    2", "  130.00   12"}, {{123.9, 2}, {130.0, 12}}},
        {{"5 2147483647"}, {{5, 2147483647}}},
    };
    for (const auto& c : cases) {
        TTableState s = StateReading(0);
        ReadRows(c.lines, s);
        EXPECT_EQ(TableOf(s), c.rows) << c.lines[0];
    }
}

TEST(ReadRows, At255RowsTheTableIsFull)
{
    TTableState s = StateReading(1);
    ReadRows(NumberedLines(255), s);
    // Stops the test on a wrong count, since the checks below rely on row 255 being filled.
    ASSERT_EQ(s.RowCount, 255);
    EXPECT_EQ(s.Rows[1].Value, 1);
    EXPECT_EQ(s.Rows[255].Value, 255);

    // A text that ends in a line break has no further line in the memo.
    std::string text;
    for (const auto& line : NumberedLines(255)) text += line + "\r\n";
    s = StateReading(1);
    ReadRows(MemoLines(text), s);
    EXPECT_EQ(s.RowCount, 255);

    // Fewer lines than rows would need: the data end with the memo.
    s = StateReading(0);
    ReadRows(NumberedLines(254), s);
    EXPECT_EQ(s.RowCount, 254);
}

// Any line after the 255th row, a blank one included, needs a 256th row.
TEST(ReadRows, A256thRowOverflowsAndLeavesTheTableAsItWas)
{
    Lines blankAfter = NumberedLines(255);
    blankAfter.push_back("");
    const Lines cases[] = {NumberedLines(256), NumberedLines(300), blankAfter};
    for (const auto& lines : cases) {
        // Starts from a filled table, where a partial write or a reset leaves a trace.
        TTableState s = EarlierTable(1);
        const TTableState before = s;
        EXPECT_EQ(ErrorMessageOf([&] { ReadRows(lines, s); }), "整数のオーバーフロー") << lines.size();
        ExpectSameTable(s, before);
    }
}

// The frequency 3e9 lies above the int range and -2147483649 one below it. 1e400 is too large for
// a double, but 255 nines are not, so there the length of the entry causes the error; 260 blanks
// before an entry do the same. In "2 ,5" the blank already ends the first entry, so the comma
// stays with the second. "1 x" starts with a number and is therefore no heading.
TEST(ReadRows, ErrorsInTheLinesLeaveTheTableAsItWas)
{
    const struct {
        std::uint8_t column;
        Lines lines;
        std::string error;
    } cases[] = {
        {0, {"1 2", "2 3e9"}, "範囲チェックエラー"},
        {0, {"1 2", "2 -2147483649"}, "範囲チェックエラー"},
        {1, {"1", "1e400"}, "浮動小数点数のオーバーフロー"},
        {1, {"1", std::string(255, '9')}, "整数のオーバーフロー"},
        {2, {"1 2", "3" + std::string(260, ' ') + "4"}, "整数のオーバーフロー"},
        {0, {"1 2", "2 ,5"}, "2行目の ',5' は数値ではありません"},
        {0, {"1 x", "2 3"}, "1行目の 'x' は数値ではありません"},
        {1, {"1", "2", "abc", "4"}, "3行目の 'abc' は数値ではありません"},
    };
    for (const auto& c : cases) {
        TTableState s = EarlierTable(c.column);
        const TTableState before = s;
        // Prints the second line, which each case has, cut to 20 bytes because some are very long.
        EXPECT_EQ(ErrorMessageOf([&] { ReadRows(c.lines, s); }), c.error) << c.lines[1].substr(0, 20);
        ExpectSameTable(s, before);
    }
}

TEST(ReadRows, LeavesTheOtherFieldsAlone)
{
    TTableState s = StateReading(2);
    // Values other than 0, so that a reset by the read would be seen.
    s.ClassWidth = 5;
    s.Total = 9;
    s.Method = 3;
    s.ColumnCount = 2;
    ReadRows(MemoLines(BuiltInMemoText()), s);
    EXPECT_EQ(s.SampleColumn, 2);
    EXPECT_EQ(s.ClassWidth, 5);
    EXPECT_EQ(s.Total, 9);
    EXPECT_EQ(s.Method, 3);
    EXPECT_EQ(s.ColumnCount, 2);
}

// A cut removes an entry and one separator after it, and at least one cut is made, so "" counts as
// 1. "1 2 " is used up by two cuts; "1 2  " leaves one blank, which takes a third. That third cut
// removes several blanks at once, so "1 2\t\t\t" gives 3 too.
TEST(CountColumns, CountsTheCutsThatUseUpTheLine)
{
    std::string commas255;
    for (int i = 0; i < 255; ++i) commas255 += "1,";
    const struct {
        std::string line;
        int count;
    } cases[] = {
        {"134.5 \t75.6", 2}, {"1,2,3", 3},     {"", 1}, {" ", 1},
        {"1 2 ", 2},         {"1 2  ", 3},  // the cut that empties the trailing blanks finds no entry
        {"1 2\t\t\t", 3},    {commas255, 255},
    };
    for (const auto& c : cases) EXPECT_EQ(CountColumns(c.line), c.count) << "[" << c.line.substr(0, 20) << "]";
}

TEST(CountColumns, OverflowsPast255Cuts)
{
    std::string line;
    // One cut more than the 255 that the test above still counts.
    for (int i = 0; i < 256; ++i) line += "1,";
    EXPECT_EQ(ErrorMessageOf([&] { CountColumns(line); }), "整数のオーバーフロー");
    // A single entry can overflow as well: this line has one column, but 255 characters.
    EXPECT_EQ(ErrorMessageOf([] { CountColumns(std::string(255, '1')); }), "整数のオーバーフロー");
}

// A text that ends in a lone CR has one line; what lies beyond the text is
// never read, even where a LF happens to follow in memory.
TEST(MemoLinesEnd, ALoneCrAtTheEndEndsTheText)
{
    const std::string buffer = "1\r\n5\n";
    // The view ends after the CR, with the LF next in the same buffer; the second view takes that
    // LF in. Both must give one line.
    EXPECT_EQ(MemoLines(std::string_view(buffer.data(), 2)), (std::vector<std::string>{"1"}));
    EXPECT_EQ(MemoLines(std::string_view(buffer.data(), 3)), (std::vector<std::string>{"1"}));
}
