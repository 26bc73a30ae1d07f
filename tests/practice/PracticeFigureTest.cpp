// The problem's figure at practice's scale, as the practice window and the
// page draw it: every value written stands whole on the figure's surface,
// so that no label loses a digit and reads as another number.
#include "figure/Figure.h"
#include "figure/VectorCanvas.h"
#include "practice/PracticeRound.h"
#include "practice/PracticeSolution.h"
#include "practice/ProblemGenerator.h"

#include <gtest/gtest.h>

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
