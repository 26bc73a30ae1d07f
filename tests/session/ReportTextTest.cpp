/*
 * Checks the line on left-out values: empty when nothing was skipped, otherwise led by the
 * heading, or by the column number where there is no heading.
 */
#include "session/ReportText.h"

#include <gtest/gtest.h>

TEST(MissingReportText, CountsAndTheFirstFiveLines)
{
    TColumnReport report;
    EXPECT_EQ(MissingReportText(report, "", 2), "");
    report.SkippedLines = {4};
    EXPECT_EQ(MissingReportText(report, "国語", 3), "国語: 欠測 1 個を除きました（4 行目）");
    report.SkippedLines = {3, 5, 8, 13, 21, 34};
    EXPECT_EQ(MissingReportText(report, "国語", 3), "国語: 欠測 6 個を除きました（3, 5, 8, 13, 21 行目…）");
    report.SkippedLines = {2, 3};
    EXPECT_EQ(MissingReportText(report, "", 3), "3列目: 欠測 2 個を除きました（2, 3 行目）");
    // Column 0 is reported as column 1.
    EXPECT_EQ(MissingReportText(report, "", 0), "1列目: 欠測 2 個を除きました（2, 3 行目）");
}
