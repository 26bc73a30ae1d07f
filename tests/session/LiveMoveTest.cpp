// Exploring the data by moving them, driven as commands on the session:
// choose a dot, move it by steps, let go or take it back. After each step
// the table, the summary and the working follow the moved value while the
// memo stays as typed; letting go writes the one entry into the memo's line.
// Every number below is worked out by hand from the written decimals.
#include "session/Session.h"

#include "data/WorkingText.h"
#include "runtime/Format.h"
#include "session/BuiltInData.h"
#include "session/LiveTexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

class LiveMoveTest : public ::testing::Test {
protected:
    LiveMoveTest() : session([this] { return memo; })
    {
        session.SetMessageSink([this](const std::string& text) { messages.push_back(text); });
        session.SetMemoWriter([this](std::size_t line, const std::string& text) {
            ++writes;
            std::vector<std::string> lines = Lines();
            lines.at(line) = text;
            memo.clear();
            for (const std::string& l : lines) memo += l + "\n";
            session.MemoChanged();
        });
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(memo);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    double Q1() const { return session.Table().Summary[SummarySlot::Q1].Value; }
    double Median() const { return session.Table().Summary[SummarySlot::Median].Value; }
    double Q3() const { return session.Table().Summary[SummarySlot::Q3].Value; }

    // The working's line that starts with `start`.
    std::string WorkingLine(const std::string& start) const
    {
        for (const std::string& line : WorkingLines(session.Table()))
            if (line.rfind(start, 0) == 0) return line;
        return {};
    }

    // The frequency of `value` in the table (0 when no row holds it).
    int FreqOf(double value) const
    {
        const TTableState& t = session.Table();
        for (int r = 1; r <= t.RowCount; ++r)
            if (t.Rows[r].Value == value) return t.Rows[r].Freq;
        return 0;
    }

    std::string memo = BuiltInSampleText();
    TSession session;
    std::vector<std::string> messages;
    int writes = 0;
};

// The built-in first column (47 values, method 6): m1 = 12, m2 = 24,
// m3 = 36; Q1 = 127.3, median 129.2 (ranks 24 to 26), Q3 = 130.6. Rank 24
// is the first 129.2, on memo line 10 ("129.2 \t70.0"). Taken down one
// tenth at a time it crosses the median: at 129.1 it is x24 itself, at
// 129.0 it joins the four 129.0 (ranks 20 to 24); at 127.0 it is the second
// 127.0 and x12, the first quartile.
TEST_F(LiveMoveTest, AValueTakenAcrossTheMedianMovesItAndTheFirstQuartileAndIsWrittenOnceAtTheEnd)
{
    session.StartUp();
    session.SetLiveMode(true);
    const std::string before = memo;
    ASSERT_DOUBLE_EQ(Median(), 129.2);
    session.ChooseDot(24);
    ASSERT_TRUE(session.StartMove());

    const struct {
        double To;  // MoveDotTo's target; 0: one step down
        const char* Text;
        double Q1, Median, Q3;
        int At129_2;
    } steps[] = {
        {0, "129.1", 127.3, 129.1, 130.6, 2},
        {0, "129.0", 127.3, 129.0, 130.6, 2},
        {127.04, "127.0", 127.0, 129.0, 130.6, 2},
        {130.96, "131.0", 127.3, 129.2, 130.7, 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Text);
        if (step.To == 0)
            session.MoveDot(-1);
        else
            session.MoveDotTo(step.To);
        EXPECT_EQ(session.MovedValueText(), step.Text);
        EXPECT_DOUBLE_EQ(Q1(), step.Q1);
        EXPECT_DOUBLE_EQ(Median(), step.Median);
        EXPECT_DOUBLE_EQ(Q3(), step.Q3);
        EXPECT_EQ(FreqOf(129.2), step.At129_2);
        EXPECT_EQ(session.Table().Total, 47);
        EXPECT_GE(FreqOf(std::stod(step.Text)), 1);
        EXPECT_NE(WorkingLine("中央値の位置").find("24番目 = " + FormatFixed2(step.Median, 0)), std::string::npos);
        EXPECT_NE(WorkingLine("第1四分位数の位置").find("12番目 = " + FormatFixed2(step.Q1, 0)), std::string::npos);
        EXPECT_EQ(memo, before) << "the memo is written only when the dot is let go";
        EXPECT_EQ(writes, 0);
    }
    EXPECT_EQ(MovedText(session.Table(), session.MovedValueText()),
              "131.0 にしました。第1四分位数 127.30、中央値 129.20、第3四分位数 130.70");

    session.ReleaseDot();
    EXPECT_EQ(writes, 1);
    std::vector<std::string> expected;
    {
        std::istringstream in(before);
        for (std::string line; std::getline(in, line);) expected.push_back(line);
    }
    expected[9] = "131.0 \t70.0";
    EXPECT_EQ(Lines(), expected);
    EXPECT_FALSE(session.Moving());
    EXPECT_DOUBLE_EQ(Q3(), 130.7);
    EXPECT_EQ(FreqOf(131.0), 1);
}

// Eight values, two decimals (method 6): m1 = 2.5, m3 = 6.5, Q1 = (2 + 3)/2
// = 2.5, Q3 = (6 + 7)/2 = 6.5, IQR 4, upper fence 6.5 + 6 = 12.5. The
// greatest value, 8.00, goes up past the fence; Q3 stays. Exactly on the
// fence it ends the whisker by one rule and is an outlier by the other.
TEST_F(LiveMoveTest, AValueTakenAcrossTheFenceBecomesAnOutlierOnTheSideEachRuleSays)
{
    const struct {
        double To;
        bool OnFenceOutlier;
        double Whisker;
        bool Outlier;
    } steps[] = {
        {12.49, false, 12.49, false}, {12.50, false, 12.50, false}, {12.51, false, 7.00, true},
        {12.49, true, 12.49, false},  {12.50, true, 7.00, true},    {12.51, true, 7.00, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.To << (step.OnFenceOutlier ? " on-fence outlier" : " on-fence inside"));
        memo = "1.25\n2.00\n3.00\n4.00\n5.00\n6.00\n7.00\n8.00\n";
        session.MemoChanged();
        session.StartUp();
        session.SetOutliersOnFence(step.OnFenceOutlier);
        session.SetLiveMode(true);
        const double plotTo = session.Table().PlotTo;
        session.ChooseDot(8);
        ASSERT_TRUE(session.StartMove());
        const double frozenTo = session.Table().PlotTo;
        EXPECT_GE(frozenTo, 12.5) << "the axis reaches the fence";
        EXPECT_GE(frozenTo, plotTo);
        session.MoveDotTo(step.To);
        EXPECT_DOUBLE_EQ(Q3(), 6.5);
        EXPECT_DOUBLE_EQ(session.Table().Steps.LastFence, 12.5);
        EXPECT_DOUBLE_EQ(session.Table().Summary[SummarySlot::LastWhisker].Value, step.Whisker);
        EXPECT_EQ(session.Table().PlotTo, frozenTo) << "the axis stays for the whole move";
        const std::optional<TPartCount> mark = session.CountPartAt(step.To);
        ASSERT_TRUE(mark.has_value());
        EXPECT_EQ(mark->Part == TBoxPart::Outlier, step.Outlier);
        session.ReleaseDot();
        EXPECT_EQ(Lines().back(), FormatFixed2(step.To, 0));
    }
}

TEST_F(LiveMoveTest, TheValueStopsAtTheFrozenAxisAndEscapeTakesTheMoveBack)
{
    memo = "1.25\n2.00\n3.00\n4.00\n5.00\n6.00\n7.00\n8.00\n";
    session.StartUp();
    session.SetLiveMode(true);
    const TTableState before = session.Table();
    session.ChooseDot(1);
    ASSERT_TRUE(session.StartMove());
    const double from = session.Table().PlotFrom;
    session.MoveDotTo(-1000);
    EXPECT_EQ(session.MovedValueText(), FormatFixed2(from, 0)) << "the lowest step of the axis";
    EXPECT_GE(std::stod(session.MovedValueText()), from);
    session.MoveDot(-5);
    EXPECT_DOUBLE_EQ(std::stod(session.MovedValueText()), from);
    session.CancelMove();
    EXPECT_FALSE(session.Moving());
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(memo, "1.25\n2.00\n3.00\n4.00\n5.00\n6.00\n7.00\n8.00\n");
    EXPECT_EQ(session.Table().PlotFrom, before.PlotFrom);
    EXPECT_EQ(session.Table().Summary[SummarySlot::FirstEnd].Value, 1.25);
    // Let go where it started: nothing is written.
    session.ChooseDot(1);
    ASSERT_TRUE(session.StartMove());
    session.MoveDot(3);
    session.MoveDot(-3);
    session.ReleaseDot();
    EXPECT_EQ(writes, 0);
}

// A distribution table, whole numbers: 150 ×3, 160 ×5, 170 ×8, 180 ×4,
// 190 ×2; n = 22, m2 = 11.5, m1 = (11 + 1)/2 = 6, m3 = 17. The row of 170
// (ranks 9 to 16) moves its class value: at 175, Q1 = x6 = 160, the median
// (x11 + x12)/2 = 175, Q3 = x17 = 180. Only the line's first entry changes.
TEST_F(LiveMoveTest, ADistributionTablesDotMovesTheClassValueOfItsRow)
{
    memo = "150 3\n160 5\n170  8\n180 4\n190 2\n";
    session.StartUp();
    session.ChooseTable();
    session.SetLiveMode(true);
    EXPECT_DOUBLE_EQ(Median(), 170);
    session.ChooseDot(12);
    ASSERT_TRUE(session.StartMove());
    session.MoveDot(5);
    EXPECT_EQ(session.MovedValueText(), "175");
    EXPECT_DOUBLE_EQ(Q1(), 160);
    EXPECT_DOUBLE_EQ(Median(), 175);
    EXPECT_DOUBLE_EQ(Q3(), 180);
    EXPECT_EQ(FreqOf(175), 8);
    EXPECT_EQ(session.Table().Total, 22);
    session.ReleaseDot();
    EXPECT_EQ(memo, "150 3\n160 5\n175  8\n180 4\n190 2\n");

    // Regrouped classes show and count, and do not move.
    session.SetClasses(5, 150);
    ASSERT_TRUE(session.RowsGrouped());
    EXPECT_TRUE(session.LiveMarks().Dots);
    session.ChooseDot(1);
    EXPECT_FALSE(session.StartMove());
    EXPECT_TRUE(session.CountPartAt(Median()).has_value());
}

// A CSV with a heading and quoted cells, one with a comma inside: the
// value's quotes and the line's commas stay. The finest decimal is the
// hundredth of 129.25, so 130.5 is written "130.60" after ten steps.
TEST_F(LiveMoveTest, ACsvLineKeepsItsQuotesAndSeparators)
{
    session.StartUp();
    memo = "名前,身長\n\"Sato, A\",\"129.25\"\nB,130.5\nC,131.0\nD,\"128.0\"\nE,127.5\n";
    session.MemoChanged();
    session.ChooseColumn(2);
    session.SetLiveMode(true);
    ASSERT_EQ(session.Table().Total, 5);
    // Sorted: 127.5, 128.0, 129.25, 130.5, 131.0; the first 129.25 has rank 3.
    session.ChooseDot(3);
    ASSERT_TRUE(session.StartMove());
    session.MoveDot(10);
    EXPECT_EQ(session.MovedValueText(), "129.35");
    EXPECT_DOUBLE_EQ(Median(), 129.35);
    session.ReleaseDot();
    EXPECT_EQ(Lines().at(1), "\"Sato, A\",\"129.35\"");

    session.ChooseDot(4);  // 130.5, unquoted
    ASSERT_TRUE(session.StartMove());
    session.MoveDot(10);
    session.ReleaseDot();
    EXPECT_EQ(Lines().at(2), "B,130.60");
    EXPECT_EQ(memo, "名前,身長\n\"Sato, A\",\"129.35\"\nB,130.60\nC,131.0\nD,\"128.0\"\nE,127.5\n");
}

TEST_F(LiveMoveTest, WithTheModeOffOrTheComparisonShownNoDotIsChosenOrMoved)
{
    session.StartUp();
    session.ChooseDot(5);
    EXPECT_FALSE(session.StartMove());
    EXPECT_EQ(session.ChosenDot(), 0);
    EXPECT_FALSE(session.LiveMarks().Dots);
    EXPECT_FALSE(session.CountPartAt(129.2).has_value());

    session.SetLiveMode(true);
    session.SetComparisonShown(true);
    EXPECT_FALSE(session.LiveMode());
    session.ChooseDot(5);
    EXPECT_FALSE(session.StartMove());
    session.SetComparisonShown(false);
    EXPECT_TRUE(session.LiveMode());
}

// The built-in first column (see above): whiskers 123.9 to 134.8, fences
// 122.35 and 135.55, 137.8 an outlier. Ranks 1 to 12 lie on the lower
// whisker (12/47 = 25.5 %: 26 %), 12 to 26 in the lower half of the box
// (15: 31.9 %, 32 %; 127.3 once and 129.2 three times on its ends), 24 to
// 36 in the upper half (13: 27.7 %, 28 %; 129.2 ×3 and 130.6), 36 to 46 on
// the upper whisker (11: 23.4 %, 23 %), and 137.8 alone (2.1 %, 2 %).
TEST_F(LiveMoveTest, EachPartOfTheBuiltInBoxPlotIsCountedWithItsBoundaries)
{
    session.StartUp();
    session.SetLiveMode(true);
    const struct {
        double At;
        TBoxPart Part;
        const char* Text;
    } parts[] = {
        {125.0, TBoxPart::FirstWhisker,
         "この部分に 12 個（全体の 26%）。うち 1 個は境界上の値で、隣の部分にも数えています"},
        {123.9, TBoxPart::FirstWhisker,
         "この部分に 12 個（全体の 26%）。うち 1 個は境界上の値で、隣の部分にも数えています"},
        {128.0, TBoxPart::FirstHalf,
         "この部分に 15 個（全体の 32%）。うち 4 個は境界上の値で、隣の部分にも数えています"},
        {127.3, TBoxPart::FirstHalf,
         "この部分に 15 個（全体の 32%）。うち 4 個は境界上の値で、隣の部分にも数えています"},
        {130.0, TBoxPart::LastHalf,
         "この部分に 13 個（全体の 28%）。うち 4 個は境界上の値で、隣の部分にも数えています"},
        {133.0, TBoxPart::LastWhisker,
         "この部分に 11 個（全体の 23%）。うち 1 個は境界上の値で、隣の部分にも数えています"},
        {137.8, TBoxPart::Outlier, "この部分に 1 個（全体の 2%）"},
    };
    for (const auto& part : parts) {
        SCOPED_TRACE(part.At);
        const std::optional<TPartCount> count = session.CountPartAt(part.At);
        ASSERT_TRUE(count.has_value());
        EXPECT_EQ(count->Part, part.Part);
        EXPECT_EQ(PartCountText(*count), part.Text);
        const TLiveMarks marks = session.LiveMarks();
        EXPECT_TRUE(marks.Tinted);
        EXPECT_EQ(marks.TintLow, count->Low);
        EXPECT_EQ(marks.TintHigh, count->High);
    }
    EXPECT_FALSE(session.CountPartAt(136.0).has_value()) << "between the whisker and the outlier";
    EXPECT_FALSE(session.LiveMarks().Tinted);
    // Whiskers to the ends: the upper whisker holds 130.6 to 137.8, 12 values.
    session.ToggleWhiskers();
    const std::optional<TPartCount> end = session.CountPartAt(137.8);
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->Part, TBoxPart::LastWhisker);
    EXPECT_EQ(end->Count, 12);
    EXPECT_EQ(end->Percent, 26);
}

}  // namespace
