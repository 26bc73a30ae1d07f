// The figure area without a view: what it draws on a canvas, what a press at
// a pixel means and does, its words for screen readers and the heading of
// its print, for the built-in figure and for the comparison of columns.
#include "present/FigureArea.h"

#include "figure/Dots.h"
#include "figure/Figure.h"
#include "figure/FigurePanels.h"
#include "figure/VectorCanvas.h"
#include "session/BuiltInData.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr TSize kArea = kFigureAreaPixels;

class FigureAreaTest : public ::testing::Test {
protected:
    FigureAreaTest() : session([this] { return memo; }), canvas(kArea), area(session)
    {
        area.Attach(canvas);
        area.SetFollower([this] { ++told; });
        session.AddListener(area);
        session.SetMessageSink([](const std::string&) {});
    }

    // The pixels at which a primary press reads each column: the least
    // rectangle around them, by column.
    std::map<int, TRect> ColumnRegions() const
    {
        std::map<int, TRect> regions;
        for (int y = 0; y < kArea.height(); ++y)
            for (int x = 0; x < kArea.width(); ++x) {
                const TFigureHit hit = area.HitAt({x, y}, TPress::Primary);
                if (hit.Action != TFigureAction::ReadColumn) continue;
                const auto [at, first] = regions.try_emplace(hit.Column, TRect(x, y, 1, 1));
                TRect& r = at->second;
                if (!first)
                    r = TRect(TPoint(std::min(r.left(), x), std::min(r.top(), y)),
                              TPoint(std::max(r.right(), x), std::max(r.bottom(), y)));
            }
        return regions;
    }

    std::string memo = BuiltInSampleText();
    TSession session;
    TVectorCanvas canvas;
    TFigureArea area;
    int told = 0;
};

// Two columns by name, one and two decimals; 数学 has a value beyond its
// fence. By the school rule (method 6), 国語 (1, 2, 3, 4, 5): Q1 = (1+2)/2,
// median 3, Q3 = (4+5)/2, fences 1.5 - 4.5 and 4.5 + 4.5, whiskers 1 and 5.
// 数学 (2.5, 3.5, 4, 5, 6.25, 30): Q1 3.5, median (4+5)/2 = 4.5, Q3 6.25,
// IQR 2.75, upper fence 6.25 + 4.125 = 10.375: whiskers 2.5 and 6.25, 30 an outlier.
const char* const kTwoColumns = "国語,数学\n1,2.5\n2,3.5\n3,4\n4,5\n5,6.25\n,30\n";

}  // namespace

TEST_F(FigureAreaTest, APressOnTheFigureTurnsItOrChangesItsWhiskers)
{
    session.StartUp();
    ASSERT_TRUE(area.ShowsFigure());
    ASSERT_FALSE(area.ShowsComparison());
    const struct {
        TPoint Pixel;
        TPress Press;
        TFigureAction Action;
    } presses[] = {
        {{297, 307}, TPress::Primary, TFigureAction::Turn},
        {{0, 0}, TPress::Primary, TFigureAction::Turn},
        {{594, 614}, TPress::Secondary, TFigureAction::Whiskers},
        {{297, 307}, TPress::Secondary, TFigureAction::Whiskers},
        {{297, 307}, TPress::Other, TFigureAction::Turn},
    };
    for (const auto& p : presses)
        EXPECT_EQ(area.HitAt(p.Pixel, p.Press), (TFigureHit{p.Action, 0})) << p.Pixel.x() << "," << p.Pixel.y();

    // Each press is a command of the session, and the area is drawn again.
    const bool horizontal = session.Table().Horizontal;
    const bool fences = session.Table().FenceWhiskers;
    const int drawn = area.Version();
    area.Follow(area.HitAt({297, 307}, TPress::Primary));
    EXPECT_NE(session.Table().Horizontal, horizontal);
    EXPECT_EQ(session.Table().FenceWhiskers, fences);
    area.Follow(area.HitAt({297, 307}, TPress::Secondary));
    EXPECT_NE(session.Table().FenceWhiskers, fences);
    EXPECT_EQ(area.Version(), drawn + 2);
    EXPECT_EQ(told, area.Version());
}

TEST_F(FigureAreaTest, APressOnABoxOfTheComparisonReadsItsColumn)
{
    memo = kTwoColumns;
    session.StartUp();
    session.SetComparisonShown(true);
    ASSERT_TRUE(area.ShowsComparison());

    // Upright, the columns stand side by side, the first on the left; lying,
    // one above the other.
    std::map<int, TRect> boxes = ColumnRegions();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_LT(boxes[1].right(), boxes[2].left());
    for (const auto& [column, box] : boxes) EXPECT_GT(box.height(), box.width()) << column;
    session.ToggleOrientation();
    boxes = ColumnRegions();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1].bottom() < boxes[2].top() || boxes[2].bottom() < boxes[1].top());
    for (const auto& [column, box] : boxes) EXPECT_GT(box.width(), box.height()) << column;

    // Beside the boxes, and with the secondary button on one, a press means
    // what it means on the figure.
    const TPoint onSecond = boxes[2].center();
    EXPECT_EQ(area.HitAt({0, 0}, TPress::Primary), (TFigureHit{TFigureAction::Turn, 0}));
    EXPECT_EQ(area.HitAt(onSecond, TPress::Secondary), (TFigureHit{TFigureAction::Whiskers, 0}));
    EXPECT_EQ(area.HitAt(onSecond, TPress::Other), (TFigureHit{TFigureAction::Turn, 0}));

    // The column pressed is read as samples, and its figure shown.
    area.Follow(area.HitAt(onSecond, TPress::Primary));
    EXPECT_FALSE(session.ComparisonShown());
    EXPECT_EQ(session.Table().SampleColumn, 2);
    EXPECT_EQ(session.Table().Total, 6);
    EXPECT_TRUE(area.ShowsFigure());
    EXPECT_FALSE(area.ShowsComparison());
    // The figure has no boxes to read.
    EXPECT_EQ(area.HitAt(onSecond, TPress::Primary), (TFigureHit{TFigureAction::Turn, 0}));
}

TEST_F(FigureAreaTest, TheWordsAndThePrintHeadingDescribeWhatTheAreaShows)
{
    EXPECT_EQ(area.Description(), "図はありません");
    memo = kTwoColumns;
    session.StartUp();
    session.SetFileTitle("2年1組");
    session.ChooseColumn(1);
    // Numbers as the figure labels them, to two decimals.
    const std::string first =
        "データの大きさ 5、計算方式6。第1四分位数 1.50、中央値 3.00、第3四分位数 4.50。"
        "ひげの端 1.00 と 5.00。外れ値なし。";
    const std::string second =
        "データの大きさ 6、計算方式6。第1四分位数 3.50、中央値 4.50、第3四分位数 6.25。"
        "ひげの端 2.50 と 6.25。外れ値 30.00。";
    EXPECT_EQ(area.Description(), first);
    EXPECT_EQ(area.PrintHeading(), "2年1組　1列目の標本　方式6　n = 5");

    session.SetComparisonShown(true);
    EXPECT_EQ(area.Description(), "標本を並べる。国語：" + first + "数学：" + second);
    EXPECT_EQ(area.PrintHeading(), "2年1組　標本を並べる　国語、数学　方式6");
    EXPECT_EQ(area.PrintDocumentName(), "2年1組_標本を並べる_方式6");

    session.SetComparisonShown(false);
    EXPECT_EQ(area.Description(), first);
    session.New();
    EXPECT_EQ(area.Description(), "図はありません");
}

// A column without a box is described by why it has none, so that a screen
// reader hears every column the comparison lays out.
TEST_F(FigureAreaTest, AComparisonSaysWhyAColumnHasNoBox)
{
    // 国語 as in kTwoColumns; 数学 has no number, 理科 two values (two classes).
    memo = "国語,数学,理科\n1,,7\n2,,8\n3,,\n4,,\n5,,\n";
    session.StartUp();
    session.SetComparisonShown(true);
    EXPECT_EQ(
        area.Description(),
        "標本を並べる。国語：データの大きさ 5、計算方式6。第1四分位数 1.50、中央値 3.00、第3四分位数 4.50。"
        "ひげの端 1.00 と 5.00。外れ値なし。数学：数学列に数値がありません。理科：階級が３個以下しかありません。");
}

// Twelve columns, column k holding k, k+1, k+2, k+3: every one is named in
// the heading, and the method kept.
TEST_F(FigureAreaTest, AComparisonOfTwelveColumnsNamesEveryColumnAndTheMethod)
{
    const std::vector<std::string> names = {"国語", "数学", "英語", "理科", "社会", "音楽",
                                            "美術", "体育", "技術", "家庭", "書写", "道徳"};
    memo.clear();
    for (std::size_t c = 0; c < names.size(); ++c) memo += (c ? "," : "") + names[c];
    memo += "\n";
    for (int row = 0; row < 4; ++row) {
        for (int k = 1; k <= 12; ++k) memo += (k > 1 ? "," : "") + std::to_string(k + row);
        memo += "\n";
    }
    session.StartUp();
    session.SetComparisonShown(true);
    ASSERT_EQ(ColumnRegions().size(), 12u);

    std::string heading = "データ　標本を並べる　";
    std::string description = "標本を並べる。";
    for (int k = 1; k <= 12; ++k) {
        const std::string& name = names[std::size_t(k - 1)];
        heading += (k > 1 ? "、" : "") + name;
        // The school rule on four values: each quartile halfway between two.
        const auto half = [](int whole) { return std::to_string(whole) + ".50"; };
        const auto whole = [](int whole) { return std::to_string(whole) + ".00"; };
        description += name + "：データの大きさ 4、計算方式6。第1四分位数 " + half(k) + "、中央値 " + half(k + 1) +
                       "、第3四分位数 " + half(k + 2) + "。ひげの端 " + whole(k) + " と " + whole(k + 3) +
                       "。外れ値なし。";
    }
    EXPECT_EQ(area.PrintHeading(), heading + "　方式6");
    EXPECT_EQ(area.Description(), description);
}

// A reading or a class change that ends without a figure leaves none of the
// figure drawn before it: each reading empties the area before the table is
// drawn again, and a regrouping to three classes or fewer empties it after
// the data as read were drawn.
TEST_F(FigureAreaTest, ACommandThatEndsWithoutAFigureLeavesTheAreaEmpty)
{
    std::vector<std::string> said;
    session.SetMessageSink([&](const std::string& m) { said.push_back(m); });
    const struct {
        const char* What;
        std::function<void()> Command;
        const char* Said;
    } cases[] = {
        // Four classes holding one value: no class holds a quartile rank.
        {"a table of one value",
         [&] {
             memo = "1 1\n2 0\n3 0\n4 0\n";
             session.MemoChanged();
             session.ChooseColumn(0);
         },
         "四分位数を求められません"},
        // The built-in data by tens: 120, 130, 140.
        {"three classes of width 10", [&] { session.SetClasses(10, 0); }, "階級が３個以下しかありません"},
    };
    for (const auto& c : cases) {
        memo = BuiltInSampleText();
        session.StartUp();
        ASSERT_TRUE(area.ShowsFigure());
        said.clear();
        c.Command();
        EXPECT_EQ(said, std::vector<std::string>{c.Said}) << c.What;
        EXPECT_FALSE(area.ShowsFigure()) << c.What;
        EXPECT_TRUE(canvas.Drawing().Items.empty()) << c.What;
        EXPECT_EQ(area.Description(), "図はありません") << c.What;
    }
}

// Exploring by moving the data: a press on a drawn dot starts its move, a
// drag carries it along the axis, letting go writes the memo's entry; a
// press on the box counts its part. Upright and lying alike.
class LiveFigureAreaTest : public FigureAreaTest {
protected:
    LiveFigureAreaTest()
    {
        session.SetMemoWriter([this](std::size_t line, const std::string& text) {
            std::size_t start = 0;
            for (std::size_t k = 0; k < line; ++k) start = memo.find('\n', start) + 1;
            memo.replace(start, memo.find('\n', start) - start, text);
            session.MemoChanged();
        });
    }

    TPoint DotOfRank(std::int32_t rank) const
    {
        for (const TDotPlace& dot : DotPlaces(canvas, session.Table()))
            if (dot.Rank == rank) return dot.Centre;
        ADD_FAILURE() << "no dot of rank " << rank;
        return {};
    }
};

TEST_F(LiveFigureAreaTest, ADotDraggedFromWhereItIsDrawnIsWrittenIntoTheMemo)
{
    for (const bool lying : {false, true}) {
        SCOPED_TRACE(lying ? "lying" : "upright");
        memo = BuiltInSampleText();
        session.MemoChanged();
        session.StartUp();
        if (lying) session.ToggleOrientation();
        session.SetLiveMode(true);
        // Rank 24 is the first 129.2, memo line 10 (129.2, 70.0).
        const TPoint dot = DotOfRank(24);
        EXPECT_EQ(canvas.ElementAt(dot), kDotsElement);
        const TFigureHit hit = area.HitAt(dot, TPress::Primary);
        ASSERT_EQ(hit.Action, TFigureAction::MoveDot);
        EXPECT_EQ(hit.Rank, 24);
        area.Follow(hit);
        ASSERT_TRUE(session.Moving());
        // The pointer goes as far as 129.2 lies from 127.0 on the axis as it now stands.
        const TPoint from = PixelOfValue(canvas, session.Table(), 129.2);
        const TPoint to = PixelOfValue(canvas, session.Table(), 127.0);
        area.DragTo({dot.x() + to.x() - from.x(), dot.y() + to.y() - from.y()});
        EXPECT_EQ(session.MovedValueText(), "127.0");
        EXPECT_NE(area.Description().find("127.0 にしました。第1四分位数 127.00、中央値 129.00、第3四分位数 130.60"),
                  std::string::npos)
            << area.Description();
        EXPECT_EQ(memo, BuiltInSampleText());
        area.Release();
        EXPECT_FALSE(session.Moving());
        std::string expected = BuiltInSampleText();
        expected.replace(expected.find("129.2 \t70.0"), 11, "127.0 \t70.0");
        EXPECT_EQ(memo, expected);
        EXPECT_NE(area.Description().find("第1四分位数 127.00、中央値 129.00"), std::string::npos)
            << area.Description();
    }
}

TEST_F(LiveFigureAreaTest, APressOnTheBoxCountsItsPartAndElsewhereDoesNothing)
{
    session.StartUp();
    session.SetLiveMode(true);
    const TPoint inLowerHalf = PixelOfValue(canvas, session.Table(), 128.0);
    const TFigureHit hit = area.HitAt(inLowerHalf, TPress::Primary);
    ASSERT_EQ(hit.Action, TFigureAction::CountPart);
    area.Follow(hit);
    EXPECT_NE(area.Description().find("この部分に 15 個（全体の 32%）"), std::string::npos) << area.Description();
    const TPoint outlier = PixelOfValue(canvas, session.Table(), 137.8);
    area.Follow(area.HitAt({outlier.x() + 2, outlier.y()}, TPress::Primary));
    EXPECT_NE(area.Description().find("この部分に 1 個（全体の 2%）"), std::string::npos) << area.Description();
    const int drawings = area.Version();
    EXPECT_EQ(area.HitAt({2, 2}, TPress::Primary).Action, TFigureAction::Nothing);
    EXPECT_EQ(area.HitAt(inLowerHalf, TPress::Secondary).Action, TFigureAction::Whiskers);
    EXPECT_EQ(area.Version(), drawings);
}

TEST_F(LiveFigureAreaTest, TheKeysChooseADotMoveItAStepAndWriteOrTakeItBack)
{
    session.StartUp();
    EXPECT_FALSE(area.Key(TFigureKey::Next, false)) << "the mode off: the keys are not the figure's";
    session.SetLiveMode(true);
    ASSERT_TRUE(area.Key(TFigureKey::Next, false));
    EXPECT_EQ(session.ChosenDot(), 1);
    EXPECT_NE(area.Description().find("1番目の値 123.90"), std::string::npos) << area.Description();
    area.Key(TFigureKey::Previous, false);
    EXPECT_EQ(session.ChosenDot(), 1) << "no dot before the first";
    area.Key(TFigureKey::Next, false);
    EXPECT_EQ(session.ChosenDot(), 2);
    // Rank 2 is the second 123.9 (memo line 17, "123.9 \t70.9"): up three steps.
    for (int k = 0; k < 3; ++k) area.Key(TFigureKey::Next, true);
    EXPECT_EQ(session.MovedValueText(), "124.2");
    EXPECT_TRUE(area.Key(TFigureKey::Write, false));
    std::string expected = BuiltInSampleText();
    const std::size_t second = expected.find("123.9 \t70.9");
    expected.replace(second, 11, "124.2 \t70.9");
    EXPECT_EQ(memo, expected);
    area.Key(TFigureKey::Previous, true);
    ASSERT_TRUE(session.Moving());
    EXPECT_TRUE(area.Key(TFigureKey::TakeBack, false));
    EXPECT_EQ(memo, expected);
    EXPECT_FALSE(area.Key(TFigureKey::TakeBack, false)) << "Escape with no move is not the figure's";
}
