// The reasons of ヒストグラムと箱ひげ図 on a problem made by hand: ten heights in
// each of three sets, one decimal, so every median is worked exactly from
// the written decimals; what each histogram shows and leaves open, the
// reason for the right box plot and against a chosen one, the parts it
// points at, and the screen reader's words.
#include "practice/MatchingReasons.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A: 150.2 … 173.8, median (162.3 + 162.8) / 2 = 162.55 in 160 以上 165 未満.
// B: 145.5 … 171.2, median (154.4 + 156.9) / 2 = 155.65, its middle two in two classes.
// C: 151.0 … 173.3, median (166.2 + 167.9) / 2 = 167.05 in 165 以上 170 未満,
// its least in A's class of the least.
// The box plots ア, イ, ウ are C's, A's and B's.
TMatchingProblem ThreeHeights()
{
    TMatchingProblem p;
    p.Kind = TDataKind::Heights;
    p.N = 10;
    p.Data = {{1502, 1534, 1550, 1581, 1623, 1628, 1635, 1660, 1704, 1738},
              {1455, 1480, 1512, 1526, 1544, 1569, 1583, 1617, 1630, 1712},
              {1510, 1590, 1601, 1606, 1662, 1679, 1684, 1695, 1708, 1733}};
    p.Classes = {1450, 50, 6, 1950};
    p.Frequencies = {{0, 2, 2, 3, 1, 2}, {2, 3, 2, 2, 0, 1}, {0, 1, 1, 2, 4, 2}};
    for (const auto& data : p.Data) p.Boxes.push_back(BoxOfUnits(data, p.Kind, p.Level, p.Setting));
    p.BoxOrder = {2, 0, 1};
    return p;
}

}  // namespace

TEST(MatchingReasons, WhatEachHistogramShowsAndLeavesOpen)
{
    const TMatchingProblem p = ThreeHeights();
    struct Case {
        int h;
        TMatchFeature feature;
        int shown;  // the class, -1 when the histogram leaves it open
    };
    const Case cases[] = {
        {0, TMatchFeature::Median, 3},   // 162.3 and 162.8: 160 以上 165 未満
        {1, TMatchFeature::Median, -1},  // 154.4 and 156.9 in two classes
        {2, TMatchFeature::Median, 4},
        {0, TMatchFeature::FirstQuartile, -1},  // ranks 2 .. 4: 153.4, 155.0, 158.1
        {2, TMatchFeature::ThirdQuartile, -1},  // ranks 7 .. 9: 168.4, 169.5, 170.8
        {0, TMatchFeature::Minimum, 1},         // 150.2
        {1, TMatchFeature::Minimum, 0},         // 145.5
        {1, TMatchFeature::Maximum, 5},         // 171.2
    };
    for (const Case& c : cases)
        EXPECT_EQ(HistogramClass(p, c.h, c.feature), c.shown) << c.h << static_cast<int>(c.feature);
    EXPECT_EQ(FeatureQuarters(p, 0, TMatchFeature::Median), 4 * 16255 / 10);  // 162.55 cm in quarters of a tenth
    EXPECT_EQ(FeatureQuarters(p, 1, TMatchFeature::Median), 4 * 15565 / 10);
    EXPECT_EQ(BoxClass(p, 1, TMatchFeature::Median), 2);  // 155.65 lies in 155 以上 160 未満

    // Of an odd number of observations the median is the middle one alone.
    TMatchingProblem odd = p;
    odd.Data[0] = {1502, 1534, 1550, 1581, 1623, 1628, 1635, 1660, 1704};  // the 5th, 162.3
    odd.Data[0][3] = 1560;
    EXPECT_EQ(HistogramClass(odd, 0, TMatchFeature::Median), 3);
    odd.Data[0][4] = 1599;  // 159.9, the 5th, in 155 以上 160 未満
    EXPECT_EQ(HistogramClass(odd, 0, TMatchFeature::Median), 2);
}

TEST(MatchingReasons, TheRightBoxPlotAndWhyNotTheOneChosen)
{
    const TMatchingProblem p = ThreeHeights();
    struct Case {
        int h, chosen;
        TMatchFeature feature;
        std::string text;
    };
    // A: the median tells it from C, the least from B (B's histogram leaves
    // the median open), so the reason needs both.
    const std::string a =
        "A は中央値を含む階級が 160 cm以上 165 cm未満、最小値を含む階級が 150 cm以上 155 cm未満なので、"
        "中央値が 162.55 cm、最小値が 150.2 cmのイです。";
    const Case cases[] = {
        {0, 0, TMatchFeature::Median, a + "アは中央値が 167.05 cmで、160 cm以上 165 cm未満に入りません。"},
        {0, 2, TMatchFeature::Minimum, a + "ウは最小値が 145.5 cmで、150 cm以上 155 cm未満に入りません。"},
        {0, 1, TMatchFeature::Median, a},  // right
        {2, -1, TMatchFeature::Median,     // not answered
         "C は中央値を含む階級が 165 cm以上 170 cm未満、最小値を含む階級が 150 cm以上 155 cm未満なので、"
         "中央値が 167.05 cm、最小値が 151 cmのアです。"},
        // B: its least alone sets it apart from both.
        {1, 0, TMatchFeature::Minimum,
         "B は最小値を含む階級が 145 cm以上 150 cm未満なので、最小値が 145.5 cmのウです。"
         "アは最小値が 151 cmで、145 cm以上 150 cm未満に入りません。"},
    };
    for (const Case& c : cases) {
        const TMatchingReason reason = MatchingReasonOf(p, c.h, c.chosen);
        EXPECT_EQ(reason.Text, c.text);
        EXPECT_EQ(reason.Feature, c.feature);
    }
}

TEST(MatchingReasons, ThePartsAReasonPointsAt)
{
    TMatchingProblem p = ThreeHeights();
    struct Case {
        int box;
        TMatchFeature feature;
        TBoxPart part;
        bool medianLine;
    };
    const Case cases[] = {
        {1, TMatchFeature::Median, TBoxPart::None, true},
        {1, TMatchFeature::FirstQuartile, TBoxPart::FirstHalf, false},
        {0, TMatchFeature::ThirdQuartile, TBoxPart::LastHalf, false},
        {2, TMatchFeature::Minimum, TBoxPart::FirstWhisker, false},
        {2, TMatchFeature::Maximum, TBoxPart::LastWhisker, false},
    };
    for (const Case& c : cases) {
        const TStripHighlight h = FeatureHighlight(p, c.box, c.feature);
        EXPECT_EQ(h.Box, c.box);
        EXPECT_EQ(h.Part, c.part);
        EXPECT_EQ(h.MedianLine, c.medianLine);
    }
    // At 高校 an end beyond the fence is an 外れ値's circle: B's 171.2 over
    // 第3四分位数 + 1.5 × 四分位範囲 when the box is narrow.
    p.Level = TPracticeLevel::HighSchool;
    p.Data[1] = {1455, 1500, 1501, 1502, 1503, 1504, 1505, 1506, 1507, 1712};
    p.Boxes[1] = BoxOfUnits(p.Data[1], p.Kind, p.Level, p.Setting);
    ASSERT_FALSE(p.Boxes[1].HighOutliers.empty());
    EXPECT_EQ(FeatureHighlight(p, 2, TMatchFeature::Maximum).Part, TBoxPart::Outlier);
    EXPECT_EQ(FeatureHighlight(p, 2, TMatchFeature::Minimum).Part, TBoxPart::Outlier);
}

TEST(MatchingReasons, TheDrawingsAndTheirWords)
{
    const TMatchingProblem p = ThreeHeights();
    const THistogramRow row = HistogramRowOf(p);
    EXPECT_EQ(ExactText(row.FirstClassLow), "145");
    EXPECT_EQ(ExactText(row.ClassWidth), "5");
    ASSERT_EQ(row.Histograms.size(), 3u);
    EXPECT_EQ(row.Histograms[2].Name, "C");
    EXPECT_EQ(row.Histograms[2].Counts, p.Frequencies[2]);
    const TBoxPlotStrip strip = BoxStripOf(p);
    ASSERT_EQ(strip.Boxes.size(), 3u);
    EXPECT_EQ(strip.Boxes[1].Name, "イ");
    EXPECT_EQ(ExactText(strip.Boxes[1].Median), "162.55");  // A's
    EXPECT_EQ(ExactText(strip.Boxes[0].Median), "167.05");  // C's
    EXPECT_EQ(strip.Unit, "cm");

    EXPECT_EQ(ClassWords(p, 0), "145 cm以上 150 cm未満");
    EXPECT_EQ(ClassWords(p, 6), "175 cm以上 180 cm未満");
    TMatchingProblem marks = p;
    marks.Kind = TDataKind::TestMarks;
    marks.Classes = {60, 10, 4, 100};
    EXPECT_EQ(ClassWords(marks, 2), "80 点以上 90 点未満");
    EXPECT_EQ(ClassWords(marks, 3), "90 点以上 100 点以下");

    const std::string words = MatchingDescription(p);
    EXPECT_EQ(MatchingCaption(p), "どれも 10 人の身長（cm）");
    EXPECT_NE(
        words.find("ヒストグラム A：145 cm以上 150 cm未満 0 人、150 cm以上 155 cm未満 2 人、155 cm以上 160 cm未満 2 "
                   "人、160 cm以上 165 cm未満 3 人、165 cm以上 170 cm未満 1 人、170 cm以上 175 cm未満 2 人。"),
        std::string::npos)
        << words;
    EXPECT_NE(words.find("箱ひげ図 イ：最小値 150.2cm、"), std::string::npos) << words;
    EXPECT_NE(words.find("中央値 162.55cm"), std::string::npos);
    EXPECT_LT(words.find("箱ひげ図 ア："), words.find("箱ひげ図 イ："));
}

TEST(MatchingReasons, AReasonRulesOutEveryOtherBoxPlot)
{
    for (int number = 1; number <= 9999; number += 11) {
        const TMatchingProblem p = MatchingProblemOf(number, TPracticeLevel::HighSchool, {});
        SCOPED_TRACE(number);
        for (int h = 0; h < p.Sets(); ++h) {
            const std::vector<TMatchFeature> features = CoveringFeatures(p, h);
            for (int s = 0; s < p.Sets(); ++s) {
                if (s == h) continue;
                const bool ruledOut = std::any_of(features.begin(), features.end(), [&](TMatchFeature f) {
                    const int mine = HistogramClass(p, h, f), theirs = HistogramClass(p, s, f);
                    return mine >= 0 && theirs >= 0 && mine != theirs;
                });
                EXPECT_TRUE(ruledOut) << h << " " << s;
                // A wrong choice's reason says where the chosen box plot's value falls.
                const int box = p.BoxOfHistogram(s);
                const TMatchingReason reason = MatchingReasonOf(p, h, box);
                EXPECT_NE(reason.Text.find(BoxPlotName(box) + "は" + FeatureWord(reason.Feature) + "が "),
                          std::string::npos)
                    << reason.Text;
                EXPECT_NE(BoxClass(p, s, reason.Feature), HistogramClass(p, h, reason.Feature));
            }
        }
    }
}
