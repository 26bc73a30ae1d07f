/*
 * Holds the wording shown after a reading to the exact string. Each report is filled in by hand,
 * with no session or memo behind it, and the whole text built from it is compared.
 */
#include "session/ReportText.h"

#include <gtest/gtest.h>

TEST(MissingReportText, CountsAndTheFirstFiveLines)
{
    TColumnReport report;
    EXPECT_EQ(MissingReportText(report, "", 2), "");
    report.SkippedLines = {4};
    EXPECT_EQ(MissingReportText(report, "国語", 3), "国語: 欠測 1 個を除きました（4 行目）");
    // Six lines are skipped but five listed: the count still says 6, and 34 gives way to the
    // ellipsis.
    report.SkippedLines = {3, 5, 8, 13, 21, 34};
    EXPECT_EQ(MissingReportText(report, "国語", 3), "国語: 欠測 6 個を除きました（3, 5, 8, 13, 21 行目…）");
    report.SkippedLines = {2, 3};
    // Without a title the column's number names it; column 0, which a session holds after reading
    // a distribution table, is told as column 1.
    EXPECT_EQ(MissingReportText(report, "", 3), "3列目: 欠測 2 個を除きました（2, 3 行目）");
    EXPECT_EQ(MissingReportText(report, "", 0), "1列目: 欠測 2 個を除きました（2, 3 行目）");
}

// Times read as seconds and a second table are told once each, on lines of
// their own, the column's title before the first line only.
TEST(MissingReportText, TimesAndASecondTableOnLinesOfTheirOwn)
{
    const struct {
        const char* Name;
        std::vector<std::size_t> Skipped;
        // Zero here or in NextTable means nothing to tell, and that line is left out.
        std::size_t Times;
        std::size_t NextTable;
        const char* Text;
    } cases[] = {
        {"times", {}, 4, 0, "持久走: 時間 4 個を秒で読みました"},
        {"one time", {}, 1, 0, "持久走: 時間 1 個を秒で読みました"},
        {"a second table", {}, 0, 9, "持久走: 9 行目からの別の表は読みませんでした"},
        {"all three",
         {5},
         3,
         12,
         "持久走: 欠測 1 個を除きました（5 行目）\n時間 3 個を秒で読みました\n12 行目からの別の表は読みませんでした"},
        {"missing and a table",
         {2, 3},
         0,
         7,
         "持久走: 欠測 2 個を除きました（2, 3 行目）\n7 行目からの別の表は読みませんでした"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TColumnReport report;
        report.SkippedLines = c.Skipped;
        report.TimeValues = c.Times;
        report.NextTableLine = c.NextTable;
        EXPECT_EQ(MissingReportText(report, "持久走", 5), c.Text);
    }
}

TEST(RowLimitText, SaysTheLimit) { EXPECT_EQ(RowLimitText(), "読めるのは 255 個までです（表は前のまま）"); }
