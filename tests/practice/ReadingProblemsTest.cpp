// The problems by number: over many numbers of both types and both levels,
// every verdict agrees with the problem's own data, each わからない's two
// data sets draw the problem's box plots (worked out by hand, not by the
// engine) and split the statement, and the count question's answer is the
// least count over the box plots' data sets. A few problems are pinned: a
// number gives the same problem from now on.
#include "practice/ReadingProblems.h"

#include "ReadingBoxByHand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

struct TAt {
    TReadingType Type;
    TPracticeLevel Level;
    TPracticeSetting Setting;
};

const TAt kAts[] = {
    {TReadingType::Read, TPracticeLevel::JuniorHigh, {6, false}},
    {TReadingType::Read, TPracticeLevel::HighSchool, {1, true}},
    {TReadingType::Compare, TPracticeLevel::JuniorHigh, {3, false}},
    {TReadingType::Compare, TPracticeLevel::HighSchool, {6, false}},
};

// Whether `data` draws `box`, the box plot worked out by hand.
::testing::AssertionResult DrawsTheBox(const std::vector<std::int32_t>& data, const TReadingBox& box, const TAt& at)
{
    if (static_cast<std::int32_t>(data.size()) != box.N) return ::testing::AssertionFailure() << "size";
    if (!std::is_sorted(data.begin(), data.end())) return ::testing::AssertionFailure() << "order";
    for (const std::int32_t v : data)
        if (v < DataKindInfo(box.Kind).Least || v > DataKindInfo(box.Kind).Greatest)
            return ::testing::AssertionFailure() << "off the kind's grid";
    TReadingBox hand =
        BoxByHand(data, at.Setting.Method, at.Level, at.Setting.OutliersOnFence, box.Least, box.Greatest);
    hand.Kind = box.Kind;
    if (!(hand == box)) return ::testing::AssertionFailure() << "another box plot";
    return ::testing::AssertionSuccess();
}

TEST(ReadingProblems, VerdictsHoldForTheDataAndTheWitnessesSplitThem)
{
    for (const TAt& at : kAts) {
        int withUnknown = 0;
        std::set<TVerdict> verdicts;
        for (int number = 1; number <= 300; ++number) {
            const TReadingProblem p = ReadingProblemOf(at.Type, number, at.Level, at.Setting);
            SCOPED_TRACE("problem " + std::to_string(number) + " type " + std::to_string(int(at.Type)));
            const std::size_t groups = p.Boxes.size();
            ASSERT_TRUE(at.Type == TReadingType::Read ? groups == 1 : groups >= 2 && groups <= 4);
            for (std::size_t g = 0; g < groups; ++g) EXPECT_TRUE(DrawsTheBox(p.Data[g], p.Boxes[g], at));
            ASSERT_GE(p.Statements.size(), 4u);
            ASSERT_LE(p.Statements.size(), 5u);
            bool unknown = false;
            for (std::size_t i = 0; i < p.Statements.size(); ++i) {
                const TStatement& s = p.Statements[i];
                const TJudgement& j = p.Judgements[i];
                SCOPED_TRACE(s.Text);
                verdicts.insert(j.Verdict);
                const bool holds = HoldsFor(s, p.Boxes, p.Data);
                if (j.Verdict == TVerdict::Right) {
                    EXPECT_TRUE(holds);
                }
                if (j.Verdict == TVerdict::Wrong) {
                    EXPECT_FALSE(holds);
                }
                if (j.Verdict != TVerdict::Unknown) continue;
                unknown = true;
                ASSERT_EQ(j.Holds.size(), groups);
                ASSERT_EQ(j.Fails.size(), groups);
                for (std::size_t g = 0; g < groups; ++g) {
                    EXPECT_TRUE(DrawsTheBox(j.Holds[g], p.Boxes[g], at));
                    EXPECT_TRUE(DrawsTheBox(j.Fails[g], p.Boxes[g], at));
                }
                EXPECT_TRUE(HoldsFor(s, p.Boxes, j.Holds));
                EXPECT_FALSE(HoldsFor(s, p.Boxes, j.Fails));
                EXPECT_NE(p.Reasons[i].find("成り立ちません"), std::string::npos);
            }
            withUnknown += unknown;
            // The count question: the problem's own data have at least the
            // answer, and a data set with the box plot has exactly it.
            const TCountQuestion& q = p.Count;
            const TReadingBox& box = p.Boxes[static_cast<std::size_t>(q.Term.Group)];
            EXPECT_GE(QuantityOf(q.Term.What, q.Term.Threshold, box, p.Data[static_cast<std::size_t>(q.Term.Group)]),
                      q.Answer);
            EXPECT_TRUE(DrawsTheBox(q.Extremes.LeastData, box, at));
            EXPECT_EQ(QuantityOf(q.Term.What, q.Term.Threshold, box, q.Extremes.LeastData), q.Answer);
        }
        // A mix: every verdict occurs, and most problems have a わからない.
        EXPECT_EQ(verdicts.size(), 3u);
        EXPECT_GE(withUnknown, 270) << "type " << int(at.Type) << " level " << int(at.Level);
    }
}

// The sums at a problem's size (n up to 40, heights on 701 values, sets of
// sums thousands of bits wide): from the least to the greatest sum the pass
// for extremes finds, the problem's own sum among them, with a data set.
TEST(ReadingProblems, TheSumsOfAProblemsBoxPlots)
{
    for (const TAt& at : kAts)
        for (int number = 1; number <= 100; ++number) {
            const TReadingProblem p = ReadingProblemOf(at.Type, number, at.Level, at.Setting);
            for (std::size_t g = 0; g < p.Boxes.size(); ++g) {
                SCOPED_TRACE("problem " + std::to_string(number) + " group " + std::to_string(g));
                const TReadingBox& box = p.Boxes[g];
                const std::vector<std::int64_t> sums = SumsOf(box);
                const auto e = ExtremesOf(box, TQuantity::Sum, 0);
                ASSERT_TRUE(e);
                ASSERT_FALSE(sums.empty());
                EXPECT_EQ(sums.front(), e->Least);
                EXPECT_EQ(sums.back(), e->Greatest);
                const std::int64_t own = QuantityOf(TQuantity::Sum, 0, box, p.Data[g]);
                EXPECT_TRUE(std::binary_search(sums.begin(), sums.end(), own));
                const auto data = DataWithSum(box, own);
                ASSERT_TRUE(data);
                EXPECT_TRUE(DrawsTheBox(*data, box, at));
                EXPECT_EQ(QuantityOf(TQuantity::Sum, 0, box, *data), own);
                EXPECT_FALSE(DataWithSum(box, e->Greatest + 1));
            }
        }
}

TEST(ReadingProblems, ANumberGivesTheSameProblem)
{
    const TReadingProblem read = ReadingProblemOf(TReadingType::Read, 1, TPracticeLevel::JuniorHigh, {});
    EXPECT_EQ(read.Data[0],
              (std::vector<std::int32_t>{21, 51, 53, 54, 55, 56, 56, 59, 60, 61, 63, 68, 68, 70, 75, 76, 76, 86, 89}));
    ASSERT_EQ(read.Statements.size(), 5u);
    EXPECT_EQ(read.Statements[0].Text, "60点を超える生徒は 11 人以下である");
    EXPECT_EQ(read.Count.Text, "50点以上の生徒は少なくとも何人いますか。");
    EXPECT_EQ(read.Count.Answer, 15);

    const TReadingProblem compare = ReadingProblemOf(TReadingType::Compare, 2, TPracticeLevel::JuniorHigh, {});
    EXPECT_EQ(compare.Words.Names, (std::vector<std::string>{"1組", "2組", "3組"}));
    EXPECT_EQ(compare.Words.Kind, TDataKind::Heights);
    EXPECT_EQ(compare.Statements[0].Text, "3組の四分位範囲は2組の四分位範囲より大きい");

    // The data depend on the number alone; the level and the method only
    // change how they are drawn and judged.
    const TReadingProblem high = ReadingProblemOf(TReadingType::Read, 1, TPracticeLevel::HighSchool, {1, true});
    EXPECT_EQ(high.Data, read.Data);
    EXPECT_THROW(ReadingProblemOf(TReadingType::Read, 0, TPracticeLevel::JuniorHigh, {}), TovariError);
    EXPECT_THROW(ReadingProblemOf(TReadingType::Compare, 10000, TPracticeLevel::JuniorHigh, {}), TovariError);
}

}  // namespace
