// The printed worksheet's lines: the data a few values to a line and each
// problem's part of the key.
#include "practice/WorksheetPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Checks the text of the printed worksheet: values joined a few to a line, one problem's part of
// the key as a list of lines, and a problem's heading. The key is built from a fixed problem
// number and compared with the worksheet it came from, so labels and answers are looked up there.
// Values are joined by exactly two spaces without padding, a short last line is kept, and an empty
// list gives no line.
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
    // Index 0 is the title, 1 and 2 the data, 3 to 6 the answers, 7 the blank, and the working
    // starts at 8.
    const std::vector<TKeyLine> lines = KeyLinesOf(key, sheet);
    // Title, two lines of 26 marks, four lines of answers (13 at four to a
    // line), a blank, the working.
    ASSERT_EQ(lines.size(), 1 + 2 + 4 + 1 + key.Working.size());
    EXPECT_EQ(lines[0].Text, "問題 4821　26 人のテストの得点（点）");
    EXPECT_TRUE(lines[0].Title);
    // ValueLines is called with its default line length here; 26 marks filling two lines puts that
    // default between 13 and 25.
    EXPECT_EQ(lines[1].Text, "小さい順：" + ValueLines(key.Ascending)[0]);
    EXPECT_EQ(lines[1].Text.rfind("小さい順：22  27  45", 0), 0u) << lines[1].Text;
    EXPECT_FALSE(lines[1].Title);
    auto said = [&](TAnswerItem item) {
        return sheet.AnswerLabels[IndexOf(item)] + " = " + key.Answers[IndexOf(item)];
    };
    // Answers[0] and Answers[2] are taken by position, so this line also fixes the minimum as
    // first and the median as third in the order of answers.
    EXPECT_EQ(lines[3].Text, "最小値 = " + key.Answers[0] + "　　" + said(TAnswerItem::FirstQuartile) +
                                 "　　中央値 = " + key.Answers[2] + "　　" + said(TAnswerItem::ThirdQuartile));
    EXPECT_EQ(lines[5].Text, said(TAnswerItem::LowerFence) + "　　" + said(TAnswerItem::UpperFence) + "　　" +
                                 said(TAnswerItem::LowerWhiskerEnd) + "　　" + said(TAnswerItem::UpperWhiskerEnd));
    // The thirteenth answer stands alone: 4 + 4 + 4 + 1.
    EXPECT_EQ(lines[6].Text, "外れ値 = " + key.Answers[IndexOf(TAnswerItem::Outliers)]);
    EXPECT_EQ(lines[7].Text, "");
    EXPECT_EQ(lines[8].Text, key.Working.front());
    EXPECT_EQ(lines.back().Text, key.Working.back());
}

TEST(WorksheetPages, ProblemHeadingIsTitleAndCaption)
{
    const TWorksheet sheet = MakeWorksheet({4821}, {});
    EXPECT_EQ(ProblemHeading(sheet.Problems[0]), "問題 4821　26 人のテストの得点（点）");
}
