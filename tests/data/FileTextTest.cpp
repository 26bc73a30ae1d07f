#include "data/FileText.h"
#include "data/LoadRows.h"
#include "runtime/Format.h"

#include <gtest/gtest.h>

#include <string>

TEST(TableFileLine, JoinsTheCellsDirectly)
{
    EXPECT_EQ(TableFileLine(FormatFixed2(123.9, 8), FormatInt(2, 5)), "  123.90    2");
    EXPECT_EQ(TableFileLine("abc", "    2"), "abc    2");
    EXPECT_EQ(TableFileLine("", "    2"), "    2");
    EXPECT_EQ(TableFileLine("  123.90", ""), "  123.90");
    EXPECT_EQ(TableFileLine("", ""), "");
    EXPECT_EQ(TableFileLine("1 ", "7"), "1 7");
}

// Five or more digits leave "%5d" no blank of its own; the line still has
// to read back as class value and frequency.
TEST(TableFileLine, SeparatesAFrequencyThatWouldRunIntoTheValue)
{
    EXPECT_EQ(TableFileLine(FormatFixed2(123.9, 8), FormatInt(12345, 5)), "  123.90 12345");
    EXPECT_EQ(TableFileLine("abc", "7"), "abc 7");

    TTableState s;
    s.SampleColumn = 0;
    ReadRows({TableFileLine(FormatFixed2(123.9, 8), FormatInt(12345, 5)),
              TableFileLine(FormatFixed2(-5, 8), FormatInt(123456, 5))},
             s);
    ASSERT_EQ(s.RowCount, 2);
    EXPECT_EQ(s.Rows[1].Value, 123.9);
    EXPECT_EQ(s.Rows[1].Freq, 12345);
    EXPECT_EQ(s.Rows[2].Value, -5);
    EXPECT_EQ(s.Rows[2].Freq, 123456);
}

TEST(FileTitleOf, TakesTheLastComponentUpToItsFirstDot)
{
    const struct {
        std::string path;
        std::string title;
    } cases[] = {
        {"/home/u/data/boys.txt", "boys"},
        {"/home/u/data/boys", "boys"},
        {"/home/u/data/boys.old.txt", "boys"},
        {"/home/u/my.data/boys.txt", "boys"},  // a dot in a folder name does not cut
        {"/home/u/my.data/boys", "boys"},
        {"/tmp/\x95\x5C.txt", "\x95\x5C"},  // 表: its 0x5C byte is no separator
        {"boys", "boys"},
        {"boys.txt", "boys"},
        {"/home/u/.hidden", ""},
        {"/home/u/" + std::string(300, 'a') + ".txt", std::string(300, 'a')},
    };
    for (const auto& c : cases) EXPECT_EQ(FileTitleOf(c.path), c.title) << c.path;
}
