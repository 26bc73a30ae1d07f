// Statements judged on small data sets worked by hand. Each case's verdict
// follows from the positions: with method 6 and n = 10 the 第1四分位数 is
// x3, the 中央値 (x5 + x6) / 2 and the 第3四分位数 x8; with method 1 and
// n = 8 the 第1四分位数 is x2/4 + 3 x3/4 (m1 = 2.75), the 中央値
// (x4 + x5) / 2 and the 第3四分位数 3 x6/4 + x7/4 (m3 = 6.25).
#include "practice/ReadingStatements.h"

#include "ReadingBoxByHand.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using TData = std::vector<std::vector<std::int32_t>>;

// 35 48 52 60 64 68 71 75 82 90: 第1四分位数 52, 中央値 66, 第3四分位数 75.
const std::vector<std::int32_t> kMarks = {35, 48, 52, 60, 64, 68, 71, 75, 82, 90};
// The same with 12 for 35: at 高校 the fences are 52 − 34.5 = 17.5 and
// 75 + 34.5 = 109.5, so 12 is an 外れ値 and the whisker starts at 48.
const std::vector<std::int32_t> kMarksFar = {12, 48, 52, 60, 64, 68, 71, 75, 82, 90};
// Heights in tenths: 152.3 155.0 158.4 160.0 161.2 163.5 166.1 170.8, method
// 1: 第1四分位数 38.75 + 118.8 = 157.55, 中央値 160.6, 第3四分位数
// 122.625 + 41.525 = 164.15.
const std::vector<std::int32_t> kHeights = {1523, 1550, 1584, 1600, 1612, 1635, 1661, 1708};

// One statement and the verdict expected of it. Make builds the statement only when Check hands it
// the words and box plots, so a table of cases can be written before either exists; Text pins the
// exact wording as well.
struct TCase {
    const char* Text;
    std::function<TStatement(const TStatementWords&, const std::vector<TReadingBox>&)> Make;
    TVerdict Verdict;
};

// Runs each case for one data set: builds the statement, judges it, and compares wording and
// verdict. Where the verdict is Unknown it also tests the two data sets Judge returns, one that
// fulfils the statement and one that does not, by redrawing both with BoxByHand and comparing them
// with the box plot of the given data.
void Check(const std::vector<std::int32_t>& data, TDataKind kind, std::uint8_t method, TPracticeLevel level,
           const std::vector<TCase>& cases)
{
    // The list of group names is empty, so the expected texts carry no leading words such as
    // 「2組では、」.
    const TStatementWords words{kind, {}};
    // There is one box plot only, so the cases passed to Check must use index 0.
    const std::vector<TReadingBox> boxes = {BoxOfUnits(data, kind, level, {method, false})};
    // The reference for the redrawn data sets comes from BoxByHand and not from BoxOfUnits, so the
    // comparison below does not lean on the code that made the judged box plot.
    const TReadingBox hand =
        BoxByHand(data, method, level, false, DataKindInfo(kind).Least, DataKindInfo(kind).Greatest);
    for (const TCase& c : cases) {
        const TStatement s = c.Make(words, boxes);
        EXPECT_EQ(s.Text, c.Text);
        const TJudgement j = Judge(s, boxes, {data});
        // The verdicts are compared through their words, so a failing case prints them readably
        // next to its statement.
        EXPECT_EQ(VerdictText(j.Verdict), VerdictText(c.Verdict)) << c.Text;
        // Right must hold for the given data and Wrong must not. For Unknown the right side
        // repeats the left, so the data may go either way: 「60点未満の生徒は少なくとも 4 人いる」 is false for
        // kMarks itself, which has 3, though other data with the same box plot fulfil it.
        EXPECT_EQ(HoldsFor(s, boxes, {data}),
                  c.Verdict == TVerdict::Right || (c.Verdict == TVerdict::Unknown && HoldsFor(s, boxes, {data})))
            << c.Text;
        if (c.Verdict != TVerdict::Unknown) continue;
        // One box plot means one data set in Holds. The assertion ends the check before Holds[0]
        // is read below.
        ASSERT_EQ(j.Holds.size(), 1u);
        // Holds and Fails have the shape of the data argument, one data set for each box plot, so
        // they can be passed to HoldsFor as they are.
        EXPECT_TRUE(HoldsFor(s, boxes, j.Holds)) << c.Text;
        EXPECT_FALSE(HoldsFor(s, boxes, j.Fails)) << c.Text;
        for (const auto* w : {&j.Holds[0], &j.Fails[0]}) {
            // The redrawing uses the same method, level and value limits as the reference, so any
            // difference below comes from the data set alone. An Unknown is proved only if both
            // data sets draw the very box plot that was judged.
            const TReadingBox b = BoxByHand(*w, method, level, false, hand.Least, hand.Greatest);
            EXPECT_EQ(b.FirstQuartile4, hand.FirstQuartile4);
            EXPECT_EQ(b.Median4, hand.Median4);
            EXPECT_EQ(b.ThirdQuartile4, hand.ThirdQuartile4);
            EXPECT_EQ(b.FirstWhisker, hand.FirstWhisker);
            EXPECT_EQ(b.LastWhisker, hand.LastWhisker);
            EXPECT_EQ(b.LowOutliers, hand.LowOutliers);
            EXPECT_EQ(b.HighOutliers, hand.HighOutliers);
        }
    }
}

using W = const TStatementWords&;
using B = const std::vector<TReadingBox>&;

// NumberIs takes its value in eighths of a unit, hence 66 * 8, while thresholds and means are
// plain units. Over 10 values the sums 612 to 667 give means from 61.2 to 66.7: at least 61 is
// Right, 65 is Unknown and 67 is Wrong. 75点を超える is Unknown against 1 人以下 because x10 = 90 counts
// in every data set, but x9 may be 75 or more. The range is 90 − 35 = 55, so 50 is Wrong.
TEST(ReadingStatements, MarksAtJuniorHigh)
{
    // 70点以上: x8 .. x10 always; x6 and x7 may reach 70 (x6 = x7 = 70,
    // x5 = 62), x5 <= 66 never: 3 to 5 of 10. 75点以上 likewise (x6 = x7 =
    // 75, x5 = 57); 76点以上 only x9 and x10.
    // 60点未満: x1 .. x3 always; x4 and x5 may (x5 = 59, x6 = 73): 3 to 5.
    // 66点: x4 = x5 = x6 = x7 = 66 at most, or none (64 and 68).
    // The sum: least 35+35+52+52+66+66+66+75+75+90 = 612 (x5 = x6 = x7 = 66),
    // greatest 35+52+52+66+66+66+75+75+90+90 = 667.
    Check(kMarks, TDataKind::TestMarks, 6, TPracticeLevel::JuniorHigh,
          {
              {"70点以上の生徒が半数以上いる", [](W w, B b) { return ShareHalf(w, b, 0, TQuantity::AtLeast, 70); },
               TVerdict::Unknown},
              {"75点以上の生徒が半数以上いる", [](W w, B b) { return ShareHalf(w, b, 0, TQuantity::AtLeast, 75); },
               TVerdict::Unknown},
              {"76点以上の生徒が半数以上いる", [](W w, B b) { return ShareHalf(w, b, 0, TQuantity::AtLeast, 76); },
               TVerdict::Wrong},
              {"66点以下の生徒が半数以上いる", [](W w, B b) { return ShareHalf(w, b, 0, TQuantity::AtMost, 66); },
               TVerdict::Right},
              {"50点未満の生徒が半数以上いる", [](W w, B b) { return ShareHalf(w, b, 0, TQuantity::Below, 50); },
               TVerdict::Wrong},
              {"60点未満の生徒は少なくとも 3 人いる",
               [](W w, B b) { return CountAtLeast(w, b, 0, TQuantity::Below, 60, 3); }, TVerdict::Right},
              {"60点未満の生徒は少なくとも 4 人いる",
               [](W w, B b) { return CountAtLeast(w, b, 0, TQuantity::Below, 60, 4); }, TVerdict::Unknown},
              {"60点未満の生徒は少なくとも 6 人いる",
               [](W w, B b) { return CountAtLeast(w, b, 0, TQuantity::Below, 60, 6); }, TVerdict::Wrong},
              {"60点未満の生徒は 5 人以下である",
               [](W w, B b) { return CountAtMost(w, b, 0, TQuantity::Below, 60, 5); }, TVerdict::Right},
              {"60点未満の生徒は 4 人以下である",
               [](W w, B b) { return CountAtMost(w, b, 0, TQuantity::Below, 60, 4); }, TVerdict::Unknown},
              {"60点未満の生徒は 2 人以下である",
               [](W w, B b) { return CountAtMost(w, b, 0, TQuantity::Below, 60, 2); }, TVerdict::Wrong},
              {"75点を超える生徒は 1 人以下である",
               [](W w, B b) { return CountAtMost(w, b, 0, TQuantity::Above, 75, 1); }, TVerdict::Unknown},
              {"66点の生徒がいる", [](W w, B b) { return Occurs(w, b, 0, 66); }, TVerdict::Unknown},
              {"52点の生徒がいる", [](W w, B b) { return Occurs(w, b, 0, 52); }, TVerdict::Right},
              {"91点の生徒がいる", [](W w, B b) { return Occurs(w, b, 0, 91); }, TVerdict::Wrong},
              {"平均値は 61点以上である", [](W w, B b) { return MeanAtLeast(w, b, 0, 61); }, TVerdict::Right},
              {"平均値は 65点以上である", [](W w, B b) { return MeanAtLeast(w, b, 0, 65); }, TVerdict::Unknown},
              {"平均値は 67点以上である", [](W w, B b) { return MeanAtLeast(w, b, 0, 67); }, TVerdict::Wrong},
              {"平均値は 67点未満である", [](W w, B b) { return MeanBelow(w, b, 0, 67); }, TVerdict::Right},
              {"平均値は 65点である", [](W w, B b) { return MeanIs(w, b, 0, 65); }, TVerdict::Unknown},
              {"平均値は 61点である", [](W w, B b) { return MeanIs(w, b, 0, 61); }, TVerdict::Wrong},
              {"平均値は 70点である", [](W w, B b) { return MeanIs(w, b, 0, 70); }, TVerdict::Wrong},
              {"中央値は 66点である", [](W w, B b) { return NumberIs(w, b, 0, TBoxNumber::Median, 66 * 8); },
               TVerdict::Right},
              {"第3四分位数は 82点である",
               [](W w, B b) { return NumberIs(w, b, 0, TBoxNumber::ThirdQuartile, 82 * 8); }, TVerdict::Wrong},
              {"四分位範囲は 23点である",
               [](W w, B b) { return NumberIs(w, b, 0, TBoxNumber::InterquartileRange, 23 * 8); }, TVerdict::Right},
              {"範囲は 50点である", [](W w, B b) { return NumberIs(w, b, 0, TBoxNumber::Range, 50 * 8); },
               TVerdict::Wrong},
          });
}

// With no value left free, the least and greatest of each quantity coincide and no case can be
// Unknown. The sum is 300, and a mean of 61 would need 305.
TEST(ReadingStatements, AMeanTheBoxPlotForces)
{
    // n = 5, method 6: m1 = (1 + 2) / 2 = 1.5, so the 第1四分位数 45 is
    // (x1 + x2) / 2 with x1 = 40: x2 = 50; likewise x4 = 70. Every value is
    // drawn, and the mean is (40 + 50 + 60 + 70 + 80) / 5 = 60.
    Check({40, 50, 60, 70, 80}, TDataKind::TestMarks, 6, TPracticeLevel::JuniorHigh,
          {
              {"平均値は 60点である", [](W w, B b) { return MeanIs(w, b, 0, 60); }, TVerdict::Right},
              {"平均値は 61点である", [](W w, B b) { return MeanIs(w, b, 0, 61); }, TVerdict::Wrong},
              {"50点の生徒がいる", [](W w, B b) { return Occurs(w, b, 0, 50); }, TVerdict::Right},
          });
}

// The minimum is the outlier 12, although the whisker ends at 48. The 四分位偏差 is (75 − 52) / 2 =
// 11.5, passed as 92 eighths. Below 50 there are exactly 12 and 48, since x3 = 52, so 2 人以下 is
// Right.
TEST(ReadingStatements, OutliersAtHighSchool)
{
    // x1 = 12 is the lone 外れ値: a second one would be x2 = 12, and then
    // the whisker's end 48 had no place below x3 = 52.
    Check(
        kMarksFar, TDataKind::TestMarks, 6, TPracticeLevel::HighSchool,
        {
            {"外れ値となる生徒は 1 人以上いる", [](W w, B b) { return OutliersAtLeast(w, b, 0, 1); }, TVerdict::Right},
            {"外れ値となる生徒は 2 人以上いる", [](W w, B b) { return OutliersAtLeast(w, b, 0, 2); }, TVerdict::Wrong},
            {"最小値は 12点である", [](W w, B b) { return NumberIs(w, b, 0, TBoxNumber::Minimum, 12 * 8); },
             TVerdict::Right},
            {"四分位偏差は 11.5点である", [](W w, B b) { return NumberIs(w, b, 0, TBoxNumber::QuartileDeviation, 92); },
             TVerdict::Right},
            {"50点未満の生徒は 2 人以下である", [](W w, B b) { return CountAtMost(w, b, 0, TQuantity::Below, 50, 2); },
             TVerdict::Right},
        });
}

// Units are tenths of a centimetre here, so 160cm is the threshold 1600 and 6.6cm is 66 * 8
// eighths. The 第1四分位数 is 1575.5 tenths, and 157550 * 8 / 100 = 12604 = 1575.5 * 8 divides without
// remainder. The four values x5 to x8 are already half of 8, which makes the first case Right.
TEST(ReadingStatements, OneDecimalHeightsByInterpolation)
{
    // x5 >= 160.6 since (x4 + x5) / 2 = 160.6: x5 .. x8 are 160cm or more.
    // 160.6 may be x4 = x5, or not occur (160.0 and 161.2).
    Check(
        kHeights, TDataKind::Heights, 1, TPracticeLevel::JuniorHigh,
        {
            {"160cm以上の生徒が半数以上いる", [](W w, B b) { return ShareHalf(w, b, 0, TQuantity::AtLeast, 1600); },
             TVerdict::Right},
            {"160.6cmの生徒がいる", [](W w, B b) { return Occurs(w, b, 0, 1606); }, TVerdict::Unknown},
            {"四分位範囲は 6.6cmである",
             [](W w, B b) { return NumberIs(w, b, 0, TBoxNumber::InterquartileRange, 66 * 8); }, TVerdict::Right},
            {"第1四分位数は 157.55cmである",
             [](W w, B b) { return NumberIs(w, b, 0, TBoxNumber::FirstQuartile, 157550 * 8 / 100); }, TVerdict::Right},
        });
}

// Exercises statements about two box plots, where the order of the two indices decides which group
// is claimed to be ahead.
TEST(ReadingStatements, ComparingTwoGroups)
{
    // 1組 kMarks; 2組 40 50 55 58 61 63 66 70 72 80: 第1四分位数 55,
    // 中央値 62, 第3四分位数 70. 70点以上: 1組 3 to 5, 2組 3 to 4 (x7 may
    // be 70; x6 <= 69 since x5 = 124 − x6 >= x4 >= 55).
    const std::vector<std::int32_t> second = {40, 50, 55, 58, 61, 63, 66, 70, 72, 80};
    // Names, box plots and data are matched by position: index 0 is 1組 and index 1 is 2組 in all
    // three lists.
    const TStatementWords words{TDataKind::TestMarks, {"1組", "2組"}};
    const std::vector<TReadingBox> boxes = {BoxOfUnits(kMarks, TDataKind::TestMarks, TPracticeLevel::JuniorHigh, {}),
                                            BoxOfUnits(second, TDataKind::TestMarks, TPracticeLevel::JuniorHigh, {})};
    const TData data = {kMarks, second};

    // Unknown because the two ranges of counts cross: 5 against 3 fulfils the claim, 3 against 4
    // contradicts it.
    const TStatement more = MoreInFirst(words, boxes, 0, 1, TQuantity::AtLeast, 70);
    EXPECT_EQ(more.Text, "70点以上の生徒は1組の方が2組より多い");
    const TJudgement j = Judge(more, boxes, data);
    EXPECT_EQ(j.Verdict, TVerdict::Unknown);
    // Extremes has one entry for each group; the size is asserted before entry 1 is read.
    ASSERT_EQ(j.Extremes.size(), 2u);
    EXPECT_EQ(j.Extremes[1].Least, 3);
    EXPECT_EQ(j.Extremes[1].Greatest, 4);
    EXPECT_TRUE(HoldsFor(more, boxes, j.Holds));
    EXPECT_FALSE(HoldsFor(more, boxes, j.Fails));
    // The reason quotes the two opposite ends, the most of 1組 with the fewest of 2組 and then the
    // reverse, so its counts 5, 3, 3 and 4 follow from the extremes.
    EXPECT_EQ(
        ReasonOf(more, j, boxes, words),
        "次の2つのデータはどちらもこの箱ひげ図になります：1組の70点以上の生徒が 5 人、2組の70点以上の生徒が 3 "
        "人のデータでは成り立ち、1組の70点以上の生徒が 3 人、2組の70点以上の生徒が 4 人のデータでは成り立ちません。");

    // Medians and ranges can be read off the box plots, so these verdicts are definite: 66 against
    // 62 is Right.
    const TStatement medians = NumberGreater(words, boxes, 0, 1, TBoxNumber::Median);
    EXPECT_EQ(medians.Text, "1組の中央値は2組の中央値より大きい");
    EXPECT_EQ(Judge(medians, boxes, data).Verdict, TVerdict::Right);
    // The indices are swapped, so the claim is that 2組 has the greater range. The reason must name
    // the groups in the statement's order, 2組 first.
    const TStatement ranges = NumberGreater(words, boxes, 1, 0, TBoxNumber::Range);
    EXPECT_EQ(Judge(ranges, boxes, data).Verdict, TVerdict::Wrong);  // 40 against 55
    EXPECT_EQ(ReasonOf(ranges, Judge(ranges, boxes, data), boxes, words),
              "2組の範囲は 40点、1組の範囲は 55点です。正しくありません。");
    // As x5 + x6 = 124, x6 is at least 62, so x6 to x10 make 5 of 10 in every data set with this
    // box plot.
    const TStatement share = ShareHalf(words, boxes, 1, TQuantity::AtLeast, 62);
    EXPECT_EQ(share.Text, "2組では、62点以上の生徒が半数以上いる");
    EXPECT_EQ(Judge(share, boxes, data).Verdict, TVerdict::Right);
}

// Checks the explanation that goes with a verdict and the part of the box plot it points to, for a
// definite count, a number read from the plot and an undecided value.
TEST(ReadingStatements, ReasonsNameThePartAndTheCounts)
{
    const TStatementWords words{TDataKind::TestMarks, {}};
    const std::vector<TReadingBox> boxes = {BoxOfUnits(kMarks, TDataKind::TestMarks, TPracticeLevel::JuniorHigh, {})};
    // Above 75 only x9 and x10 are possible, and x9 may itself be 75: 1 or 2 students, where half
    // would need 5.
    const TStatement half = ShareHalf(words, boxes, 0, TQuantity::AtLeast, 76);
    EXPECT_EQ(
        ReasonOf(half, Judge(half, boxes, {kMarks}), boxes, words),
        "第3四分位数が 75点なので、76点以上の生徒は少なくとも 1 人、多くとも 2 人です。成り立つデータはありません。");
    // 76 lies between the 第3四分位数 75 and the maximum 90, so the last whisker is the part to show.
    EXPECT_EQ(half.Highlight.Part, TBoxPart::LastWhisker);
    // The claimed 20 is wrong on purpose, so the reason has to show the subtraction that gives 23.
    const TStatement iqr = NumberIs(words, boxes, 0, TBoxNumber::InterquartileRange, 20 * 8);
    EXPECT_EQ(ReasonOf(iqr, Judge(iqr, boxes, {kMarks}), boxes, words),
              "四分位範囲は 第3四分位数 75 − 第1四分位数 52 = 23点です。正しくありません。");
    const TStatement at66 = Occurs(words, boxes, 0, 66);
    // 66 is the median itself, so the highlight must mark the median line.
    EXPECT_TRUE(at66.Highlight.MedianLine);
    EXPECT_EQ(ReasonOf(at66, Judge(at66, boxes, {kMarks}), boxes, words),
              "次の2つのデータはどちらもこの箱ひげ図になります：66点の生徒が 4 人のデータでは成り立ち、66点の生徒が 0 "
              "人のデータでは成り立ちません。");
    // These three fix how a value maps to a part: 40 lies on the first whisker, but 52, exactly
    // the 第1四分位数, already counts to the first half of the box.
    EXPECT_EQ(PartOf(boxes[0], 0, 40).Part, TBoxPart::FirstWhisker);
    EXPECT_EQ(PartOf(boxes[0], 0, 52).Part, TBoxPart::FirstHalf);
    EXPECT_EQ(PartOf(boxes[0], 0, 76).Part, TBoxPart::LastWhisker);
}

}  // namespace
