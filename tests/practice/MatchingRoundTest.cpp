// A round of ヒストグラムと箱ひげ図: choosing a box plot per histogram, the
// marks with their reasons and highlights, the choices taken back when the
// level or the method changes or a choice follows the marking.
#include "practice/MatchingRound.h"

#include "runtime/TovariError.h"

#include <gtest/gtest.h>

TEST(MatchingRound, MarksEachHistogramWithItsReasonAndParts)
{
    TMatchingRound round;
    round.Set(42, TPracticeLevel::JuniorHigh, {});
    const TMatchingProblem& p = round.Problem();
    ASSERT_EQ(p.Sets(), 4);
    EXPECT_EQ(round.HistogramNames(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(round.BoxPlotNames(), (std::vector<std::string>{"ア", "イ", "ウ", "エ"}));
    EXPECT_EQ(round.KeyText(), "A–イ　B–ア　C–ウ　D–エ");  // ア is B's, イ A's
    EXPECT_EQ(round.Caption(), "どれも 37 人の50m走の記録（秒）");

    // A right, B wrong (イ, A's), C not answered, D right.
    round.Choose(0, 1);
    round.Choose(1, 1);
    round.Choose(3, 3);
    EXPECT_EQ(round.AnswerText(), "A–イ　B–イ　C–　D–エ");
    EXPECT_EQ(round.Chosen(1), 1);
    EXPECT_FALSE(round.Chosen(2).has_value());
    EXPECT_EQ(round.ScoreText(), "");
    EXPECT_EQ(round.Strip().Highlight.Box, -1);  // nothing pointed at before marking
    round.Mark();
    EXPECT_EQ(round.ScoreText(), "4 問中 2 問正解");
    const bool rights[] = {true, false, false, true};
    for (int h = 0; h < 4; ++h) {
        SCOPED_TRACE(h);
        const TMatchingMark& m = round.MarkOf(h);
        EXPECT_EQ(m.Right, rights[h]);
        EXPECT_EQ(m.Reason.rfind(HistogramName(h) + " は", 0), 0u) << m.Reason;
        EXPECT_NE(m.Reason.find("の" + BoxPlotName(round.Answer(h)) + "です。"), std::string::npos) << m.Reason;
        EXPECT_EQ(m.BoxHighlight.Box, round.Answer(h));
        EXPECT_EQ(m.HistogramHighlight.Histogram, h);
        EXPECT_GE(m.HistogramHighlight.FirstClass, 0);
    }
    // The wrong choice's reason names it too; the drawings point at B's parts.
    EXPECT_NE(round.MarkOf(1).Reason.find("イは"), std::string::npos) << round.MarkOf(1).Reason;
    EXPECT_EQ(round.Strip().Highlight.Box, round.Answer(1));
    EXPECT_EQ(round.Histograms().Highlight.Histogram, 1);
    EXPECT_EQ(round.StripFor(3).Highlight.Box, round.Answer(3));

    // A choice after the marking takes the marks back and keeps the choices.
    round.Choose(1, 0);
    EXPECT_FALSE(round.Marked());
    EXPECT_EQ(round.ScoreText(), "");
    EXPECT_EQ(round.Strip().Highlight.Box, -1);
    round.Choose(2, 2);
    round.Mark();
    EXPECT_EQ(round.ScoreText(), "4 問中 4 問正解");
    EXPECT_EQ(round.Histograms().Highlight.Histogram, -1);  // nothing wrong, nothing pointed at
    EXPECT_EQ(round.MarkOf(0).Reason.find("入りません"), std::string::npos);
}

TEST(MatchingRound, ALevelOrMethodChangedTakesTheAnswersBack)
{
    TMatchingRound round;
    EXPECT_FALSE(round.Follow(TPracticeLevel::HighSchool, {}));  // no problem yet
    round.Set(4821, TPracticeLevel::JuniorHigh, {});
    round.Choose(0, 0);
    round.Mark();
    round.Reveal();
    EXPECT_FALSE(round.Follow(TPracticeLevel::JuniorHigh, {}));  // the same: kept
    EXPECT_TRUE(round.Marked());
    struct Case {
        TPracticeLevel level;
        TPracticeSetting setting;
    };
    for (const Case& c : {Case{TPracticeLevel::HighSchool, {}}, Case{TPracticeLevel::HighSchool, {2, false}},
                          Case{TPracticeLevel::HighSchool, {2, true}}}) {
        round.Choose(0, 0);
        round.Mark();
        EXPECT_TRUE(round.Follow(c.level, c.setting));
        EXPECT_FALSE(round.Marked());
        EXPECT_FALSE(round.Revealed());
        EXPECT_FALSE(round.Chosen(0).has_value());
        EXPECT_EQ(round.Number(), 4821);
        EXPECT_EQ(round.Level(), c.level);
        EXPECT_EQ(round.Setting(), c.setting);
    }
    // Out of range: an error, and the round as it was.
    EXPECT_THROW(round.Set(0, TPracticeLevel::JuniorHigh, {}), TovariError);
    EXPECT_EQ(round.Number(), 4821);
    EXPECT_THROW(round.Choose(0, 4), TovariError);
    EXPECT_THROW(round.Choose(4, 0), TovariError);
    round.Choose(0, 3);
    round.Choose(0, -1);  // taken back
    EXPECT_FALSE(round.Chosen(0).has_value());
}

TEST(MatchingRound, TheDescriptionNamesEveryDrawing)
{
    TMatchingRound round;
    EXPECT_EQ(round.Description(), "");
    round.Set(9999, TPracticeLevel::HighSchool, {});
    const std::string words = round.Description();
    for (const char* name : {"ヒストグラム A：", "ヒストグラム B：", "ヒストグラム C：", "箱ひげ図 ア：",
                             "箱ひげ図 イ：", "箱ひげ図 ウ："})
        EXPECT_NE(words.find(name), std::string::npos) << name;
    EXPECT_EQ(words.find("ヒストグラム D："), std::string::npos);
    EXPECT_NE(words.find("外れ値"), std::string::npos);  // 高校: whether there are any
    EXPECT_NE(words.find(round.Caption()), std::string::npos);
}
