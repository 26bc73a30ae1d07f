// A round of 箱ひげ図を読む or 比べる: marking each choice and the typed
// count with the reasons and the parts they concern, taking the marks back
// on a changed choice, level or method, and the screen reader's words.
#include "practice/ReadingRound.h"

#include "ReadingBoxByHand.h"
#include "runtime/TovariError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TVerdict OtherThan(TVerdict v) { return v == TVerdict::Right ? TVerdict::Unknown : TVerdict::Right; }

bool SameHighlight(const TStripHighlight& a, const TStripHighlight& b)
{
    return a.Box == b.Box && a.Part == b.Part && a.MedianLine == b.MedianLine;
}

// Problem 1 of 箱ひげ図を読む, 19 marks: 21 51 53 54 55 56 56 59 60 61 63 68
// 68 70 75 76 76 86 89. Method 6: m1 = (1 + 9) / 2 = 5, m2 = 10, m3 = 15,
// so 第1四分位数 55, 中央値 61, 第3四分位数 75; at 高校 the fences are
// 55 − 30 = 25 and 75 + 30 = 105, so 21 is an 外れ値 and the whisker starts
// at 51. The count question asks for 50点以上: x5 .. x19 are 55 or more,
// and x2 .. x4 may be below 50 (the whisker's 51 is not drawn at 中学), so
// at least 15.
TReadingRound ProblemOne(TPracticeLevel level)
{
    TReadingRound round;
    round.Set(TReadingType::Read, 1, level, {6, false});
    return round;
}

TEST(ReadingRound, MarksEachChoiceAndTheCount)
{
    TReadingRound round = ProblemOne(TPracticeLevel::JuniorHigh);
    const int count = static_cast<int>(round.Statements().size());
    EXPECT_EQ(round.CountQuestion(), "50点以上の生徒は少なくとも何人いますか。");
    for (int i = 0; i < count; ++i) round.Choose(i, round.Answer(i));
    round.TypeCount("１５");  // full-width, as a student may type it
    round.Mark();
    for (int i = 0; i <= count; ++i) {
        EXPECT_TRUE(round.MarkOf(i).Right) << i;
        EXPECT_EQ(round.MarkOf(i).Reason, "");
    }
    EXPECT_EQ(round.ScoreText(), std::to_string(count + 1) + " 問中 " + std::to_string(count + 1) + " 問正解");
    EXPECT_EQ(round.Strip().Highlight.Box, -1);

    // One wrong choice and a count one short: × with the reason and its part.
    round.Choose(2, OtherThan(round.Answer(2)));
    EXPECT_FALSE(round.Marked());  // a changed choice takes the marks back
    round.TypeCount("14");
    round.Mark();
    const TReadingProblem p = ReadingProblemOf(TReadingType::Read, 1, TPracticeLevel::JuniorHigh, {6, false});
    EXPECT_FALSE(round.MarkOf(2).Right);
    EXPECT_EQ(round.MarkOf(2).Reason, p.Reasons[2]);
    EXPECT_TRUE(SameHighlight(round.MarkOf(2).Highlight, p.Statements[2].Highlight));
    EXPECT_TRUE(SameHighlight(round.Strip().Highlight, p.Statements[2].Highlight));
    EXPECT_FALSE(round.MarkOf(count).Right);
    EXPECT_EQ(round.MarkOf(count).Reason,
              "第1四分位数が 55点なので、50点以上の生徒は少なくとも 15 人です（15 人のデータもあります）。");
    EXPECT_EQ(round.CountAnswerText(), "15 人");
    EXPECT_EQ(round.ScoreText(), std::to_string(count + 1) + " 問中 " + std::to_string(count - 1) + " 問正解");

    // Unanswered, a fraction or no number: ×.
    for (const char* typed : {"", "15.5", "十五"}) {
        round.TypeCount(typed);
        round.Mark();
        EXPECT_FALSE(round.MarkOf(count).Right) << typed;
    }
    TReadingRound fresh = ProblemOne(TPracticeLevel::JuniorHigh);
    fresh.Mark();
    EXPECT_FALSE(fresh.MarkOf(0).Right);
    EXPECT_NE(fresh.MarkOf(0).Reason, "");
    EXPECT_THROW(fresh.Choose(count, TVerdict::Right), TovariError);
}

TEST(ReadingRound, AChangedLevelOrMethodTakesTheMarksBack)
{
    TReadingRound round = ProblemOne(TPracticeLevel::JuniorHigh);
    round.Choose(0, TVerdict::Unknown);
    round.TypeCount("3");
    round.Mark();
    round.Reveal();
    EXPECT_FALSE(round.Follow(TPracticeLevel::JuniorHigh, {6, false}));
    EXPECT_TRUE(round.Marked());
    EXPECT_TRUE(round.Follow(TPracticeLevel::HighSchool, {6, false}));
    EXPECT_FALSE(round.Marked());
    EXPECT_FALSE(round.Revealed());
    EXPECT_FALSE(round.Chosen(0).has_value());
    EXPECT_EQ(round.TypedCount(), "");
    EXPECT_EQ(round.ScoreText(), "");
    round.Mark();
    EXPECT_TRUE(round.Follow(TPracticeLevel::HighSchool, {1, false}));
    EXPECT_FALSE(round.Marked());
    EXPECT_EQ(round.Setting().Method, 1);
    EXPECT_EQ(round.Number(), 1);

    // A number that is none leaves the round as it was.
    const std::vector<std::string> statements = round.Statements();
    EXPECT_THROW(round.Set(TReadingType::Compare, 10000, TPracticeLevel::JuniorHigh, {}), TovariError);
    EXPECT_EQ(round.Type(), TReadingType::Read);
    EXPECT_EQ(round.Statements(), statements);
    EXPECT_EQ(round.Level(), TPracticeLevel::HighSchool);
}

TEST(ReadingRound, TheDrawingAndItsDescription)
{
    const TReadingRound high = ProblemOne(TPracticeLevel::HighSchool);
    EXPECT_EQ(high.Description(),
              "箱ひげ図：19 人のテストの得点（点）。最小値 21点、第1四分位数 55点、中央値 61点、第3四分位数 75点、"
              "最大値 89点、ひげの端 51点 と 89点、外れ値 21点。");
    const TBoxPlotStrip strip = high.Strip();
    ASSERT_EQ(strip.Boxes.size(), 1u);
    EXPECT_EQ(strip.Unit, "点");
    EXPECT_EQ(ExactText(strip.Boxes[0].FirstWhisker), "51");
    EXPECT_EQ(ExactText(strip.Boxes[0].FirstQuartile), "55");
    EXPECT_EQ(ExactText(strip.Boxes[0].Median), "61");
    EXPECT_EQ(ExactText(strip.Boxes[0].ThirdQuartile), "75");
    EXPECT_EQ(ExactText(strip.Boxes[0].LastWhisker), "89");
    ASSERT_EQ(strip.Boxes[0].Outliers.size(), 1u);
    EXPECT_EQ(ExactText(strip.Boxes[0].Outliers[0]), "21");
    EXPECT_EQ(ProblemOne(TPracticeLevel::JuniorHigh).Strip().Boxes[0].Outliers.size(), 0u);
    EXPECT_EQ(ExactText(ProblemOne(TPracticeLevel::JuniorHigh).Strip().Boxes[0].FirstWhisker), "21");

    // 比べる: each group's name, size and five numbers, worked by hand.
    TReadingRound compare;
    compare.Set(TReadingType::Compare, 3, TPracticeLevel::JuniorHigh, {});
    const TReadingProblem p = ReadingProblemOf(TReadingType::Compare, 3, TPracticeLevel::JuniorHigh, {});
    const std::string text = compare.Description();
    ASSERT_EQ(compare.GroupSizes().size(), p.Data.size());
    for (std::size_t g = 0; g < p.Data.size(); ++g) {
        const TReadingBox b = BoxByHand(p.Data[g], kStartMethod, TPracticeLevel::JuniorHigh, false, 0, 0);
        const std::string unit = DataKindInfo(p.Words.Kind).Unit;
        const std::string part = p.Words.Names[g] + "（" + std::to_string(b.N) + " 人）：最小値 " +
                                 UnitsText(b.Minimum(), p.Words.Kind) + unit + "、第1四分位数 " +
                                 QuartersText(b.FirstQuartile4, p.Words.Kind) + unit + "、中央値 " +
                                 QuartersText(b.Median4, p.Words.Kind) + unit + "、第3四分位数 " +
                                 QuartersText(b.ThirdQuartile4, p.Words.Kind) + unit + "、最大値 " +
                                 UnitsText(b.Maximum(), p.Words.Kind) + unit + "。";
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
        EXPECT_EQ(compare.GroupSizes()[g], b.N);
        EXPECT_EQ(compare.StripFor(-1).Boxes[g].Name, p.Words.Names[g]);
    }
}

}  // namespace
