// A matching question's box plots stand over the histograms' own axis, on
// screen and on the worksheet: the same reach (the first class's lower end
// to the last class's upper end) and the same labelled ticks, so that a
// student compares the two by eye.
#include "figure/BoxPlotStripMarks.h"
#include "figure/HistogramPanelMarks.h"
#include "practice/MatchingRound.h"
#include "practice/Worksheet.h"
#include "practice/WorksheetLayout.h"
#include "present/QuestionFigures.h"
#include "present/SheetMarks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace {

// The classes' ends worked out from the row's decimals.
double ClassesFrom(const THistogramRow& row) { return DrawnPlace(row.FirstClassLow); }
double ClassesTo(const THistogramRow& row)
{
    const auto classes = static_cast<std::int64_t>(row.Histograms.front().Counts.size());
    return DrawnPlace(Add(row.FirstClassLow, MultiplySmall(row.ClassWidth, classes)));
}

bool IsNumber(const std::string& text)
{
    if (text.empty()) return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return *end == '\0';
}

// The centred number labels of each line of labels, by their top: a value
// axis's tick labels.
std::map<double, std::set<std::string>> TickLabelRows(const TPageMarks& marks)
{
    std::map<double, std::set<std::string>> rows;
    for (const TPageMarks::TLabel& l : marks.Labels)
        if (l.Anchor == TLabelAnchor::Centre && !l.Bold && IsNumber(l.Text)) rows[l.Top].insert(l.Text);
    return rows;
}

// The x of each labelled value along the axis's ticks from the marks' own
// mapping, checked against the tick's label at that x.
void ExpectTicksAtTheirValues(const TPageMarks& marks, double top)
{
    for (const TPageMarks::TLabel& l : marks.Labels)
        if (l.Top == top && l.Anchor == TLabelAnchor::Centre && IsNumber(l.Text)) {
            EXPECT_NEAR(marks.X(std::strtod(l.Text.c_str(), nullptr)), l.X, 1e-6) << l.Text;
        }
}

}  // namespace

TEST(MatchingFigures, BoxPlotsOnScreenShareTheHistogramsAxis)
{
    TMatchingRound round;
    for (const TPracticeLevel level : {TPracticeLevel::JuniorHigh, TPracticeLevel::HighSchool})
        for (int number = 1; number <= 9999; number += 97) {
            SCOPED_TRACE(number);
            round.Set(number, level, {});
            const THistogramRow row = round.Histograms();
            const TScreenFigure figure = MatchingOnScreen(row, round.Strip());
            // The figure's own axis is the strip's: the classes' reach exactly.
            EXPECT_DOUBLE_EQ(figure.Marks.From, ClassesFrom(row));
            EXPECT_DOUBLE_EQ(figure.Marks.To, ClassesTo(row));
            // The strip's tick labels (the lowest line of them) are those of
            // every histogram's value axis.
            const auto rows = TickLabelRows(figure.Marks);
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows.begin()->second, rows.rbegin()->second);
            ExpectTicksAtTheirValues(figure.Marks, rows.rbegin()->first);
        }
}

TEST(MatchingFigures, BoxPlotsOnTheWorksheetShareTheHistogramsAxis)
{
    const std::vector<TSheetQuestion> match{TSheetQuestion::Match};
    for (const int first : {1, 4821, 9990}) {
        SCOPED_TRACE(first);
        const TWorksheet sheet = MakeWorksheet({}, SheetQuestionPicks(match, first, 6), TPracticeLevel::HighSchool, {});
        int checked = 0;
        for (const TSheetPage& page : ProblemPages(sheet)) {
            const std::vector<TPageMarks> marks = SheetPageMarks(page);
            ASSERT_EQ(marks.size(), page.NumberLines.size() + page.Histograms.size() + page.Strips.size());
            for (std::size_t i = 0; i < page.Strips.size(); ++i) {
                const TSheetStrip& strip = page.Strips[i];
                ASSERT_GE(strip.AxisOfHistograms, 0);
                const TSheetHistograms& h = page.Histograms[static_cast<std::size_t>(strip.AxisOfHistograms)];
                const TPageMarks& histograms =
                    marks[page.NumberLines.size() + static_cast<std::size_t>(strip.AxisOfHistograms)];
                const TPageMarks& boxes = marks[page.NumberLines.size() + page.Histograms.size() + i];
                EXPECT_DOUBLE_EQ(boxes.From, ClassesFrom(*h.Row));
                EXPECT_DOUBLE_EQ(boxes.To, ClassesTo(*h.Row));
                EXPECT_DOUBLE_EQ(boxes.Step, histograms.Step);
                const auto histogramTicks = TickLabelRows(histograms), boxTicks = TickLabelRows(boxes);
                ASSERT_FALSE(histogramTicks.empty());
                ASSERT_EQ(boxTicks.size(), 1u);
                EXPECT_EQ(boxTicks.begin()->second, histogramTicks.begin()->second);
                ExpectTicksAtTheirValues(boxes, boxTicks.begin()->first);
                ++checked;
            }
        }
        EXPECT_GT(checked, 0);
    }
}
