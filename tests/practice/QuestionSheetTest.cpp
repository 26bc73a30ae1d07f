// The questions of a worksheet: the statements and drawings of the problem
// with that number, nothing on the problem's side pointing at an answer,
// and the key's verdicts, letters and reasons those of the problem.
#include "practice/QuestionSheet.h"

#include "practice/MatchingReasons.h"
#include "practice/ReadingProblems.h"
#include "runtime/TovariError.h"

#include <gtest/gtest.h>

// Builds each worksheet question and, separately, the problem with the same number, level and
// setting, then compares them field by field, so the expected values come from the problem. This
// needs a number to give the same problem on both calls. The first test covers the statement
// questions, the second the matching of histograms with box plots.
TEST(QuestionSheet, StatementsWithTheirVerdictsAndReasons)
{
    struct Case {
        TSheetQuestion type;
        // Must name the same kind of question as `type`: one picks the sheet, the other the
        // problem it is compared with.
        TReadingType reading;
        int number;
        TPracticeLevel level;
    };
    const Case cases[] = {
        {TSheetQuestion::Read, TReadingType::Read, 115, TPracticeLevel::HighSchool},
        {TSheetQuestion::Read, TReadingType::Read, 4821, TPracticeLevel::JuniorHigh},
        {TSheetQuestion::Compare, TReadingType::Compare, 115, TPracticeLevel::HighSchool},
        {TSheetQuestion::Compare, TReadingType::Compare, 9999, TPracticeLevel::JuniorHigh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const TPracticeSetting setting{3, true};
        const TQuestionSheetProblem q = QuestionSheetProblemOf(c.type, c.number, c.level, setting);
        const TReadingProblem p = ReadingProblemOf(c.reading, c.number, c.level, setting);
        EXPECT_EQ(q.Title, SheetQuestionName(c.type) + "　問題 " + std::to_string(c.number));
        ASSERT_EQ(q.Statements.size(), p.Statements.size());
        // One entry per statement in order, then one for the count question: 5 statements give 6
        // entries, the last read below by back(). Asserted, since the loop indexes by these sizes.
        ASSERT_EQ(q.Key.size(), p.Statements.size() + 1);
        for (std::size_t i = 0; i < p.Statements.size(); ++i) {
            EXPECT_EQ(q.Statements[i], p.Statements[i].Text);
            EXPECT_EQ(q.Key[i].Lead, StatementMark(static_cast<int>(i)) + "　" + VerdictText(p.Judgements[i].Verdict));
            EXPECT_EQ(q.Key[i].Reason, p.Reasons[i]);
        }
        EXPECT_EQ(q.CountQuestion, p.Count.Text);
        EXPECT_EQ(q.Key.back().Lead, "答え　" + std::to_string(p.Count.Answer) + " 人");
        EXPECT_EQ(q.Key.back().Reason, p.Count.Reason);
        // The box plots as the problem draws them, nothing pointed at.
        ASSERT_EQ(q.Strip.Boxes.size(), p.Boxes.size());
        EXPECT_EQ(q.Strip.Boxes[0].Median, StripBoxOf(p.Boxes[0], "").Median);
        EXPECT_EQ(q.Strip.Highlight.Box, -1);
        // Each verdict word must stand in 「」 somewhere in the instruction; their order is left
        // open.
        for (const std::string& word : VerdictBoxLabels())
            EXPECT_NE(q.Instruction.find("「" + word + "」"), std::string::npos);
    }
}

TEST(QuestionSheet, HistogramsAndBoxPlotsWithTheKeysLettersAndReasons)
{
    for (const int number : {42, 9999}) {
        SCOPED_TRACE(number);
        const TPracticeSetting setting{};
        const TQuestionSheetProblem q =
            QuestionSheetProblemOf(TSheetQuestion::Match, number, TPracticeLevel::HighSchool, setting);
        const TMatchingProblem p = MatchingProblemOf(number, TPracticeLevel::HighSchool, setting);
        ASSERT_EQ(q.Histograms.Histograms.size(), static_cast<std::size_t>(p.Sets()));
        ASSERT_EQ(q.Strip.Boxes.size(), static_cast<std::size_t>(p.Sets()));
        std::string key;
        for (int h = 0; h < p.Sets(); ++h) {
            // Histograms keep the problem's order, so index h means the same one on both sides.
            EXPECT_EQ(q.Histograms.Histograms[static_cast<std::size_t>(h)].Counts,
                      p.Frequencies[static_cast<std::size_t>(h)]);
            EXPECT_EQ(q.Strip.Boxes[static_cast<std::size_t>(h)].Name, BoxPlotName(h));
            // The answer's box, which may differ from h; the box drawn at place h above is named
            // by its place alone.
            const int box = p.BoxOfHistogram(h);
            EXPECT_EQ(q.Key[static_cast<std::size_t>(h)].Lead, HistogramName(h) + "–" + BoxPlotName(box));
            EXPECT_EQ(q.Key[static_cast<std::size_t>(h)].Reason, MatchingReasonOf(p, h, -1).Text);
            key += (h == 0 ? "" : "　") + HistogramName(h) + "–" + BoxPlotName(box);
        }
        EXPECT_EQ(q.KeyHeading, key);
        EXPECT_EQ(q.Histograms.Highlight.Histogram, -1);
        EXPECT_EQ(q.Strip.Highlight.Box, -1);
        const std::string last = HistogramName(p.Sets() - 1), lastBox = BoxPlotName(p.Sets() - 1);
        // rfind from position 0 can match only at the very start, so this tests a prefix and
        // leaves the rest of the wording free.
        EXPECT_EQ(q.Instruction.rfind("A〜" + last + " のヒストグラムは、それぞれ ア〜" + lastBox + " のどれか", 0), 0u)
            << q.Instruction;
    }
    EXPECT_THROW(QuestionSheetProblemOf(TSheetQuestion::Match, 0, TPracticeLevel::HighSchool, {}), TovariError);
}
