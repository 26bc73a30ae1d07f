// The problem's figure at practice's scale, as the practice window and the
// page draw it: every value written stands whole on the figure's surface,
// so that no label loses a digit and reads as another number; at 中学 the
// whiskers reach the data's ends.
#include "figure/Figure.h"
#include "figure/VectorCanvas.h"
#include "practice/PracticeRound.h"
#include "practice/PracticeSolution.h"
#include "practice/ProblemGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(PracticeFigure, EveryLabelStandsWholeOnTheSurface)
{
    for (int number = kFirstProblemNumber; number <= kLastProblemNumber; ++number) {
        const TPracticeSetting setting{static_cast<std::uint8_t>(number % 6 + 1), number % 2 == 0};
        const TPracticeSolution solution = SolveProblem(ProblemOf(number), setting);
        TVectorCanvas canvas({kPracticeFigureSide, kPracticeFigureSide});
        canvas.SetOrigin(kPracticeFigureOriginX, kPracticeFigureSide / 2);
        canvas.SetUnit(kPracticeFigureUnit);
        canvas.Clear();
        ASSERT_TRUE(DrawFigureOn(canvas, solution.Table)) << number;
        for (const TVectorItem& item : canvas.Drawing().Items) {
            if (item.Kind != TVectorItem::TKind::Text) continue;
            SCOPED_TRACE(testing::Message() << "problem " << number << ", label " << item.Text);
            EXPECT_GE(item.TopLeft.x(), 0);
            EXPECT_LE(item.TopLeft.x() + item.Extent.width(), kPracticeFigureSide);
            EXPECT_GE(item.TopLeft.y(), 0);
            EXPECT_LE(item.TopLeft.y() + item.Extent.height(), kPracticeFigureSide);
        }
    }
}

namespace {

std::vector<std::string> FigureTexts(const TPracticeSolution& solution)
{
    TVectorCanvas canvas({kPracticeFigureSide, kPracticeFigureSide});
    canvas.SetOrigin(kPracticeFigureOriginX, kPracticeFigureSide / 2);
    canvas.SetUnit(kPracticeFigureUnit);
    canvas.Clear();
    EXPECT_TRUE(DrawFigureOn(canvas, solution.Table));
    std::vector<std::string> texts;
    for (const TVectorItem& item : canvas.Drawing().Items)
        if (item.Kind == TVectorItem::TKind::Text) texts.push_back(item.Text);
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

TEST(PracticeFigure, AtJuniorHighTheWhiskersReachTheDataEnds)
{
    // Problem 115 by method 6: 33 lies below the lower fence 39, so at 高校
    // the whisker ends at 50 and 33 is marked ◯; at 中学 the whisker runs
    // to 33 itself and nothing is marked.
    const TPracticeProblem problem = ProblemOf(115);
    const std::vector<std::string> high = FigureTexts(SolveProblem(problem, {6, false, TPracticeLevel::HighSchool}));
    EXPECT_TRUE(Has(high, "◯"));
    EXPECT_EQ(std::count(high.begin(), high.end(), "50.00"), 2);  // the histogram's class and the whisker end
    const std::vector<std::string> junior = FigureTexts(SolveProblem(problem, {6, false, TPracticeLevel::JuniorHigh}));
    EXPECT_FALSE(Has(junior, "◯"));
    // The labels of the box plot are its five numbers, 50 no end of anything.
    for (const char* label : {"33.00", "60.00", "64.00", "74.00", "83.00"}) EXPECT_TRUE(Has(junior, label)) << label;
    EXPECT_EQ(std::count(junior.begin(), junior.end(), "50.00"), 1);  // the histogram's class only
}
