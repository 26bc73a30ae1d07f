#include "data/Classes.h"

#include "BuiltInData.h"
#include "data/SortTable.h"
#include "data/Summary.h"
#include "support/ErrorMessage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What the window's chain does with the rows as read: sort and summarise.
void RunChain(TTableState& s)
{
    SortRows(s);
    ComputeSummaryOf(s);
}

// The data re-read as the window does before every regrouping: the rows as
// read, sorted in the current order; everything else stays.
void Reread(TTableState& s, std::span<const double> values)
{
    const TTableState read = SampleTable(values);
    s.Rows = read.Rows;
    s.RowCount = read.RowCount;
    RunChain(s);
}

// A width other than 0: move the values onto their classes and run the chain.
void Regroup(TTableState& s, double width, double base)
{
    s.ClassWidth = width;
    s.ClassBase = base;
    MoveToClasses(s);
    RunChain(s);
}

TTableState BuiltInRegrouped(double width, double base)
{
    TTableState s = SampleTable(BuiltInColumn1);
    RunChain(s);
    Regroup(s, width, base);
    return s;
}

}  // namespace

TEST(MoveToClasses, HalfwayValuesGoToTheEvenMultiple)
{
    TTableState s = SampleTable({0.4, 0.5, 1.5, 2.5, 2.6, 7});
    Regroup(s, 1, 0);
    EXPECT_EQ(TableRows(s), (TRowList{{0, 2}, {2, 2}, {3, 1}, {7, 1}}));
}

TEST(MoveToClasses, BuiltInDataWidth5)
{
    const TTableState s = BuiltInRegrouped(5, 0);
    EXPECT_FALSE(s.Descending);
    EXPECT_EQ(TableRows(s), (TRowList{{125, 12}, {130, 28}, {135, 6}, {140, 1}}));
    EXPECT_EQ(s.Summary[2].Value, 125);
    EXPECT_EQ(s.Summary[3].Value, 130);
    EXPECT_EQ(s.Summary[4].Value, 130);
    EXPECT_EQ(s.Summary[5].Pos, 3);
    EXPECT_EQ(s.Summary[5].Value, 135);
    EXPECT_EQ(s.PlotFrom, 120);
    EXPECT_EQ(s.PlotTo, 145);
}

TEST(MoveToClasses, NegativeWidthOrdersDescending)
{
    const TTableState s = BuiltInRegrouped(-5, 0);
    EXPECT_TRUE(s.Descending);
    EXPECT_EQ(TableRows(s), (TRowList{{140, 1}, {135, 6}, {130, 28}, {125, 12}}));
    EXPECT_EQ(s.PlotFrom, 145);
    EXPECT_EQ(s.PlotTo, 120);
}

TEST(MoveToClasses, ClassesCentredOnTheClassValue)
{
    const TTableState s = BuiltInRegrouped(2, 1);
    EXPECT_EQ(TableRows(s),
              (TRowList{{123, 2}, {125, 3}, {127, 9}, {129, 20}, {131, 5}, {133, 4}, {135, 3}, {137, 1}}));
}

TEST(MoveToClasses, ClassValueRoundedOnceFromExtendedPrecision)
{
    // 6 * 0.1 + 0.05 rounded once is the double 0.65; rounded after each
    // operation it would be 0.6500000000000001.
    TTableState s = SampleTable({0.64, 0.76});
    s.ClassWidth = 0.1;
    s.ClassBase = 0.05;
    MoveToClasses(s);
    EXPECT_EQ(s.Rows[1].Value, 0.65);
    EXPECT_EQ(s.Rows[2].Value, 0.75);
}

// The distance to the class value is divided by the width without being
// rounded first. With the class value b = 0.5 - 2^-54 and width 1 the classes
// are k + b; an integer v lies 0.5 - 2^-54 below the class v + b and
// 0.5 + 2^-54 above v - 1 + b, so it belongs to v + b, stored as v + 0.5
// (2^-54 is below half the spacing of the doubles there). v - b = v - 0.5 +
// 2^-54 held as a double would lose the 2^-54 and become the tie v - 0.5,
// which goes to the even multiple: v - 1 + b for odd v. A negative width
// gives the same classes.
struct ExactClassCase {
    const char* name;
    double width;
    std::vector<double> values;
    TRowList classes;
};

TEST(MoveToClasses, DistanceToTheClassValueDividedUnrounded)
{
    constexpr double base = 0.5 - 0x1p-54;
    const ExactClassCase cases[] = {
        {"ascending", 1, {3, 5, 7}, {{3.5, 1}, {5.5, 1}, {7.5, 1}}},
        {"descending", -1, {3, 5, 7}, {{7.5, 1}, {5.5, 1}, {3.5, 1}}},
        // Even values go up with or without the rounding: the tie's even
        // multiple is the nearer class.
        {"even values", 1, {2, 4}, {{2.5, 1}, {4.5, 1}}},
    };
    for (const ExactClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTableState s = SampleTable(std::span<const double>(c.values));
        Regroup(s, c.width, base);
        EXPECT_EQ(TableRows(s), c.classes);
    }
}

TEST(MoveToClasses, RegroupingTwiceEqualsTheSecondAlone)
{
    // The first regrouping is descending, the second ascending: nothing of the
    // first may survive the re-read.
    TTableState twice = SampleTable(BuiltInColumn1);
    RunChain(twice);
    Regroup(twice, -2, 1);
    Reread(twice, BuiltInColumn1);
    Regroup(twice, 5, 0);

    const TTableState once = BuiltInRegrouped(5, 0);
    EXPECT_EQ(twice.Descending, once.Descending);
    EXPECT_EQ(TableRows(twice), TableRows(once));
    EXPECT_EQ(twice.Total, once.Total);
    EXPECT_EQ(twice.Mean, once.Mean);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(twice.Summary[i].Pos, once.Summary[i].Pos) << i;
        EXPECT_EQ(twice.Summary[i].Value, once.Summary[i].Value) << i;
    }
    EXPECT_EQ(twice.PlotFrom, once.PlotFrom);
    EXPECT_EQ(twice.PlotTo, once.PlotTo);
}

TEST(MoveToClasses, QuotientBeyond64BitsFailsAndKeepsEarlierRows)
{
    TTableState s = SampleTable({1.2, 1e300, 3.3});
    s.ClassWidth = 0.5;
    EXPECT_EQ(ErrorMessageOf([&] { MoveToClasses(s); }), "不正な浮動小数点数演算命令");
    EXPECT_EQ(s.Rows[1].Value, 1.0);
    EXPECT_EQ(s.Rows[2].Value, 1e300);
    EXPECT_EQ(s.Rows[3].Value, 3.3);
}

struct WidthCase {
    const char* name;
    std::vector<double> values;
    bool descending;
    double width;
};

class DeriveWidth : public testing::TestWithParam<WidthCase> {};

TEST_P(DeriveWidth, ClosestNeighboursFirstPairOnTies)
{
    const WidthCase& c = GetParam();
    TTableState s = SampleTable(std::span<const double>(c.values));
    s.Descending = c.descending;
    RunChain(s);
    DeriveClassWidth(s);
    // The width's size; its sign is the order's.
    EXPECT_EQ(s.ClassWidth, c.width < 0 ? -c.width : c.width);
    EXPECT_EQ(SignedClassWidth(s), c.width);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeriveWidth,
                         testing::Values(WidthCase{"Ascending", {1, 2, 4, 7}, false, 1},
                                         WidthCase{"Descending", {1, 2, 4, 7}, true, -1},
                                         WidthCase{"ClosestPairLast", {7, 4, 3}, false, 1},
                                         WidthCase{"FirstOfTwoClosestPairs", {1, 3, 5, 6.5, 8}, false, 1.5},
                                         WidthCase{"TwoRows", {2, 5}, true, -3}),
                         [](const testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

TEST(DeriveClassWidth, TheSignIsTheOrdersWhateverThePairs)
{
    // Out of order on purpose: the two closest pairs differ only in sign.
    TTableState s = SampleTable({0, 1, 0});
    DeriveClassWidth(s);
    EXPECT_EQ(s.ClassWidth, 1);
    EXPECT_EQ(SignedClassWidth(s), 1);
    s.Descending = true;
    EXPECT_EQ(SignedClassWidth(s), -1);
}

TEST(DeriveClassWidth, BuiltInDataAboutOneTenth)
{
    TTableState s = SampleTable(BuiltInColumn1);
    RunChain(s);
    DeriveClassWidth(s);
    EXPECT_NEAR(s.ClassWidth, 0.1, 1e-12);
    s.Descending = true;
    RunChain(s);
    DeriveClassWidth(s);
    EXPECT_NEAR(SignedClassWidth(s), -0.1, 1e-12);
}

TEST(DeriveClassWidth, FewerThanTwoRowsKeepsWidthZero)
{
    // Row 2 is a leftover of earlier data and must not be read.
    TTableState s = FrequencyTable({{5, 1}, {9, 1}});
    s.RowCount = 1;
    DeriveClassWidth(s);
    EXPECT_EQ(s.ClassWidth, 0);
    s.RowCount = 0;
    DeriveClassWidth(s);
    EXPECT_EQ(s.ClassWidth, 0);
}
