// Numbers as a student works them out by hand: read as written, decided on
// the decimals, shown rounded half up. The memo's text goes through the
// reader, the sort, the summary and the regrouping as the window's chain
// takes it.
#include "data/Classes.h"
#include "data/ExactSummary.h"
#include "data/FileText.h"
#include "data/LoadRows.h"
#include "data/Reader.h"
#include "data/RowValue.h"
#include "data/SortTable.h"
#include "data/Summary.h"
#include "data/TableText.h"
#include "data/WorkingText.h"

#include "support/DecimalTesting.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// The memo read as samples of column 1 (sampleColumn 1) or as a
// distribution table (0), sorted and summarised with the whiskers at the
// fences.
TTableState Read(const std::string& memo, std::uint8_t method = 6, std::uint8_t sampleColumn = 1)
{
    TTableState s;
    s.SampleColumn = sampleColumn;
    s.ColumnCount = sampleColumn == 0 ? 2 : 1;
    s.FenceWhiskers = true;
    s.Method = method;
    ReadRows(MemoLines(memo), s);
    SortRows(s);
    ComputeSummaryOf(s);
    return s;
}

std::string Lines(const std::vector<std::string>& values)
{
    std::string memo;
    for (const std::string& v : values) memo += v + "\n";
    return memo;
}

std::vector<std::string> GridValues(const TTableState& s)
{
    std::vector<std::string> texts;
    for (int r = 1; r <= s.RowCount; ++r) texts.push_back(RowTexts(s.Rows[r], s.Total, 3).Value);
    return texts;
}

bool HasLineEndingIn(const std::vector<std::string>& lines, const std::string& end)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.ends_with(end); });
}

}  // namespace

TEST(ExactNumbers, ReadAsWritten)
{
    struct Case {
        const char* text;
        std::string exact;
    };
    const Case cases[] = {
        {"16.885", "16.885"},
        {"2.675", "2.675"},
        {"-0.125", "-0.125"},
        {"1.5e2", "150"},
        {".25", "0.25"},
        {"12.3456789012345678", "12.3456789012345678"},  // 18 digits: kept
        {"1e300", "1" + std::string(300, '0')},
        {"1e-300", "0." + std::string(299, '0') + "1"},
        {"1e-400", "0"},  // reads as 0, so 0 exactly
        // 19 digits and more: the shortest decimal of the double read (the
        // reader's steps, each rounded, end one unit above the nearest double).
        {"1.234567890123456789", "1.2345678901234574"},
        {"0.1000000000000000000001", "0.1"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExactText(ReadingAtFront(c.text).Exact()), c.exact) << c.text;
}

TEST(ExactNumbers, TheGridAndTheTableFileRoundMidpointsUp)
{
    // A distribution table whose class values end in 5 at the third decimal;
    // the file writes the grid's cells.
    const TTableState s = Read("2.675 1\n16.885 2\n-1.005 1\n0.125 3\n", 6, 0);
    ASSERT_EQ(s.RowCount, 4);
    EXPECT_EQ(GridValues(s), (std::vector<std::string>{"   -1.01", "    0.13", "    2.68", "   16.89"}));
    const TRowTexts row = RowTexts(s.Rows[3], s.Total, 3);
    EXPECT_EQ(TableFileLine(row.Value, row.Freq), "    2.68    1");
}

TEST(ExactNumbers, ValuesOnAFenceAndQuartilesEndingInFive)
{
    struct Case {
        const char* name;
        std::vector<std::string> values;
        std::uint8_t method;
        // Q1, median, Q3, IQR, lower fence, upper fence, whisker ends, as shown.
        std::vector<std::string> shown;
        std::vector<std::string> outliers;
    };
    const Case cases[] = {
        // IQR 3.8, upper fence 170.2 + 5.7 = 175.9: 175.9 is inside and ends the whisker.
        {"on the upper fence",
         {"160", "166.4", "166.4", "168", "168", "170.2", "170.2", "175.9"},
         6,
         {"166.40", "168.00", "170.20", "3.80", "160.70", "175.90", "166.40", "175.90"},
         {"160"}},
        {"on the upper fence, ten times smaller",
         {"0.9", "1", "1.1", "1.2", "1.3", "1.4", "2"},
         6,
         {"1.00", "1.20", "1.40", "0.40", "0.40", "2.00", "0.90", "2.00"},
         {}},
        // Q1 = (16.87 + 16.90) / 2 = 16.885.
        {"a quartile between two values",
         {"16.80", "16.87", "16.90", "17.00", "17.10", "17.20", "17.30", "17.40"},
         6,
         {"16.89", "17.05", "17.25", "0.37", "16.34", "17.80", "16.80", "17.40"},
         {}},
        // Q3 - Q1 = 171.15 - 162.90 = 8.25; lower fence 162.90 - 12.375 = 150.525.
        {"a fence ending in five",
         {"150.6", "162.9", "162.9", "165", "168.4", "171.1", "171.2", "180"},
         6,
         {"162.90", "166.70", "171.15", "8.25", "150.53", "183.53", "150.60", "180.00"},
         {}},
        // The same with 150.5 just below the fence.
        {"just beyond a fence ending in five",
         {"150.5", "162.9", "162.9", "165", "168.4", "171.1", "171.2", "180"},
         6,
         {"162.90", "166.70", "171.15", "8.25", "150.53", "183.53", "162.90", "180.00"},
         {"150.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TTableState s = Read(Lines(c.values), c.method);
        ASSERT_EQ(s.Steps.Result, TSummaryResult::Done);
        const TSummarySteps& st = s.Steps;
        const std::vector<std::string> shown{SummaryText(s, SummarySlot::Q1, 0),
                                             SummaryText(s, SummarySlot::Median, 0),
                                             SummaryText(s, SummarySlot::Q3, 0),
                                             FixedText2(st.ExactIqr, 0),
                                             FixedText2(st.ExactFirstFence, 0),
                                             FixedText2(st.ExactLastFence, 0),
                                             SummaryText(s, SummarySlot::FirstWhisker, 0),
                                             SummaryText(s, SummarySlot::LastWhisker, 0)};
        EXPECT_EQ(shown, c.shown);
        std::vector<std::string> outliers;
        for (int r = 1; r <= s.RowCount; ++r)
            if (r < s.Summary[SummarySlot::FirstWhisker].Pos || r > s.Summary[SummarySlot::LastWhisker].Pos)
                outliers.push_back(ExactText(ExactValueOf(s.Rows[r])));
        EXPECT_EQ(outliers, c.outliers);
    }
}

TEST(ExactNumbers, TheWorkingShowsTheExactFences)
{
    const TTableState s = Read(Lines({"160", "166.4", "166.4", "168", "168", "170.2", "170.2", "175.9"}));
    const std::vector<std::string> lines = WorkingLines(s);
    EXPECT_TRUE(HasLineEndingIn(lines, "= 170.20 + 1.5×3.80 = 175.90"));
    EXPECT_TRUE(HasLineEndingIn(lines, "（外れ値 ◯）：なし"));  // the upper side
    EXPECT_TRUE(HasLineEndingIn(lines, "（外れ値 ◯）：160.00"));
    EXPECT_TRUE(HasLineEndingIn(lines, "下のひげの端 166.40，上のひげの端 175.90"));
    // 16.885 in the working as in the figure.
    const TTableState q = Read(Lines({"16.80", "16.87", "16.90", "17.00", "17.10", "17.20", "17.30", "17.40"}));
    EXPECT_TRUE(HasLineEndingIn(WorkingLines(q), "= (16.87+16.90)/2 = 16.89"));
}

TEST(ExactNumbers, TheMeanIsTheExactQuotientRoundedHalfUp)
{
    struct Case {
        std::vector<std::string> values;
        const char* mean;
    };
    const Case cases[] = {
        {{"1", "2", "3", "4", "5", "6", "7", "8.045"}, "4.51"},  // 36.045 / 8 = 4.505625
        {{"0.1", "0.2", "0.3", "0.405"}, "0.25"},                // 1.005 / 4 = 0.25125
        {{"1.25", "1.25", "2", "3"}, "1.88"},                    // 7.5 / 4 = 1.875
        {{"-1.25", "-1.25", "-2", "-3"}, "-1.88"},
    };
    for (const Case& c : cases) EXPECT_EQ(MeanText(Read(Lines(c.values)), 0), c.mean) << c.values.back();
}

TEST(ExactNumbers, RegroupingTiesGoToTheEvenMultiple)
{
    struct Case {
        const char* width;
        const char* base;
        std::vector<std::string> values;
        std::vector<std::string> classes;  // the grid's texts, in the table's order
    };
    const Case cases[] = {
        // (value - 0) / 0.2 = 1.5, 3.5, 7.5, 11.5: ties, to 2, 4, 8, 12.
        {"0.2", "0", {"0.3", "0.7", "1.5", "2.3"}, {"    0.40", "    0.80", "    1.60", "    2.40"}},
        {"-0.2", "0", {"0.3", "0.7", "1.5", "2.3"}, {"    2.40", "    1.60", "    0.80", "    0.40"}},
        // (value - 0.1) / 0.2 = 0.5, 1.5, 2.5, -0.5: to 0, 2, 2, 0.
        {"0.2", "0.1", {"0.2", "0.4", "0.6", "0"}, {"    0.10", "    0.50"}},
        // Just past a tie goes to the nearer class.
        {"0.2", "0", {"0.31", "0.69", "1.49", "2.29"}, {"    0.40", "    0.60", "    1.40", "    2.20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("width ") + c.width + " base " + c.base);
        TTableState s = Read(Lines(c.values));
        s.ClassWidth = NumberAtFront(c.width);
        s.ClassBase = NumberAtFront(c.base);
        MoveToClasses(s);
        SortRows(s);
        EXPECT_EQ(GridValues(s), c.classes);
    }
}

TEST(ExactNumbers, TwoDecimalsOfOneDoubleStayTwoRows)
{
    // 18 digits are kept exactly; the two read to one double but are two
    // values, ordered by their decimals.
    const TTableState s = Read(Lines({"0.100000000000000001", "0.1", "0.1", "0.3", "0.5"}));
    ASSERT_EQ(s.RowCount, 4);
    EXPECT_EQ(s.Rows[1].Value, s.Rows[2].Value);
    EXPECT_EQ(ExactText(ExactValueOf(s.Rows[1])), "0.1");
    EXPECT_EQ(s.Rows[1].Freq, 2);
    EXPECT_EQ(ExactText(ExactValueOf(s.Rows[2])), "0.100000000000000001");
}

TEST(ExactNumbers, ExtremeSpansKeepTheirLeadingDigits)
{
    // 1e-300 beside 1 and 1e300: each quartile and fence keeps 38 significant
    // digits, so the tiny value is lost from a sum with 1 and the fences are
    // those of 1, 2, 3, 1e300 alone; the order and the outlier stay right.
    const TTableState s = Read(Lines({"1e-300", "1", "2", "3", "1e300"}));
    ASSERT_EQ(s.Steps.Result, TSummaryResult::Done);
    EXPECT_EQ(ExactText(ExactValueOf(s.Rows[1])), "0." + std::string(299, '0') + "1");
    EXPECT_EQ(ExactText(s.ExactSummary[SummarySlot::Q1]), "0.5");  // (1e-300 + 1) / 2
    EXPECT_EQ(s.ExactSummary[SummarySlot::Q3], Half(Add(Dec("3"), Dec("1e300"))));
    EXPECT_EQ(s.Steps.ExactFirstFence, Dec("-75e298"));     // 0.5 - 1.5 x 5e299, to 38 digits
    EXPECT_EQ(s.Summary[SummarySlot::LastWhisker].Pos, 5);  // 1e300 lies below the upper fence
    EXPECT_EQ(SummaryText(s, SummarySlot::Q1, 0), "0.50");
    EXPECT_EQ(SummaryText(s, SummarySlot::FirstEnd, 0), "0.00");
}
