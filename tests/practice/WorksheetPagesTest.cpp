// The printed worksheet's lines: the data a few values to a line, each
// problem's part of the key, and the key's pages with every problem whole.
#include "practice/WorksheetPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(WorksheetPages, ValuesAFewToALine)
{
    struct Case {
        std::vector<std::string> values;
        std::size_t perLine;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{}, 3, {}},
        {{"1", "2"}, 3, {"1  2"}},
        {{"1", "2", "3"}, 3, {"1  2  3"}},
        {{"1", "2", "3", "4"}, 3, {"1  2  3", "4"}},
        {{"163.4", "150.0", "171.2", "150.0", "149.9"}, 2, {"163.4  150.0", "171.2  150.0", "149.9"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ValueLines(c.values, c.perLine), c.lines) << c.values.size();
}

TEST(WorksheetPages, AProblemsKeyHasItsDataAnswersAndWorking)
{
    const TWorksheet sheet = MakeWorksheet({4821}, {});
    const TWorksheetAnswers& key = sheet.Key[0];
    const std::vector<TKeyLine> lines = KeyLinesOf(key, sheet);
    // Title, two lines of 26 marks, three lines of answers, a blank, the working.
    ASSERT_EQ(lines.size(), 1 + 2 + 3 + 1 + key.Working.size());
    EXPECT_EQ(lines[0].Text, "問題 4821　26 人のテストの得点（点）");
    EXPECT_TRUE(lines[0].Title);
    EXPECT_EQ(lines[1].Text, "小さい順：" + ValueLines(key.Ascending)[0]);
    EXPECT_EQ(lines[1].Text.rfind("小さい順：22  27  45", 0), 0u) << lines[1].Text;
    EXPECT_FALSE(lines[1].Title);
    EXPECT_EQ(lines[3].Text, "第一四分位 Q1 = " + key.Answers[0] + "　　中央値 = " + key.Answers[1] +
                                 "　　第三四分位 Q3 = " + key.Answers[2]);
    EXPECT_EQ(lines[5].Text, "下のひげの端 = " + key.Answers[6] + "　　上のひげの端 = " + key.Answers[7] +
                                 "　　外れ値 = " + key.Answers[8]);
    EXPECT_EQ(lines[6].Text, "");
    EXPECT_EQ(lines[7].Text, key.Working.front());
    EXPECT_EQ(lines.back().Text, key.Working.back());
}

TEST(WorksheetPages, EveryProblemWholeOnOnePage)
{
    const TWorksheet sheet = MakeWorksheet({1, 2, 3, 4, 5, 6}, {});
    std::vector<std::size_t> sizes;
    for (const TWorksheetAnswers& key : sheet.Key) sizes.push_back(KeyLinesOf(key, sheet).size());
    // Room for the heading, a blank line and exactly the first two problems with a blank between.
    const int room = static_cast<int>(2 + sizes[0] + 1 + sizes[1]);
    const std::vector<std::vector<TKeyLine>> pages = KeyPages(sheet, room);
    ASSERT_GE(pages.size(), 3u);
    ASSERT_EQ(pages[0].size(), static_cast<std::size_t>(room));
    std::size_t next = 0;  // the problem whose title comes next
    for (const std::vector<TKeyLine>& page : pages) {
        ASSERT_LE(page.size(), static_cast<std::size_t>(room));
        EXPECT_EQ(page[0].Text, "箱ひげ図の練習　解答");
        EXPECT_TRUE(page[0].Title);
        EXPECT_EQ(page[1].Text, "");
        for (std::size_t i = 2; i < page.size(); ++i) {
            if (!page[i].Title) continue;
            ASSERT_LT(next, sheet.Key.size());
            EXPECT_EQ(page[i].Text.rfind(sheet.Key[next].Title + "　", 0), 0u) << page[i].Text;
            // The whole block follows on this page.
            ASSERT_LE(i + sizes[next], page.size());
            EXPECT_EQ(page[i + sizes[next] - 1].Text, sheet.Key[next].Working.back());
            if (i > 2) {
                EXPECT_EQ(page[i - 1].Text, "");
            }
            ++next;
        }
    }
    EXPECT_EQ(next, sheet.Key.size());
    // At the program's own line count, two problems of up to 30 values share a page.
    EXPECT_EQ(KeyPages(sheet).size(), 3u);
    EXPECT_EQ(KeyPages(MakeWorksheet({4821}, {})).size(), 1u);
}

TEST(WorksheetPages, ProblemHeadingIsTitleAndCaption)
{
    const TWorksheet sheet = MakeWorksheet({4821}, {});
    EXPECT_EQ(ProblemHeading(sheet.Problems[0]), "問題 4821　26 人のテストの得点（点）");
}
