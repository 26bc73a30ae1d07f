// The choice of the fence rule driven as the window's check item drives it:
// data with a value exactly on each fence, and the figure, the working and
// the comparison each following the rule in force.
#include "session/Session.h"

#include "data/WorkingText.h"
#include "figure/Comparison.h"
#include "figure/Figure.h"
#include "figure/VectorCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The figure area of the window as laid out (unscaled).
constexpr TSize kFigureArea{595, 615};

// -55, 10, 20, ..., 80, 145 in two equal columns. Method 6: Q1 = 20 and
// Q3 = 70 (the medians of the halves), IQR 50, so the fences are
// 20 - 75 = -55 and 70 + 75 = 145: the first and the last value lie on them.
const char* const kOnBothFences = "-55 -55\n10 10\n20 20\n30 30\n40 40\n50 50\n60 60\n70 70\n80 80\n145 145\n";

std::size_t MarksIn(const TVectorFigure& drawing)
{
    return static_cast<std::size_t>(std::count_if(
        drawing.Items.begin(), drawing.Items.end(),
        [](const TVectorItem& item) { return item.Kind == TVectorItem::TKind::Text && item.Text == "◯"; }));
}

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& start)
{
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0) found.push_back(line);
    return found;
}

class FenceChoiceTest : public ::testing::Test, public TSessionListener {
protected:
    FenceChoiceTest() : session([] { return std::string(kOnBothFences); })
    {
        session.AddListener(*this);
        session.SetMessageSink([this](const std::string& text) { messages.push_back(text); });
        session.StartUp();
        stages.clear();
    }

    void StageReached(TStage stage) override { stages.push_back(stage); }

    std::size_t FigureMarks() const
    {
        TVectorCanvas canvas(kFigureArea);
        EXPECT_TRUE(DrawFigureOn(canvas, session.Table()));
        return MarksIn(canvas.Drawing());
    }

    std::size_t ComparisonMarks()
    {
        TVectorCanvas canvas(kFigureArea);
        DrawComparisonOn(canvas, session.CompareColumns(), session.Table());
        return MarksIn(canvas.Drawing());
    }

    TSession session;
    std::vector<TStage> stages;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(FenceChoiceTest, OffAtStartAValueOnAFenceEndsItsWhisker)
{
    const TTableState& t = session.Table();
    EXPECT_FALSE(t.OutliersOnFence);
    ASSERT_EQ(t.Steps.FirstFence, -55);
    ASSERT_EQ(t.Steps.LastFence, 145);
    EXPECT_EQ(t.Summary[SummarySlot::FirstWhisker].Value, -55);
    EXPECT_EQ(t.Summary[SummarySlot::LastWhisker].Value, 145);
    EXPECT_EQ(FigureMarks(), 0u);
    EXPECT_EQ(ComparisonMarks(), 0u);
    const std::vector<std::string> working = WorkingLines(t, session.Report());
    EXPECT_EQ(LinesStartingWith(working, "下の境界"),
              (std::vector<std::string>{"下の境界 = Q1 − 1.5×四分位範囲 = 20.00 − 1.5×50.00 = -55.00",
                                        "下の境界より小さい値（外れ値 ◯）：なし"}));
}

TEST_F(FenceChoiceTest, OnAValueOnEitherFenceIsAnOutlierInTheFigureTheWorkingAndTheComparison)
{
    session.SetOutliersOnFence(true);
    const std::vector<TStage> fromSummary{TStage::Summary, TStage::Table, TStage::Figure};
    EXPECT_EQ(stages, fromSummary);
    EXPECT_TRUE(messages.empty());

    const TTableState& t = session.Table();
    EXPECT_TRUE(t.OutliersOnFence);
    EXPECT_EQ(t.Summary[SummarySlot::FirstWhisker].Value, 10);
    EXPECT_EQ(t.Summary[SummarySlot::LastWhisker].Value, 80);
    EXPECT_EQ(FigureMarks(), 2u);
    // Each of the two columns marks both its values on a fence.
    EXPECT_EQ(ComparisonMarks(), 4u);
    for (const TColumnSummary& column : session.CompareColumns().Columns) {
        EXPECT_EQ(column.Table.Summary[SummarySlot::FirstWhisker].Value, 10);
        EXPECT_EQ(column.Table.Summary[SummarySlot::LastWhisker].Value, 80);
    }
    const std::vector<std::string> working = WorkingLines(t, session.Report());
    EXPECT_EQ(LinesStartingWith(working, "下の境界以下"),
              std::vector<std::string>{"下の境界以下の値（外れ値 ◯）：-55.00"});
    EXPECT_EQ(LinesStartingWith(working, "上の境界以上"),
              std::vector<std::string>{"上の境界以上の値（外れ値 ◯）：145.00"});

    // The rule lasts over the next commands, and off again restores the
    // whiskers to the fences.
    session.ChooseMethod(3);
    session.ToggleOrder();
    EXPECT_EQ(FigureMarks(), 2u);
    stages.clear();
    session.SetOutliersOnFence(true);
    EXPECT_TRUE(stages.empty());  // already so: nothing to redo
    session.SetOutliersOnFence(false);
    EXPECT_EQ(stages, fromSummary);
    EXPECT_EQ(FigureMarks(), 0u);
    EXPECT_EQ(ComparisonMarks(), 0u);
}

TEST_F(FenceChoiceTest, WithoutAFigureTheComparisonStillFollows)
{
    session.SetComparisonShown(true);
    session.SetOutliersOnFence(true);
    EXPECT_EQ(ComparisonMarks(), 4u);
    // New empties the table: the rule is kept and the figure area says why
    // there is nothing to draw, as the whisker switch does.
    session.New();
    messages.clear();
    session.SetOutliersOnFence(false);
    EXPECT_FALSE(session.Table().OutliersOnFence);
    EXPECT_EQ(messages, std::vector<std::string>{"階級が３個以下しかありません"});
}
