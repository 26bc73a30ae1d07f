#include "FileForms.h"

#include "data/ColumnReading.h"
#include "data/LoadRows.h"

#include "runtime/Cp932.h"
#include "support/ErrorMessage.h"

#include <gtest/gtest.h>

#include <numeric>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using ValueFreq = std::vector<std::pair<double, int>>;
using Values = std::vector<double>;
using LineNumbers = std::vector<std::size_t>;

// The class list as a spreadsheet saves it (UTF-8 here; FileForms.h writes the files).
const char* const kClassList[] = {
    "番号,氏名,国語,数学",
    "1,山田,78,65",
    "2,\"佐藤, 花子\",82,70",
    "3,鈴木,,80",
    "4,高橋,90,72",
    "5,田中,66,欠席",
    "6,伊藤,71,58",
    "7,渡辺,85,91",
    "8,中村,59,64",
    "9,小林,94,88",
    "10,加藤,77,69",
    ",,,",
    ",,,",
};

// The same cells as a spreadsheet copies them: tabs, and empty cells kept.
const char* const kPastedMarks[] = {
    "国語\t数学", "78\t65", "82\t70", "\t80", "90\t72", "66\t欠席", "71\t58", "85\t91", "59\t64", "94\t88", "77\t69",
};

Lines Cp932Lines(std::span<const char* const> utf8)
{
    Lines lines;
    for (const char* l : utf8) lines.push_back(Utf8ToCp932(l));
    return lines;
}

// Meant for sample columns, where each row is one observation, so it checks that every frequency
// is 1 on the way. A failed check does not stop the loop, and the caller still compares the full
// list.
Values ValuesOf(const TColumnReading& r)
{
    Values v;
    for (const auto& row : r.Rows) {
        EXPECT_EQ(row.Freq, 1);
        v.push_back(row.Value);
    }
    return v;
}

// Keeps the frequencies, which column 0 reads from the memo's second entry, so distribution tables
// can be compared whole.
ValueFreq TableOf(const TColumnReading& r)
{
    ValueFreq rows;
    for (const auto& row : r.Rows) rows.emplace_back(row.Value, row.Freq);
    return rows;
}

void ExpectEveryLineAccountedFor(const Lines& lines, const TColumnReading& r)
{
    ExpectEveryLineAccountedFor(lines, r.Report, r.Rows.size());
}

// Nine scores for ten students, in line order: the third student has no 国語 mark and the fifth no
// 数学 mark. The file test and the paste test share these lists.
const Values kJapanese{78, 82, 90, 66, 71, 85, 59, 94, 77};  // 702
const Values kMaths{65, 70, 80, 72, 58, 91, 64, 88, 69};     // 657

}  // namespace

TEST(ReadColumn, ClassListFromEitherFileFormReadsEveryScoreInItsColumn)
{
    const std::string files[] = {Cp932File(kClassList), Utf8BomFile(kClassList)};
    const struct {
        std::uint8_t column;
        const char* heading;
        Values values;
        double sum;
        LineNumbers skipped;
    } cases[] = {
        {3, "国語", kJapanese, 702, {4}},
        {4, "数学", kMaths, 657, {6}},
        {1, "番号", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 55, {}},
        {2, "氏名", {}, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const auto& file : files) {
        const Lines lines = OpenedLines(file);
        // One heading, ten students and two lines of empty cells. The line numbers expected below
        // hold only if both file forms open to these same 13 lines.
        ASSERT_EQ(lines.size(), 13u);
        for (const auto& c : cases) {
            const TColumnReading r = ReadColumn(lines, c.column);
            EXPECT_EQ(ValuesOf(r), c.values) << c.heading;
            // Checks the expected list itself against a sum taken by hand, such as 1 + 2 + ... +
            // 10 = 55, so a typing slip in the table shows up.
            EXPECT_EQ(std::accumulate(c.values.begin(), c.values.end(), 0.0), c.sum);
            EXPECT_TRUE(r.Report.HasHeading);
            EXPECT_EQ(r.Report.Heading, Utf8ToCp932(c.heading));
            EXPECT_EQ(r.Report.SkippedLines, c.skipped) << c.heading;
            EXPECT_EQ(r.Report.DataEnd, 11u);  // the first ",,,"
            ExpectEveryLineAccountedFor(lines, r);
        }
    }
}

// The third student's line starts with a tab. That empty cell must still count as column 1, or the
// 80 behind it would move from 数学 to 国語.
TEST(ReadColumn, PastedCellsKeepTheirColumns)
{
    const Lines lines = Cp932Lines(kPastedMarks);
    const TColumnReading japanese = ReadColumn(lines, 1);
    EXPECT_EQ(ValuesOf(japanese), kJapanese);
    EXPECT_EQ(japanese.Report.SkippedLines, LineNumbers{4});
    EXPECT_EQ(japanese.Report.DataEnd, lines.size());
    const TColumnReading maths = ReadColumn(lines, 2);
    EXPECT_EQ(ValuesOf(maths), kMaths);
    EXPECT_EQ(maths.Report.SkippedLines, LineNumbers{6});
    EXPECT_EQ(maths.Report.Heading, Utf8ToCp932("数学"));
}

// In column 0 a row needs both cells: "20," lacks its frequency and ",4" its value, so both are
// skipped, while a frequency of 2.5 becomes 2. A line too short for the column counts as missing,
// and a column beyond every name skips each data line without an error.
TEST(ReadColumn, HeadedMemosOfEveryKind)
{
    const struct {
        const char* name;
        std::vector<const char*> lines;
        std::uint8_t column;
        ValueFreq rows;
        LineNumbers skipped;
        std::size_t dataEnd;
    } cases[] = {
        // A statistics package: quoted headings and row names, NA, blanks in names.
        {"R",
         {"\"\",\"国語\",\"数学\"", "\"山田 太郎\",78,65", "\"佐藤 花子\",NA,70", "\"a\"\"b\",\"72.5\",NA"},
         2,
         {{78, 1}, {72.5, 1}},
         {3},
         4},
        {"R column 3",
         {"\"\",\"国語\",\"数学\"", "\"山田 太郎\",78,65", "\"佐藤 花子\",NA,70", "\"a\"\"b\",\"72.5\",NA"},
         3,
         {{65, 1}, {70, 1}},
         {4},
         4},
        {"distribution",
         {"階級値,度数", "10,3", "20,", "30,2.5", ",4", "40,1", "50,x"},
         0,
         {{10, 3}, {30, 2}, {40, 1}},
         {3, 5, 7},
         7},
        // An empty line inside the data is a missing value of every column.
        {"class names", {"1組 2組", "50 60", "70", "80 90", "", "100 110"}, 2, {{60, 1}, {90, 1}, {110, 1}}, {3, 5}, 6},
        {"class names col 1",
         {"1組 2組", "50 60", "70", "欠席 90", " \t ", "100"},
         1,
         {{50, 1}, {70, 1}, {100, 1}},
         {4, 5},
         6},
        // A cell is a number only as a whole: "12abc" is missing.
        {"words and dashes",
         {"国語", "78", "－", "未受験", "NA", "-", "12abc", "６６"},
         1,
         {{78, 1}, {66, 1}},
         {3, 4, 5, 6, 7},
         8},
        {"short lines", {"a,b,c", "1,2,3", "4,5", "6", "7,8,9"}, 3, {{3, 1}, {9, 1}}, {3, 4}, 5},
        {"column past the names", {"a,b", "1,2"}, 5, {}, {2}, 2},
        {"quoted number", {"国語,x", "\"72.5\",1"}, 1, {{72.5, 1}}, {}, 2},
        {"tabs, blank line inside", {"x\ty", "1\t2", "", "3\t4"}, 2, {{2, 1}, {4, 1}}, {3}, 4},
    };
    for (const auto& c : cases) {
        Lines lines;
        for (const char* l : c.lines) lines.push_back(Utf8ToCp932(l));
        const TColumnReading r = ReadColumn(lines, c.column);
        EXPECT_EQ(TableOf(r), c.rows) << c.name;
        EXPECT_EQ(r.Report.SkippedLines, c.skipped) << c.name;
        EXPECT_EQ(r.Report.DataEnd, c.dataEnd) << c.name;
        ExpectEveryLineAccountedFor(lines, r);
    }
}

// Spreadsheet cells are not cut by the reader's 254-character scan.
TEST(ReadColumn, HeadedCellsHaveNoScanLimit)
{
    // Each column has one number behind 300 blanks, once bare and once in quotes, so a scan cut at
    // 254 characters would lose it.
    const Lines lines = {"a,b", "1," + std::string(300, ' ') + "2", std::string(300, ' ') + "\"3\",4"};
    EXPECT_EQ(TableOf(ReadColumn(lines, 2)), (ValueFreq{{2, 1}, {4, 1}}));
    EXPECT_EQ(TableOf(ReadColumn(lines, 1)), (ValueFreq{{1, 1}, {3, 1}}));
}

TEST(ReadColumn, The255RowLimitCountsObservations)
{
    Lines lines = {"x"};
    // Every number is followed by a missing value, giving 510 data lines but only 255 rows.
    // Counting lines instead of rows would already fail here.
    for (int i = 1; i <= 255; ++i) {
        lines.push_back(std::to_string(i));
        lines.push_back("NA");
    }
    const TColumnReading r = ReadColumn(lines, 1);
    EXPECT_EQ(r.Rows.size(), 255u);
    EXPECT_EQ(r.Report.SkippedCount(), 255u);
    EXPECT_EQ(r.Rows.back().Value, 255);

    // One more number makes the 256th row and brings the overflow error.
    lines.push_back("256");
    EXPECT_EQ(ErrorMessageOf([&] { ReadColumn(lines, 1); }), "整数のオーバーフロー");
}

// The message quotes the entry as it was cut: in "1,,2" the second comma belongs to the second
// entry, hence ',2'. With column 0 the frequency is checked too, so "20 x" fails on its 'x'.
TEST(ReadColumn, PlainDataWithAWordStopsNamingLineAndText)
{
    const struct {
        Lines lines;
        std::uint8_t column;
        std::string error;
    } cases[] = {
        {{"10", "20", "abc", "40", "50"}, 1, "3行目の 'abc' は数値ではありません"},
        {{"1", "-"}, 1, "2行目の '-' は数値ではありません"},
        {{"1", ",5"}, 1, "2行目の ',5' は数値ではありません"},
        {{"1", "e5"}, 1, "2行目の 'e5' は数値ではありません"},
        {{"1,,2"}, 2, "1行目の ',2' は数値ではありません"},
        {{"10 3", "20 x"}, 0, "2行目の 'x' は数値ではありません"},  // a frequency in use
        {{"a 1", "b 2"}, 1, "1行目の 'a' は数値ではありません"},
        {{Utf8ToCp932("１"), Utf8ToCp932("欠席")}, 1, "2行目の '欠席' は数値ではありません"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorMessageOf([&] { ReadColumn(c.lines, c.column); }), c.error);
}

// Without a heading, a line lacking the used entry ends the data: "16,17" has no third entry, so
// "18,19,20" is not read. A number at the front is enough, so "12abc" gives 12, and a missing
// frequency gives 0 where a headed memo would skip the line.
TEST(ReadColumn, PlainDataOtherwiseReadsAsBefore)
{
    const struct {
        Lines lines;
        std::uint8_t column;
        ValueFreq rows;
    } cases[] = {
        {{"1,2,3", "4 5 6", "7 ,8, 9", "10,11,12", "13,14,15", "16,17", "18,19,20"},
         3,
         {{3, 1}, {6, 1}, {9, 1}, {12, 1}, {15, 1}}},
        {{"12abc", "150cm"}, 1, {{12, 1}, {150, 1}}},
        {{"x 1", "y 2"}, 2, {{1, 1}, {2, 1}}},  // entries before the used one are not looked at
        {{"1", "", "abc"}, 1, {{1, 1}}},        // an empty entry still ends the data first
        {{"10 3", "20", "30 2.5"}, 0, {{10, 3}, {20, 0}, {30, 2}}},
    };
    for (const auto& c : cases) {
        const TColumnReading r = ReadColumn(c.lines, c.column);
        EXPECT_EQ(TableOf(r), c.rows) << c.lines[0];
        EXPECT_FALSE(r.Report.HasHeading);
        EXPECT_TRUE(r.Report.SkippedLines.empty());
        // Nothing is skipped here, so each line before the end gives exactly one row.
        EXPECT_EQ(r.Report.DataEnd, c.rows.size());
    }
}

// A full-width comma separates entries in plain data, as in "６，７", but under a comma-separated
// heading it stays inside its cell, so "８，２３４" matches the quoted "8,234".
TEST(ReadColumn, FullWidthAndAsciiFormsReadToTheSameTable)
{
    const struct {
        std::vector<const char*> fullWidth;
        std::vector<const char*> ascii;
        std::uint8_t column;
    } cases[] = {
        {{"１２３．５", "－４", "\u2212５"}, {"123.5", "-4", "-5"}, 1},
        {{"１２３　４５", "６，７", "＋８　９ｅ１"}, {"123 45", "6,7", "+8 9e1"}, 2},
        {{"１０　３", "２０　２．５"}, {"10 3", "20 2.5"}, 0},
        {{"国語,数学", "\"７８\",６５", "８，２３４,７０"}, {"国語,数学", "78,65", "\"8,234\",70"}, 1},
        {{"１Ｅ２", "．５"}, {"1E2", ".5"}, 1},
    };
    for (const auto& c : cases) {
        Lines full, ascii;
        for (const char* l : c.fullWidth) full.push_back(Utf8ToCp932(l));
        for (const char* l : c.ascii) ascii.push_back(l);
        const TColumnReading a = ReadColumn(ascii, c.column);
        // Two empty tables would compare equal and prove nothing.
        ASSERT_FALSE(a.Rows.empty());
        EXPECT_EQ(TableOf(ReadColumn(full, c.column)), TableOf(a)) << c.ascii[0];
    }
}

TEST(ReadRows, ReturnsTheReportAndKeepsTheTableOnAWord)
{
    TTableState s;
    s.SampleColumn = 3;
    const TColumnReport report = ReadRows(OpenedLines(Cp932File(kClassList)), s);
    EXPECT_EQ(s.RowCount, 9);
    EXPECT_EQ(report.SkippedLines, LineNumbers{4});

    // The failing memo has two good values before its word. Had rows been stored while reading,
    // rows 1 and 2 would now differ from this copy.
    const TTableState before = s;
    s.SampleColumn = 1;
    EXPECT_EQ(ErrorMessageOf([&] { ReadRows({"10", "20", "abc"}, s); }), "3行目の 'abc' は数値ではありません");
    EXPECT_EQ(s.RowCount, before.RowCount);
    for (int r = 0; r < 256; ++r) EXPECT_EQ(s.Rows[r].Value, before.Rows[r].Value) << r;
}

// A tab at the end of a heading adds an empty third column, whereas a blank followed by a tab in
// plain data is one separator. No lines at all still count as one column.
TEST(ColumnCountOf, CountsHeadingNamesOrTheFirstLinesEntries)
{
    const struct {
        std::vector<const char*> lines;
        int count;
    } cases[] = {
        {{"番号,氏名,国語,数学", "1,山田,78,65"}, 4},
        {{"国語\t数学\t", "1\t2"}, 3},
        {{"134.5 \t75.6", "1 2"}, 2},
        {{"１２３　４５"}, 2},
        {{}, 1},
    };
    for (const auto& c : cases) {
        Lines lines;
        for (const char* l : c.lines) lines.push_back(Utf8ToCp932(l));
        // The list without lines has no first element to name the case by.
        EXPECT_EQ(ColumnCountOf(lines), c.count) << (c.lines.empty() ? "-" : c.lines[0]);
    }
}

// The highest column a memo can ask for: every entry up to it is cut, and
// the reading ends (an 8-bit entry counter would wrap and never stop).
TEST(ColumnReading, TheLastPossibleColumnEndsItsReading)
{
    const std::vector<std::string> lines{"1 2", "3 4"};
    EXPECT_TRUE(ReadColumn(lines, 255).Rows.empty());
}
