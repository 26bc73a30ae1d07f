/*
 * Pins down how a memo's first lines decide its layout: whether there is a heading, how many lines
 * it takes, the column names, and whether rows start with a name. Each test runs small memos
 * through LayoutOf, and one also through ColumnNames, and compares the results. Literals are
 * UTF-8, so inputs and expected names both go through Utf8ToCp932 and are compared as CP932 bytes.
 */
#include "data/MemoHeading.h"

#include "runtime/Cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

Lines Cp932Lines(const std::vector<const char*>& utf8)
{
    Lines lines;
    for (const char* l : utf8) lines.push_back(Utf8ToCp932(l));
    return lines;
}

// Lines of text, then a number on line `numberLine` (1-based).
Lines TextUntil(std::size_t numberLine)
{
    Lines lines;
    for (std::size_t i = 1; i < numberLine; ++i) lines.push_back("text" + std::to_string(i));
    lines.push_back("5");
    return lines;
}

}  // namespace

// A heading needs a first line without numbers and a number further down. The row "NA,NA" is no
// number but does not end the search. "14,047" counts because three digits follow its comma, while
// "3,5" in a tab cell does not.
TEST(MemoHeading, DetectionLooksAtTheFirstTenLinesForANumber)
{
    const struct {
        const char* name;
        Lines lines;
        bool heading;
    } cases[] = {
        {"an NA row first", Cp932Lines({"\"Ozone\",\"Solar.R\"", "NA,NA", "41,190"}), true},
        {"formatted cells only", Cp932Lines({"歩数,正答率,持久走", "\"8,234\",45%,4:35"}), true},
        {"digit groups in tab cells", Cp932Lines({"順位\t人口", "一位\t14,047"}), true},
        {"a number on line 10", TextUntil(10), true},
        {"a number on line 11", TextUntil(11), false},
        {"a decimal comma is no number", Cp932Lines({"a\tb", "x\t3,5"}), false},
        {"a heading of numbers", Cp932Lines({"2022,2023", "70,80"}), false},
        {"a formatted heading", Cp932Lines({"45%,4:35", "70,80"}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(LayoutOf(c.lines).HasHeading, c.heading) << c.name;
}

TEST(MemoHeading, TheChoiceOverridesDetection)
{
    // "2022,2023" is a heading only by explicit choice, and a lone line "国語" can be forced to be
    // one. An empty memo has no heading even when one is asked for.
    const struct {
        std::vector<const char*> lines;
        THeadingChoice choice;
        bool heading;
        std::vector<const char*> names;
    } cases[] = {
        {{"2022,2023", "70,80"}, THeadingChoice::Heading, true, {"2022", "2023"}},
        {{"2022,2023", "70,80"}, THeadingChoice::Detect, false, {}},
        {{"国語,数学", "70,80"}, THeadingChoice::NoHeading, false, {}},
        {{"国語,数学", "70,80"}, THeadingChoice::Detect, true, {"国語", "数学"}},
        {{"国語"}, THeadingChoice::Heading, true, {"国語"}},
        {{"134.5 \t75.6"}, THeadingChoice::Heading, true, {"134.5", "75.6"}},
        {{}, THeadingChoice::Heading, false, {}},
    };
    for (const auto& c : cases) {
        const Lines lines = Cp932Lines(c.lines);
        const TMemoLayout layout = LayoutOf(lines, c.choice);
        // The last case has no lines, so its label must not index the vector.
        EXPECT_EQ(layout.HasHeading, c.heading) << (c.lines.empty() ? "-" : c.lines[0]);
        EXPECT_EQ(layout.HeadingLines, c.heading ? 1u : 0u);
        EXPECT_EQ(ColumnNames(lines, c.choice), Cp932Lines(c.names)) << (c.lines.empty() ? "-" : c.lines[0]);
    }
}

// A heading one cell shorter than the data row means rows begin with a name: three names against
// the four cells of "Mazda RX4" 21 6 160. This holds for blank-separated memos, and not when the
// row starts with an unquoted number, as in 150 45. A quoted "1" still counts as a name.
TEST(MemoHeading, RowNamesWhereTheHeadingIsOneShort)
{
    const struct {
        const char* name;
        std::vector<const char*> lines;
        bool rowNames;
        std::vector<const char*> names;
    } cases[] = {
        {"cars",
         {"\"mpg\" \"cyl\" \"disp\"", "\"Mazda RX4\" 21 6 160", "\"Datsun 710\" 22.8 4 108"},
         true,
         {"mpg", "cyl", "disp"}},
        {"numbered rows in quotes",
         {"\"Ozone\" \"Solar.R\"", "\"1\" 41 190", "\"5\" NA NA"},
         true,
         {"Ozone", "Solar.R"}},
        {"names without quotes", {"国語 数学", "山田 78 65"}, true, {"国語", "数学"}},
        {"an empty line first", {"国語 数学", "", "山田 78 65"}, true, {"国語", "数学"}},
        {"a number first", {"身長", "150 45"}, false, {"身長"}},
        {"as many cells as names", {"氏名 国語", "山田 78"}, false, {"氏名", "国語"}},
        {"two more cells", {"国語", "山田 78 65"}, false, {"国語"}},
        {"CSV names its corner", {"\"\",\"mpg\"", "\"Mazda RX4\",21"}, false, {"", "mpg"}},
        {"tab cells", {"国語\t数学", "山田\t78\t65"}, false, {"国語", "数学"}},
    };
    for (const auto& c : cases) {
        const TMemoLayout layout = LayoutOf(Cp932Lines(c.lines));
        EXPECT_TRUE(layout.HasHeading) << c.name;
        EXPECT_EQ(layout.RowNames, c.rowNames) << c.name;
        EXPECT_EQ(layout.Names, Cp932Lines(c.names)) << c.name;
    }
}

TEST(MemoHeading, AQuotedNameMayHoldALineBreak)
{
    // The quote opened on the first line closes on the second, so the heading takes two lines and
    // the name keeps the break.
    const TMemoLayout layout = LayoutOf(Cp932Lines({"番号,\"身長", "(cm)\",体重", "1,150,45"}));
    EXPECT_TRUE(layout.HasHeading);
    EXPECT_EQ(layout.HeadingLines, 2u);
    EXPECT_EQ(layout.Names, Cp932Lines({"番号", "身長\n(cm)", "体重"}));
}
