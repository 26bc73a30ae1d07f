// Files as spreadsheets, a statistics package and web pages write them,
// each read from its bytes in CP932 and in UTF-8: every number in the
// chosen column is read as shown or reported as missing, never read off
// the front of a cell.
#include "FileForms.h"

#include "data/ColumnReading.h"
#include "data/LoadRows.h"
#include "runtime/Cp932.h"
#include "support/ErrorMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Values = std::vector<double>;
using LineNumbers = std::vector<std::size_t>;

struct TExpected {
    Values values;  // in memo order, each of frequency 1
    LineNumbers skipped;
    std::size_t dataEnd;
    // Cells of minutes and seconds read as seconds, as 4:35 gives 4 * 60 + 35 = 275.
    std::size_t timeValues = 0;
    std::size_t joinedLines = 0;
    std::size_t nextTable = 0;
};

struct TFileCase {
    const char* name;
    // One element can become two memo lines, since the memo splits at a quoted line break too. The
    // expected line numbers count memo lines, not elements.
    std::vector<const char*> lines;  // UTF-8; a "\n" inside a line stands in a quoted cell
    THeadingChoice choice;
    // Counted from 1 over the named columns. Row names without a heading entry are left out, so
    // column 2 of kCars is cyl, although it is the third entry of a row.
    std::uint8_t column;
    const char* heading;  // the column's name (UTF-8), "" without one
    TExpected expected;
};

// A spreadsheet's CSV saved as shown.
const std::vector<const char*> kShownCsv = {
    "番号,氏名,歩数,正答率,持久走",
    "1,山田,\"8,234\",45%,4:35",
    "2,佐藤,\"12,050\",80%,5:02",
    "3,鈴木,\"9,876\",60%,4:48",
    "4,高橋,-,,欠席",
    "5,田中,\"10,000\",100%,6:10",
};

// A table copied from a web page: tab cells with digit groups.
const std::vector<const char*> kWebTable = {
    "順位\t都道府県\t人口(千人)", "1\t東京都\t14,047", "2\t神奈川県\t9,237", "3\t大阪府\t8,838", "4\t愛知県\t7,542",
};

// A statistics package's write.table: quoted row names, no heading entry for them, NA.
const std::vector<const char*> kCars = {
    "\"mpg\" \"cyl\" \"disp\" \"hp\"", "\"Mazda RX4\" 21 6 160 110",        "\"Mazda RX4 Wag\" 21 6 160 110",
    "\"Datsun 710\" 22.8 4 108 93",    "\"Hornet 4 Drive\" 21.4 6 258 110", "\"Hornet Sportabout\" 18.7 8 360 175",
    "\"Valiant\" 18.1 6 225 NA",
};
const std::vector<const char*> kAir = {
    "\"Ozone\" \"Solar.R\" \"Wind\" \"Temp\"",
    "\"1\" 41 190 7.4 67",
    "\"2\" 36 118 8 72",
    "\"3\" 12 149 12.6 74",
    "\"5\" NA NA 14.3 56",
};

// A quoted cell holding a line break.
const std::vector<const char*> kBrokenNames = {
    "番号,氏名,国語,数学", "1,\"山田\nやまだ\",78,65", "2,佐藤,82,70", "3,\"鈴木\nすずき\",,80", "4,高橋,90,72",
};

// One column, an empty line in the middle, empty lines at the end.
const std::vector<const char*> kTwoRuns = {
    "得点", "61", "72", "58", "90", "77", "84", "69", "73", "", "55", "80", "66", "91", "70", "62", "88", "79", "", "",
};

// Names that are themselves numbers: Detect takes the first line as data and reads 2022 as a
// value, while THeadingChoice::Heading makes it a name.
const std::vector<const char*> kYears = {"2022,2023", "70,80", "65,90", "88,72", "91,60"};

const std::vector<const char*> kNaFirst = {"\"Ozone\",\"Solar.R\",\"Wind\"", "NA,NA,NA", "41,190,7.4", "36,118,8"};
const std::vector<const char*> kFormattedSecondLine = {"歩数,正答率,持久走", "\"8,234\",45%,4:35",
                                                       "\"9,000\",50%,5:00"};

const std::vector<const char*> kTwoTables = {"国語", "78", "82", "", "", "数学", "65", "70"};

const TFileCase kCases[] = {
    {"1 steps", kShownCsv, THeadingChoice::Detect, 3, "歩数", {{8234, 12050, 9876, 10000}, {5}, 6}},
    {"1 percent", kShownCsv, THeadingChoice::Detect, 4, "正答率", {{45, 80, 60, 100}, {5}, 6}},
    {"1 times", kShownCsv, THeadingChoice::Detect, 5, "持久走", {{275, 302, 288, 370}, {5}, 6, 4}},
    {"2 web table", kWebTable, THeadingChoice::Detect, 3, "人口(千人)", {{14047, 9237, 8838, 7542}, {}, 5}},
    {"3 times and a wrong one",
     {"番号,持久走1500m", "1,5:48", "2,6:02", "3,4:75", "4,7:15"},
     THeadingChoice::Detect,
     2,
     "持久走1500m",
     {{348, 362, 435}, {4}, 5, 3}},
    {"4 cars cyl", kCars, THeadingChoice::Detect, 2, "cyl", {{6, 6, 4, 6, 8, 6}, {}, 7}},
    {"4 cars hp", kCars, THeadingChoice::Detect, 4, "hp", {{110, 110, 93, 110, 175}, {7}, 7}},
    {"4 air Solar.R", kAir, THeadingChoice::Detect, 2, "Solar.R", {{190, 118, 149}, {5}, 5}},
    {"4 air Ozone", kAir, THeadingChoice::Detect, 1, "Ozone", {{41, 36, 12}, {5}, 5}},
    {"5 line break in a name", kBrokenNames, THeadingChoice::Detect, 3, "国語", {{78, 82, 90}, {5}, 7, 0, 2}},
    {"5 maths", kBrokenNames, THeadingChoice::Detect, 4, "数学", {{65, 70, 80, 72}, {}, 7, 0, 2}},
    {"6 empty line inside",
     kTwoRuns,
     THeadingChoice::Detect,
     1,
     "得点",
     {{61, 72, 58, 90, 77, 84, 69, 73, 55, 80, 66, 91, 70, 62, 88, 79}, {10}, 18}},
    {"7 years as data", kYears, THeadingChoice::Detect, 1, "", {{2022, 70, 65, 88, 91}, {}, 5}},
    {"7 years as names", kYears, THeadingChoice::Heading, 1, "2022", {{70, 65, 88, 91}, {}, 5}},
    {"7 years as names 2023", kYears, THeadingChoice::Heading, 2, "2023", {{80, 90, 72, 60}, {}, 5}},
    {"8 NA row first", kNaFirst, THeadingChoice::Detect, 2, "Solar.R", {{190, 118}, {2}, 4}},
    {"8 formatted second line", kFormattedSecondLine, THeadingChoice::Detect, 1, "歩数", {{8234, 9000}, {}, 3}},
    {"8 formatted second line, times",
     kFormattedSecondLine,
     THeadingChoice::Detect,
     3,
     "持久走",
     {{275, 300}, {}, 3, 2}},
    {"a line of empty cells inside",
     {"国語,数学", "78,65", ",,", "80,70", ",", ""},
     THeadingChoice::Detect,
     1,
     "国語",
     {{78, 80}, {3}, 4}},
    {"a name on two lines",
     {"番号,\"身長\n(cm)\"", "1,150", "2,160"},
     THeadingChoice::Detect,
     2,
     "身長\n(cm)",
     {{150, 160}, {}, 4, 0, 1}},
    {"two tables", kTwoTables, THeadingChoice::Detect, 1, "国語", {{78, 82}, {}, 3, 0, 0, 6}},
};

// Rows are numbered from 1, so slot 0 is left out. The frequency is checked on the way, because a
// chosen column must give each value once.
Values ValuesOf(const TTableState& s)
{
    Values values;
    for (int r = 1; r <= s.RowCount; ++r) {
        EXPECT_EQ(s.Rows[r].Freq, 1);
        values.push_back(s.Rows[r].Value);
    }
    return values;
}

}  // namespace

TEST(FilesAsWritten, EveryNumberIsReadAsShownOrReported)
{
    for (const TFileCase& c : kCases) {
        // Both encodings must lead to the same result, so a case states its expectation once;
        // OpenedLines brings either file to CP932 before the read.
        for (const std::string& file : {Cp932File(c.lines), Utf8BomFile(c.lines)}) {
            const std::vector<std::string> lines = OpenedLines(file);
            TTableState s;
            s.SampleColumn = c.column;
            const TColumnReport report = ReadRows(lines, s, c.choice);
            const TExpected& e = c.expected;
            EXPECT_EQ(ValuesOf(s), e.values) << c.name;
            // An empty heading in the case stands for no heading line, so this check and the next
            // draw on the same field.
            EXPECT_EQ(report.HasHeading, *c.heading != '\0') << c.name;
            EXPECT_EQ(report.Heading, Utf8ToCp932(c.heading)) << c.name;
            EXPECT_EQ(report.SkippedLines, e.skipped) << c.name;
            EXPECT_EQ(report.DataEnd, e.dataEnd) << c.name;
            EXPECT_EQ(report.TimeValues, e.timeValues) << c.name;
            EXPECT_EQ(report.JoinedLines, e.joinedLines) << c.name;
            EXPECT_EQ(report.NextTableLine, e.nextTable) << c.name;
            // For the line break in a name the sum is 1 heading + 3 rows + 1 skipped + 2 joined +
            // 0 after the end = 7 lines. A line lost or counted twice would break it.
            if (report.HasHeading) ExpectEveryLineAccountedFor(lines, report, s.RowCount);
        }
    }
}

// The panel offers the named columns: with row names, the columns after them.
TEST(FilesAsWritten, ThePanelOffersTheNamedColumns)
{
    const struct {
        std::vector<const char*> lines;
        THeadingChoice choice;
        int count;
        // 0 where no heading is taken, and also for a heading line that is blank. The column count
        // still comes from the first line then: " " above "1 2" gives 1, not 2.
        std::size_t names;
    } cases[] = {
        {kCars, THeadingChoice::Detect, 4, 4},
        {kAir, THeadingChoice::Detect, 4, 4},
        {kYears, THeadingChoice::Detect, 2, 0},
        {kYears, THeadingChoice::Heading, 2, 2},
        {kShownCsv, THeadingChoice::Detect, 5, 5},
        {{" ", "1 2"}, THeadingChoice::Heading, 1, 0},
        // Without the heading line the first line's entries count: "mpg" "cyl" …
        {kCars, THeadingChoice::NoHeading, 4, 0},
        {{"国語 数学 備考", "1 2"}, THeadingChoice::NoHeading, 3, 0},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = OpenedLines(Cp932File(c.lines));
        EXPECT_EQ(ColumnCountOf(lines, c.choice), c.count) << c.lines[0];
        EXPECT_EQ(ColumnNames(lines, c.choice).size(), c.names) << c.lines[0];
    }
}

// The message uses the column's name if it has one, and otherwise its number, as for an empty name
// or a column past the last. Column 0 reads a value and a frequency from each line; with the
// frequencies blank, the message names the value column. Under a heading "8,234kg" is no number,
// so nothing is read off its front.
TEST(FilesAsWritten, AColumnWithoutANumberIsNamedAndTheTableKept)
{
    const struct {
        std::vector<const char*> lines;
        THeadingChoice choice;
        std::uint8_t column;
        const char* error;
    } cases[] = {
        {{"番号,氏名,国語", "1,山田,78", "2,佐藤,80"}, THeadingChoice::Detect, 2, "氏名列に数値がありません"},
        {{"国語,数学", "78,", "80,"}, THeadingChoice::Detect, 2, "数学列に数値がありません"},
        {{"\"\",国語", "x,78", "y,80"}, THeadingChoice::Detect, 1, "1列目に数値がありません"},
        {{"国語,数学", "78,65"}, THeadingChoice::Detect, 3, "3列目に数値がありません"},
        {{"国語,数学", "78,", "80,"}, THeadingChoice::Detect, 0, "国語列に数値がありません"},
        {kYears, THeadingChoice::Heading, 3, "3列目に数値がありません"},
        {{"2022,2023"}, THeadingChoice::Heading, 1, "2022列に数値がありません"},
        {{"歩数", "8,234kg", "9,000歩"}, THeadingChoice::Heading, 1, "歩数列に数値がありません"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = OpenedLines(Cp932File(c.lines));
        TTableState s;
        s.SampleColumn = 1;
        // Fills three rows first, so that a table emptied or partly overwritten by the failing
        // read differs from the copy.
        ReadRows({"5", "6", "7"}, s);
        const TTableState before = s;
        // Set after the copy is taken, so only the count and the rows are compared below.
        s.SampleColumn = c.column;
        EXPECT_EQ(ErrorMessageOf([&] { ReadRows(lines, s, c.choice); }), c.error) << c.lines[0];
        EXPECT_EQ(s.RowCount, before.RowCount);
        // Goes through all 256 slots, since a write past RowCount would not show in the count.
        for (int r = 0; r < 256; ++r) EXPECT_EQ(s.Rows[r].Value, before.Rows[r].Value) << r;
    }
}

// Without a heading line the reader's own rules hold: a number read off the
// front of an entry, a comma that separates, an empty line that ends the data.
TEST(FilesAsWritten, WithoutAHeadingLineTheReadersOwnRulesHold)
{
    const struct {
        std::vector<const char*> lines;
        THeadingChoice choice;
        std::uint8_t column;
        Values values;
        // Empty where the read must succeed.
        const char* error;
    } cases[] = {
        {{"4:35", "5:02"}, THeadingChoice::Detect, 1, {4, 5}, ""},
        {{"45%", "80%"}, THeadingChoice::Detect, 1, {45, 80}, ""},
        {{"8,234", "12,050"}, THeadingChoice::Detect, 2, {234, 50}, ""},
        {{"1", "2", "", "3"}, THeadingChoice::Detect, 1, {1, 2}, ""},
        {{"国語", "78", "", "80"}, THeadingChoice::NoHeading, 1, {}, "1行目の '国語' は数値ではありません"},
        {{"150cm", "152"}, THeadingChoice::NoHeading, 1, {150, 152}, ""},
        {{"x", "y"}, THeadingChoice::Detect, 1, {}, "1行目の 'x' は数値ではありません"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = OpenedLines(Cp932File(c.lines));
        TTableState s;
        s.SampleColumn = c.column;
        TColumnReport report;
        const std::string error = ErrorMessageOf([&] { report = ReadRows(lines, s, c.choice); });
        EXPECT_EQ(error, *c.error ? c.error : NoError) << c.lines[0];
        // A case that expects an error has no report or values to compare.
        if (*c.error) continue;
        EXPECT_FALSE(report.HasHeading) << c.lines[0];
        EXPECT_EQ(ValuesOf(s), c.values) << c.lines[0];
        // Without a heading nothing is skipped: the read ends at an empty line or fails at a word,
        // and no entry counts as a time.
        EXPECT_TRUE(report.SkippedLines.empty());
        EXPECT_EQ(report.TimeValues, 0u);
    }
}
