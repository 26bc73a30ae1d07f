#include "session/ColumnSummaries.h"

#include "data/BuiltInData.h"
#include "data/LoadRows.h"
#include "data/QuartilesByHand.h"
#include "runtime/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <span>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Method 6 with fenced whiskers, ascending and with no class width unless a test asks for more.
// Tests that need another method or whisker mode change the returned copy.
TTableState TableSettings(bool descending = false, double width = 0, double base = 0)
{
    TTableState t;
    t.Method = 6;
    t.FenceWhiskers = true;
    t.Descending = descending;
    t.ClassWidth = width;
    t.ClassBase = base;
    return t;
}

TEST(ColumnSummary, BuiltInColumnsSideBySide)
{
    const Lines memo = MemoLines(BuiltInMemoText());
    const TColumnSummaries all = SummariseColumns(memo, TableSettings(), false);
    // These two checks stop the test, because the loop below indexes the columns.
    ASSERT_EQ(all.ColumnCount, 2);
    ASSERT_EQ(all.Columns.size(), 2u);
    const std::span<const double> columns[] = {BuiltInColumn1, BuiltInColumn2};
    for (int k = 0; k < 2; ++k) {
        const TColumnSummary& c = all.Columns[std::size_t(k)];
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(c.Column, k + 1);
        EXPECT_TRUE(c.Summarised()) << c.Reason;
        EXPECT_EQ(c.Count, 47);
        EXPECT_EQ(c.Table.Total, 47);
        // The expected figures come from the raw column, without passing through the memo text or
        // the reader.
        const TByHand e = QuartilesByHand(columns[k]);
        // Summary runs in order of value: 1 is the low whisker end, 2 the first quartile, 3 the
        // median, 4 the third quartile and 5 the high whisker end.
        EXPECT_EQ(c.Table.Summary[2].Value, e.q1);
        EXPECT_EQ(c.Table.Summary[3].Value, e.median);
        EXPECT_EQ(c.Table.Summary[4].Value, e.q3);
        EXPECT_EQ(c.Table.Summary[1].Value, e.low);
        EXPECT_EQ(c.Table.Summary[5].Value, e.high);
        // A sum of doubles depends on the order of adding, so the mean alone gets a tolerance. The
        // quartiles and whisker ends must match exactly.
        EXPECT_NEAR(c.Table.Mean, e.mean, 1e-12);
        // The default drawn range of the column by itself: first and last value.
        EXPECT_EQ(c.Table.PlotFrom, *std::min_element(columns[k].begin(), columns[k].end()));
        EXPECT_EQ(c.Table.PlotTo, *std::max_element(columns[k].begin(), columns[k].end()));
    }
}

// The column as the table would hold it after reading it through the
// sample reader and the same steps.
TEST(ColumnSummary, SameTableAsReadingTheColumn)
{
    const Lines memo = MemoLines(BuiltInMemoText());
    for (std::uint8_t method = 1; method <= 6; ++method) {
        TTableState settings = TableSettings(true);
        settings.Method = method;
        const TColumnSummary c = SummariseColumn(memo, 2, settings, false);
        ASSERT_TRUE(c.Summarised());
        EXPECT_EQ(c.Table.Descending, true);
        EXPECT_EQ(c.Table.Method, method);
        EXPECT_EQ(c.Table.RowCount, 35);         // 47 values, 35 different
        EXPECT_EQ(c.Table.Rows[1].Value, 77.0);  // descending: the greatest first
        EXPECT_EQ(c.Table.Rows[35].Value, 67.1);
        EXPECT_EQ(c.Table.PlotFrom, 77.0);
    }
}

TEST(ColumnSummary, GroupedByTheClassesOfTheTable)
{
    const Lines memo = MemoLines(BuiltInMemoText());
    // Width 5 around 0: the classes 125 (12), 130 (28), 135 (6), 140 (1).
    const TColumnSummary grouped = SummariseColumn(memo, 1, TableSettings(false, 5, 0), true);
    ASSERT_TRUE(grouped.Summarised()) << grouped.Reason;
    ASSERT_EQ(grouped.Table.RowCount, 4);
    const double values[] = {125, 130, 135, 140};
    // The frequencies add up to the 47 values of the column: 12 + 28 + 6 + 1.
    const int freqs[] = {12, 28, 6, 1};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(grouped.Table.Rows[r].Value, values[r - 1]);
        EXPECT_EQ(grouped.Table.Rows[r].Freq, freqs[r - 1]);
    }
    // The range goes one width beyond the outer classes: 125 - 5 = 120 and 140 + 5 = 145.
    EXPECT_EQ(grouped.Table.PlotFrom, 120);
    EXPECT_EQ(grouped.Table.PlotTo, 145);

    // Not grouped: the values as read, whatever width the table carries.
    const TColumnSummary asRead = SummariseColumn(memo, 1, TableSettings(false, 5, 0), false);
    EXPECT_EQ(asRead.Table.RowCount, 35);
    // The width still widens the drawn range although the rows are not grouped: the lowest value
    // 123.9 less 5.
    EXPECT_EQ(asRead.Table.PlotFrom, 123.9 - 5);

    // A negative width: the same classes in descending order.
    const TColumnSummary down = SummariseColumn(memo, 1, TableSettings(true, -5, 0), true);
    ASSERT_EQ(down.Table.RowCount, 4);
    EXPECT_EQ(down.Table.Rows[1].Value, 140);
    EXPECT_EQ(down.Table.Rows[1].Freq, 1);
    // The start is again the first class less the width, and with a negative width that goes
    // upward: 140 - (-5) = 145.
    EXPECT_EQ(down.Table.PlotFrom, 145);
}

// One memo and what each of its columns must give. Entry k of both vectors belongs to column k +
// 1, so the two need the same length.
struct ReasonCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* memo;
    std::vector<std::string> reasons;  // per column, "" when summarised
    // The number of values read, or -1 when reading the column failed. A column with too few
    // classes was read, so it keeps its count: 2 in ShortColumn, 0 in EmptyColumn.
    std::vector<int> counts;
};

class ColumnReasons : public testing::TestWithParam<ReasonCase> {};

TEST_P(ColumnReasons, EachColumnItsOwnReasonTheOthersSummarised)
{
    const ReasonCase& c = GetParam();
    const TColumnSummaries all = SummariseColumns(MemoLines(c.memo), TableSettings(), false);
    // The loop indexes Columns by the number of reasons, so a different size has to end the test.
    ASSERT_EQ(all.Columns.size(), c.reasons.size());
    for (std::size_t k = 0; k < c.reasons.size(); ++k) {
        EXPECT_EQ(all.Columns[k].Reason, c.reasons[k]) << "column " << k + 1;
        EXPECT_EQ(all.Columns[k].Count, c.counts[k]) << "column " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Memos, ColumnReasons,
    testing::Values(
        // Column 1 holds three different values, column 3 four.
        ReasonCase{"ThreeClasses", "1 5 9\n2 6 8\n1 7 7\n3 8 6\n", {"階級が３個以下しかありません", "", ""}, {4, 4, 4}},
        ReasonCase{"FourClasses", "1 5\n2 6\n3 7\n4 8\n", {"", ""}, {4, 4}},
        // A number beyond the double range in column 2 only: an overflow
        // names its column and line.
        ReasonCase{"WrongNumber",
                   "1 5\n2 1e400\n3 7\n4 8\n5 9\n",
                   {"", "2列目の 2行目で浮動小数点数のオーバーフロー"},
                   {5, -1}},
        ReasonCase{"WordInColumn", "1 5\n2 abc\n3 7\n4 8\n", {"", "2行目の 'abc' は数値ではありません"}, {4, -1}},
        ReasonCase{
            "ExponentTooLong", "1 5\n2 6\n3 1e2147483648\n4 8\n", {"", "2列目の 3行目で整数のオーバーフロー"}, {4, -1}},
        // Under a heading, by the column's name.
        ReasonCase{"NamedOverflow",
                   "a,b\n1,5\n2,6\n3,1e400\n4,8\n",
                   {"", "b列の 4行目で浮動小数点数のオーバーフロー"},
                   {4, -1}},
        // A column of names under a heading holds no number.
        ReasonCase{"ColumnOfNames",
                   "no,name,score\n1,sato,70\n2,kato,65\n3,ito,80\n4,abe,72\n",
                   {"", "name列に数値がありません", ""},
                   {4, -1, 4}},
        // Column 2 ends at the first line that lacks it, as the reader stops.
        ReasonCase{"ShortColumn", "1 5\n2 6\n3\n4 8\n5 9\n6 1\n", {"", "階級が３個以下しかありません"}, {6, 2}},
        // Two blanks after the first entry: the panel offers a second column,
        // which holds no number.
        ReasonCase{"EmptyColumn", "1  \n2\n3\n4\n", {"", "2列目に数値がありません"}, {4, 0}}),
    [](const testing::TestParamInfo<ReasonCase>& info) { return std::string(info.param.name); });

TEST(ColumnSummary, NamesAndMissingValuesFromTheHeadingLine)
{
    const Lines memo =
        MemoLines(Utf8ToCp932("身長,体重,\n134.5,75.6,1\n126.3,,2\n129.0,75.6,3\n123.9,68.6,4\n127.0,x,5\n"));
    const TColumnSummaries all = SummariseColumns(memo, TableSettings(), false);
    ASSERT_EQ(all.ColumnCount, 3);
    ASSERT_EQ(all.Columns.size(), 3u);
    EXPECT_EQ(all.Columns[0].Name, "身長");
    EXPECT_EQ(all.Columns[0].Count, 5);
    EXPECT_EQ(all.Columns[0].Missing, 0u);
    EXPECT_EQ(all.Columns[1].Name, "体重");
    EXPECT_EQ(all.Columns[1].Count, 3);  // the empty cell and the word are missing values
    EXPECT_EQ(all.Columns[1].Missing, 2u);
    EXPECT_EQ(all.Columns[1].Reason, "階級が３個以下しかありません");
    EXPECT_EQ(all.Columns[2].Name, "");  // no name: the drawing numbers it
    EXPECT_EQ(all.Columns[2].Table.Summary[6].Value, 5);
}

TEST(ColumnSummary, TooManyLinesIsTheReadersOverflow)
{
    std::string memo;
    for (int i = 0; i < 256; ++i) memo += std::to_string(i) + " 1\n";
    const TColumnSummary c = SummariseColumn(MemoLines(memo), 1, TableSettings(), false);
    EXPECT_EQ(c.Reason, "1列目の 256行目で整数のオーバーフロー");
    EXPECT_EQ(c.Count, -1);
    // Under a heading line, with one missing value among them, the 256th
    // value stands on line 258.
    std::string headed = "score\n";
    for (int i = 0; i < 256; ++i) headed += (i == 100 ? "x\n" : "") + std::to_string(i) + "\n";
    EXPECT_EQ(SummariseColumn(MemoLines(headed), 1, TableSettings(), false).Reason,
              "score列の 258行目で整数のオーバーフロー");

    // 255 lines read.
    memo.erase(memo.rfind("255 "));
    const TColumnSummary full = SummariseColumn(MemoLines(memo), 1, TableSettings(), false);
    EXPECT_TRUE(full.Summarised()) << full.Reason;
    EXPECT_EQ(full.Count, 255);
}

TEST(ColumnSummary, AtMostTwentyColumnsAreSummarised)
{
    std::string memo;
    for (int line = 0; line < 5; ++line) {
        // Column k holds 0, k, 2k, 3k and 4k: five different values, enough classes for a summary.
        for (int k = 1; k <= 25; ++k) memo += std::to_string(line * k) + ",";
        memo += "\n";
    }
    // A trailing comma ends the last entry: 25 columns.
    const TColumnSummaries all = SummariseColumns(MemoLines(memo), TableSettings(), false);
    // ColumnCount tells how many columns the memo has, even when fewer are summarised.
    EXPECT_EQ(all.ColumnCount, 25);
    ASSERT_EQ(all.Columns.size(), std::size_t(kMaxComparedColumns));
    EXPECT_EQ(all.Columns.back().Column, 20);
    // The greatest value of column 20 is 4 * 20 = 80, which shows that the first twenty columns
    // are kept in their order.
    EXPECT_EQ(all.Columns.back().Table.Summary[6].Value, 80);
}

TEST(ColumnSummary, MethodAndWhiskerModeOfTheTable)
{
    const Lines memo = MemoLines("10\n20\n30\n40\n50\n60\n70\n80\n");
    TTableState settings = TableSettings();
    settings.Method = 1;
    settings.FenceWhiskers = false;
    const TColumnSummary c = SummariseColumn(memo, 1, settings, false);
    // 27.5 lies three quarters of the way from 20 to 30, and 62.5 a quarter of the way from 60 to
    // 70. Method 2 takes the value 20 itself, so the two methods cannot be confused.
    EXPECT_EQ(c.Table.Summary[2].Value, 27.5);
    EXPECT_EQ(c.Table.Summary[4].Value, 62.5);
    EXPECT_FALSE(c.Table.FenceWhiskers);
    settings.Method = 2;
    EXPECT_EQ(SummariseColumn(memo, 1, settings, false).Table.Summary[2].Value, 20);
}

}  // namespace

TEST(ColumnSummary, TheHeadingChoiceReachesEveryColumn)
{
    const Lines years = MemoLines("2022,2023\n70,80\n65,90\n88,72\n91,60\n");
    const Lines marks = MemoLines(Utf8ToCp932("番号,氏名,国語\n1,山田,70\n2,佐藤,65\n3,鈴木,88\n4,高橋,91\n"));
    const struct {
        const char* name;
        const Lines& memo;
        THeadingChoice choice;
        std::vector<std::string> names;
        std::vector<int> counts;
        std::vector<std::string> reasons;
    } cases[] = {
        {"years as data", years, THeadingChoice::Detect, {"", ""}, {5, 5}, {"", ""}},
        {"years as names", years, THeadingChoice::Heading, {"2022", "2023"}, {4, 4}, {"", ""}},
        // A column that fails has its reason and keeps its name, so that
        // the comparison heads it as the others.
        {"marks",
         marks,
         THeadingChoice::Detect,
         {"番号", "氏名", "国語"},
         {4, -1, 4},
         {"", "氏名列に数値がありません", ""}},
        {"marks without heading",
         marks,
         THeadingChoice::NoHeading,
         {"", "", ""},
         {-1, -1, -1},
         {"1行目の '番号' は数値ではありません", "1行目の '氏名' は数値ではありません",
          "1行目の '国語' は数値ではありません"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TColumnSummaries all = SummariseColumns(c.memo, TableSettings(), false, c.choice);
        ASSERT_EQ(all.Columns.size(), c.names.size());
        for (std::size_t k = 0; k < c.names.size(); ++k) {
            EXPECT_EQ(all.Columns[k].Name, c.names[k]) << k;
            EXPECT_EQ(all.Columns[k].Count, c.counts[k]) << k;
            EXPECT_EQ(all.Columns[k].Reason, c.reasons[k]) << k;
        }
    }
}
