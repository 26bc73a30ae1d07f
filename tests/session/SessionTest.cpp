// The session driven as the window and the page drive it, without either:
// the memo's text in, the table, the summary, the report and the working
// out, and the stages its views are told, in order.
#include "session/Session.h"

#include "data/BuiltInData.h"
#include "data/QuartileMethods.h"
#include "data/QuartilesByHand.h"
#include "data/WorkingText.h"
#include "session/BuiltInData.h"
#include "runtime/TovariError.h"
#include "session/ReportText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using TStages = std::vector<TStage>;

// A session over a memo text the test sets, with every stage and message
// it says written down.
class SessionTest : public ::testing::Test, public TSessionListener {
protected:
    SessionTest() : session([this] { return memo; })
    {
        session.AddListener(*this);
        session.SetMessageSink([this](const std::string& text) { messages.push_back(text); });
    }

    void StageReached(TStage stage) override { stages.push_back(stage); }

    // The stages told since the last call.
    TStages TakeStages() { return std::exchange(stages, {}); }

    // Replaces the memo's text as typing does.
    void Type(std::string text)
    {
        memo = std::move(text);
        session.MemoChanged();
    }

    // The values 1 to 10 in the order given, with the class width given;
    // `failed`: the width was typed in a class change whose reading failed,
    // so that it stands over the table as it was.
    void SetUpTable(bool descending, double width, bool failed)
    {
        Type("3\n1\n4\n10\n5\n9\n2\n6\n8\n7\n");
        session.Opened();  // as a file's text: no class width yet
        session.StartUp();
        if (session.Table().Descending != descending) session.ToggleOrder();
        if (failed) {
            Type("1\n2\nabc\n4\n");
            EXPECT_ANY_THROW(session.SetClasses(width, 0));
        } else if (width != 0) {
            session.SetClasses(width, 0);
        }
    }

    std::vector<double> Values() const
    {
        std::vector<double> values;
        const TTableState& t = session.Table();
        for (int r = 1; r <= t.RowCount; ++r) values.push_back(t.Rows[r].Value);
        return values;
    }

    std::string memo = BuiltInSampleText();
    TSession session;
    TStages stages;
    std::vector<std::string> messages;
};

const TStages kWholeChain{TStage::Read, TStage::Summary, TStage::Table, TStage::Figure};
const TStages kFromSort{TStage::Summary, TStage::Table, TStage::Figure};

}  // namespace

TEST_F(SessionTest, StartUpReadsTheBuiltInDataThroughTheWholeChain)
{
    session.StartUp();
    EXPECT_EQ(TakeStages(), kWholeChain);
    EXPECT_TRUE(messages.empty());

    const TTableState& t = session.Table();
    EXPECT_EQ(t.Method, 6);
    EXPECT_EQ(t.Total, 47);
    EXPECT_EQ(t.RowCount, 35);  // equal values merged
    const TByHand hand = QuartilesByHand(BuiltInColumn1);
    EXPECT_DOUBLE_EQ(t.Summary[2].Value, hand.q1);
    EXPECT_DOUBLE_EQ(t.Summary[3].Value, hand.median);
    EXPECT_DOUBLE_EQ(t.Summary[4].Value, hand.q3);
    EXPECT_EQ(t.Summary[1].Value, hand.low);
    EXPECT_EQ(t.Summary[5].Value, hand.high);
    EXPECT_TRUE(session.FigureDrawable());
    // The working speaks of the very numbers of the table.
    const std::vector<std::string> working = WorkingLines(t, session.Report());
    ASSERT_FALSE(working.empty());
    EXPECT_NE(working.front().find("47"), std::string::npos);
}

TEST_F(SessionTest, EachCommandEntersTheChainWhereItsChangeNeeds)
{
    session.StartUp();
    TakeStages();
    struct TCase {
        const char* command;
        std::function<void()> run;
        TStages stages;
    };
    const TCase cases[] = {
        {"orientation", [&] { session.ToggleOrientation(); }, {TStage::Figure}},
        {"whiskers", [&] { session.ToggleWhiskers(); }, {TStage::Figure}},
        // The fence rule moves the whisker ends: the summary again.
        {"fence rule", [&] { session.SetOutliersOnFence(true); }, kFromSort},
        {"method", [&] { session.ChooseMethod(2); }, kFromSort},
        {"order", [&] { session.ToggleOrder(); }, kFromSort},
        {"reading again", [&] { session.LoadData(); }, kWholeChain},
        // A class change reads the data as read again, then regroups.
        {"classes",
         [&] { session.SetClasses(5, 0); },
         {TStage::Read, TStage::Summary, TStage::Table, TStage::Figure, TStage::Summary, TStage::Table,
          TStage::Figure}},
        {"comparison on", [&] { session.SetComparisonShown(true); }, {TStage::Comparison, TStage::Figure}},
        {"comparison off",
         [&] { session.SetComparisonShown(false); },
         {TStage::Comparison, TStage::FigureCleared, TStage::Figure}},
        {"column", [&] { session.ChooseColumn(2); }, kWholeChain},
        {"file title", [&] { session.SetFileTitle("boys"); }, {TStage::FileTitle}},
        {"new", [&] { session.New(); }, {TStage::Memo, TStage::Emptied}},
    };
    for (const TCase& c : cases) {
        c.run();
        EXPECT_EQ(TakeStages(), c.stages) << c.command;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(SessionTest, ChangesReachTheTable)
{
    session.StartUp();
    session.ToggleOrder();
    EXPECT_TRUE(session.Table().Descending);
    EXPECT_GT(Values().front(), Values().back());

    // Width 5 around 0: the classes 125, 130, 135 and 140, in the order of
    // the width's sign.
    session.SetClasses(5, 0);
    EXPECT_TRUE(session.RowsGrouped());
    EXPECT_FALSE(session.Table().Descending);
    EXPECT_EQ(Values(), (std::vector<double>{125, 130, 135, 140}));
    session.SetClasses(-5, 0);
    EXPECT_TRUE(session.Table().Descending);
    EXPECT_EQ(Values(), (std::vector<double>{140, 135, 130, 125}));

    // Reading again takes the values as read, not the classes.
    session.LoadData();
    EXPECT_FALSE(session.RowsGrouped());
    EXPECT_EQ(session.Table().RowCount, 35);
}

TEST_F(SessionTest, FewClassesAreSaidAndNotDrawn)
{
    Type("1\n2\n2\n3\n");
    session.StartUp();
    EXPECT_EQ(TakeStages(), (TStages{TStage::Read, TStage::Summary, TStage::Table, TStage::FigureCleared}));
    EXPECT_FALSE(session.FigureDrawable());
    EXPECT_EQ(messages, std::vector<std::string>{"階級が３個以下しかありません"});

    messages.clear();
    session.ChooseMethod(1);
    EXPECT_EQ(session.Table().Method, 1);  // remembered all the same
    EXPECT_EQ(TakeStages(), TStages{});
    EXPECT_EQ(messages, std::vector<std::string>{"階級が３個以下しかありません"});

    // The comparison is drawn whatever the table holds.
    messages.clear();
    session.SetComparisonShown(true);
    EXPECT_TRUE(session.FigureDrawable());
    EXPECT_TRUE(messages.empty());
}

// Width 10 groups the built-in data into 120, 130 and 140. The data as read
// are drawn first (with the new width); the regrouping then leaves three
// classes, and the figure area is emptied, not left with that figure.
TEST_F(SessionTest, ARegroupingToThreeClassesEmptiesTheFigureArea)
{
    session.StartUp();
    TakeStages();
    session.SetClasses(10, 0);
    EXPECT_EQ(Values(), (std::vector<double>{120, 130, 140}));
    EXPECT_EQ(TakeStages(), (TStages{TStage::Read, TStage::Summary, TStage::Table, TStage::Figure, TStage::Summary,
                                     TStage::Table, TStage::FigureCleared}));
    EXPECT_EQ(messages, std::vector<std::string>{"階級が３個以下しかありません"});

    // Whatever then asks for the figure finds the area empty and says why.
    for (const auto& command : std::vector<std::function<void()>>{
             [&] { session.ToggleOrientation(); }, [&] { session.ToggleWhiskers(); }, [&] { session.ToggleOrder(); }}) {
        messages.clear();
        command();
        const TStages told = TakeStages();
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back(), TStage::FigureCleared);
        EXPECT_EQ(std::count(told.begin(), told.end(), TStage::Figure), 0);
        EXPECT_EQ(messages, std::vector<std::string>{"階級が３個以下しかありません"});
    }
    // Width 5 gives four classes and a figure again.
    messages.clear();
    session.SetClasses(5, 0);
    EXPECT_EQ(TakeStages().back(), TStage::Figure);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SessionTest, ASheetWithAHeadingNamesItsColumnsAndReportsTheMissing)
{
    Type("番号,氏名,国語,数学\n1,山田,72,80\n2,佐藤,欠席,65\n3,鈴木,88,91\n4,高橋,54,\n5,伊藤,91,77\n");
    const TColumnOffer offer = session.OfferColumns();
    EXPECT_EQ(offer.Count, 4);
    EXPECT_EQ(offer.Names, (std::vector<std::string>{"番号", "氏名", "国語", "数学"}));

    session.ChooseColumn(3);
    EXPECT_EQ(Values(), (std::vector<double>{54, 72, 88, 91}));
    EXPECT_EQ(session.ColumnHeading(), "国語");
    EXPECT_EQ(MissingReportText(session.Report(), session.ColumnHeading(), session.Table().SampleColumn),
              "国語: 欠測 1 個を除きました（3 行目）");
}

TEST_F(SessionTest, ADistributionTableKeepsItsFrequencies)
{
    Type("10 3\n20 5\n30 0\n40 2\n50 1\n");
    session.StartUp();
    session.ChooseTable();
    EXPECT_EQ(session.Table().SampleColumn, 0);
    EXPECT_EQ(Values(), (std::vector<double>{10, 20, 30, 40, 50}));
    EXPECT_EQ(session.Table().Total, 11);
    EXPECT_EQ(session.Table().Rows[2].Freq, 5);
}

TEST_F(SessionTest, AnUneditedMemoIsConvertedOncePerChange)
{
    session.StartUp();
    const std::size_t once = session.Memo().Conversions();
    EXPECT_EQ(once, 1u);
    // Redraws, a second reading and every column of the comparison take the
    // lines already converted.
    session.ToggleOrientation();
    session.ChooseMethod(3);
    session.LoadData();
    session.SetComparisonShown(true);
    session.ChooseMethod(4);
    session.OfferColumns();
    EXPECT_EQ(session.Memo().Conversions(), once);

    Type("1\n2\n3\n4\n5\n");
    EXPECT_EQ(session.Memo().Conversions(), once);  // typing converts nothing
    session.LoadData();
    session.LoadData();
    EXPECT_EQ(session.Memo().Conversions(), once + 1);
    EXPECT_EQ(session.Table().RowCount, 5);
}

// The values 1 to 10 in each order and with each class width: the default
// range runs from the first row's value minus the width to the last row's
// plus it. A range typed in is taken only when it widens that range (or
// gives it back) and runs the table's way; anything else is refused, said
// and not stored.
TEST_F(SessionTest, ARangeIsTakenOnlyWidenedAndRunningTheTablesWay)
{
    struct State {
        const char* name;
        bool descending;
        double width;
        bool failed;
        double from0, to0;  // the default range, by hand
    };
    const State states[] = {
        {"ascending, no width", false, 0, false, 1, 10},
        {"ascending, width 1", false, 1, false, 0, 11},
        {"descending, no width", true, 0, false, 10, 1},
        {"descending, width -1", true, -1, false, 11, 0},
        // Left by a class change whose reading failed: the width typed
        // against the order keeps the table's order, one width beyond the ends.
        {"ascending, width -2 typed, its reading failed", false, -2, true, -1, 12},
        {"descending, width 2 typed, its reading failed", true, 2, true, 12, -1},
    };
    struct Typed {
        const char* name;
        double from, to;  // as steps outward from the default ends: + widens
        bool taken;
    };
    const Typed typed[] = {
        {"the default ends typed back", 0, 0, true},   {"widened at both ends", 2.5, 0.5, true},
        {"widened at the first end", 1, 0, true},      {"widened at the last end", 0, 1, true},
        {"narrowed at the first end", -1, 0, false},   {"narrowed at the last end", 0, -1, false},
        {"narrowed to a point inside", -3, -4, false},
    };
    for (const State& st : states)
        for (const Typed& ty : typed) {
            SCOPED_TRACE(testing::Message() << st.name << ": " << ty.name);
            SetUpTable(st.descending, st.width, st.failed);
            const TTableState& t = session.Table();
            const double outward = st.descending ? -1 : +1;  // toward greater ends along the table
            const double from = st.from0 - outward * ty.from;
            const double to = st.to0 + outward * ty.to;
            const double keptFrom = t.PlotFrom, keptTo = t.PlotTo;
            messages.clear();
            EXPECT_EQ(session.SetRange(from, to), ty.taken);
            EXPECT_EQ(t.PlotFrom, ty.taken ? from : keptFrom);
            EXPECT_EQ(t.PlotTo, ty.taken ? to : keptTo);
            EXPECT_EQ(messages, ty.taken ? std::vector<std::string>{} : std::vector<std::string>{"不適切な範囲です"});
        }
}

// Ends that meet or run against the table are refused, also where they
// hold the default range (a width against the order makes it empty or
// reversed): a range of no length, or one that turns the axis over.
TEST_F(SessionTest, ARangeOfEqualOrReversedEndsIsRefused)
{
    struct Case {
        const char* name;
        bool descending;
        double width;
        bool failed;  // the width typed, its reading failed
        double from, to;
    };
    const Case cases[] = {
        {"ascending, equal ends past the last value", false, 0, false, 12, 12},
        {"ascending, reversed", false, 0, false, 12, -3},
        {"ascending, width 1, reversed", false, 1, false, 11, 0},
        {"descending, equal ends", true, 0, false, -1, -1},
        {"descending, reversed", true, 0, false, 1, 10},
        {"descending, width -1, reversed", true, -1, false, 0, 11},
        // The default range is 1 - 5 to 10 + 5 in the table's own order.
        {"ascending, width -5 typed, equal ends", false, -5, true, -4, -4},
        {"descending, width 5 typed, equal ends", true, 5, true, 15, 15},
        {"ascending, width -5 typed, reversed", false, -5, true, 15, -4},
        {"descending, width 5 typed, reversed", true, 5, true, -4, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpTable(c.descending, c.width, c.failed);
        const TTableState& t = session.Table();
        const double keptFrom = t.PlotFrom, keptTo = t.PlotTo;
        messages.clear();
        EXPECT_FALSE(session.SetRange(c.from, c.to));
        EXPECT_EQ(t.PlotFrom, keptFrom);
        EXPECT_EQ(t.PlotTo, keptTo);
        EXPECT_EQ(messages, std::vector<std::string>{"不適切な範囲です"});
    }
}

// A taken range is drawn at once; the range offered to edit is the one drawn.
TEST_F(SessionTest, ATakenRangeIsDrawnAndOfferedNext)
{
    session.StartUp();
    session.SetClasses(0.5, 0);  // ascending classes: the range runs upward
    const double from = session.Table().PlotFrom;
    const double to = session.Table().PlotTo;
    TakeStages();
    EXPECT_FALSE(session.SetRange(from + 1, to));
    EXPECT_EQ(TakeStages(), TStages{});
    EXPECT_TRUE(session.SetRange(from - 10, to + 10));
    EXPECT_EQ(TakeStages(), TStages{TStage::Figure});
    const std::optional<TDrawnRange> offered = session.OfferRange();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->From, from - 10);
    EXPECT_EQ(offered->To, to + 10);
}

// Whether the range may change is a question that says nothing; the
// command that opens the range's panel says why not.
TEST_F(SessionTest, TheRangeIsOfferedOnlyForMoreThanThreeClasses)
{
    Type("1\n2\n3\n");
    session.StartUp();
    messages.clear();
    EXPECT_FALSE(session.RangeChangeable());
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(session.OfferRange());
    EXPECT_EQ(messages, std::vector<std::string>{"階級が３個以下しかありません"});

    Type("1\n2\n3\n4\n");
    session.LoadData();
    messages.clear();
    EXPECT_TRUE(session.RangeChangeable());
    EXPECT_TRUE(session.OfferRange());
    EXPECT_TRUE(messages.empty());
}

// The width's sign is the order's: one class width beyond the first and
// the last row, on the side the order puts them. A width derived from the
// rows 1, 2, 4, 7 is 1 and takes effect at the next summary.
TEST_F(SessionTest, TheDrawnRangeFollowsTheOrderBeyondBothEnds)
{
    Type("1\n2\n4\n7\n");
    session.StartUp();
    session.SetClasses(0, 0);
    EXPECT_EQ(session.Table().ClassWidth, 1);
    const struct {
        bool descending;
        double from, to, width;
    } steps[] = {{true, 8, 0, -1}, {false, 0, 8, 1}, {true, 8, 0, -1}};
    for (const auto& step : steps) {
        session.ToggleOrder();
        EXPECT_EQ(session.Table().Descending, step.descending);
        EXPECT_EQ(SignedClassWidth(session.Table()), step.width);
        EXPECT_EQ(session.Table().PlotFrom, step.from) << step.descending;
        EXPECT_EQ(session.Table().PlotTo, step.to) << step.descending;
    }
    // Descending, a wider range runs downward: 9 to -1 holds 8 to 0, 7 to -1 does not.
    EXPECT_FALSE(session.SetRange(7, -1));
    EXPECT_TRUE(session.SetRange(9, -1));
    // A width typed with a sign orders the table by it.
    session.SetClasses(2, 0);
    EXPECT_FALSE(session.Table().Descending);
    EXPECT_EQ(SignedClassWidth(session.Table()), 2);
    session.SetClasses(-2, 0);
    EXPECT_TRUE(session.Table().Descending);
    EXPECT_EQ(session.Table().ClassWidth, 2);
    EXPECT_EQ(SignedClassWidth(session.Table()), -2);
}

TEST_F(SessionTest, AnUnknownMethodIsRefusedAndTheMethodKept)
{
    session.StartUp();
    session.ChooseMethod(3);
    TakeStages();
    const auto beyond = static_cast<std::uint8_t>(QuartileMethods().size() + 1);
    for (const std::uint8_t method : {std::uint8_t{0}, beyond}) {
        EXPECT_THROW(session.ChooseMethod(method), TovariError) << int(method);
        EXPECT_EQ(session.Table().Method, 3);
    }
    EXPECT_EQ(TakeStages(), TStages{});
}

TEST_F(SessionTest, AFailedReadingLeavesTheTable)
{
    session.StartUp();
    TakeStages();
    Type("1\n2\nabc\n4\n");
    EXPECT_ANY_THROW(session.LoadData());
    EXPECT_EQ(TakeStages(), TStages{});  // nothing was read
    EXPECT_EQ(session.Table().RowCount, 35);
}

// A heading in characters CP932 has no code for comes back whole wherever
// the program names the column: the names offered, the report line, the
// working and the message of a column without a number.
TEST_F(SessionTest, AHeadingKeepsTheCharactersCp932Lacks)
{
    Type("番号,𠮷田,Müller\n1,72,x\n2,80,y\n3,欠席,z\n4,66,w\n5,70,v\n");
    session.StartUp();
    EXPECT_EQ(session.OfferColumns().Names, (std::vector<std::string>{"番号", "𠮷田", "Müller"}));

    session.ChooseColumn(2);
    EXPECT_EQ(Values(), (std::vector<double>{66, 70, 72, 80}));
    EXPECT_EQ(MissingReportText(session.Report(), session.ColumnHeading(), session.Table().SampleColumn),
              "𠮷田: 欠測 1 個を除きました（4 行目）");
    std::string working;
    for (const std::string& line : WorkingLines(session.Table(), session.Report())) working += line + "\n";
    EXPECT_NE(working.find("列「𠮷田」"), std::string::npos) << working;

    try {
        session.ChooseColumn(3);
        ADD_FAILURE() << "a column of words was read";
    } catch (const TovariError& error) {
        EXPECT_STREQ(error.what(), "Müller列に数値がありません");
    }
    EXPECT_EQ(Values(), (std::vector<double>{66, 70, 72, 80}));
}

// Scores under a heading of years: detection finds numbers on the first line
// and reads it as data; the user's word makes it the heading of every
// reading, until the memo is replaced.
TEST_F(SessionTest, TheUsersHeadingChoiceHoldsForEveryReadingUntilTheMemoIsReplaced)
{
    const char* years = "2022,2023\n70,80\n65,90\n88,72\n91,60\n";
    const struct {
        const char* Name;
        std::function<void(TSession&)> Replace;
    } replacements[] = {
        {"a file opened", [](TSession& s) { s.Opened(); }},
        {"new data", [](TSession& s) { s.New(); }},
    };
    for (const auto& replacement : replacements) {
        SCOPED_TRACE(replacement.Name);
        session.StartUp();
        Type(years);
        EXPECT_FALSE(session.HeadingLine());
        EXPECT_EQ(session.OfferColumns().Names, std::vector<std::string>{});
        session.ChooseColumn(1);
        EXPECT_EQ(Values(), (std::vector<double>{65, 70, 88, 91, 2022}));
        TakeStages();

        // Said, not read: the table stays until the next reading.
        session.SetHeadingLine(true);
        EXPECT_EQ(TakeStages(), TStages{TStage::Heading});
        EXPECT_EQ(session.Table().RowCount, 5);
        EXPECT_TRUE(session.HeadingLine());
        const TColumnOffer offer = session.OfferColumns();
        EXPECT_EQ(offer.Count, 2);
        EXPECT_EQ(offer.Names, (std::vector<std::string>{"2022", "2023"}));
        session.ChooseColumn(2);
        EXPECT_EQ(Values(), (std::vector<double>{60, 72, 80, 90}));
        EXPECT_EQ(session.ColumnHeading(), "2023");
        // A regrouping reads the memo again under the same heading.
        session.SetClasses(10, 0);
        EXPECT_EQ(session.Table().Total, 4);
        EXPECT_EQ(Values(), (std::vector<double>{60, 70, 80, 90}));
        // The comparison's columns and the working follow it too.
        const TColumnSummaries compared = session.CompareColumns();
        ASSERT_EQ(compared.Columns.size(), 2u);
        EXPECT_EQ(compared.Columns[0].Name, "2022");
        EXPECT_EQ(compared.Columns[0].Count, 4);
        EXPECT_EQ(compared.Columns[1].Count, 4);
        EXPECT_TRUE(session.Report().HasHeading);
        // Typing keeps the choice.
        Type("2024\n1\n2\n3\n4\n");
        EXPECT_TRUE(session.HeadingLine());
        session.ChooseColumn(1);
        EXPECT_EQ(session.Table().Total, 4);

        replacement.Replace(session);
        Type(years);
        EXPECT_FALSE(session.HeadingLine());
        EXPECT_EQ(session.HeadingChoice(), THeadingChoice::Detect);
        session.ChooseColumn(1);
        EXPECT_EQ(session.Table().Total, 5);
    }
}

// A misread heading turned off: the first line is data again, read by the
// reader's own rules ("150cm" is 150 there); under a heading it is a name.
TEST_F(SessionTest, AHeadingTurnedOffIsReadAsData)
{
    session.StartUp();
    Type("150cm\n152\n148\n160\n");
    EXPECT_TRUE(session.HeadingLine());
    session.ChooseColumn(1);
    EXPECT_EQ(Values(), (std::vector<double>{148, 152, 160}));
    session.SetHeadingLine(false);
    EXPECT_FALSE(session.HeadingLine());
    EXPECT_EQ(session.OfferColumns().Names, std::vector<std::string>{});
    session.ChooseColumn(1);
    EXPECT_EQ(Values(), (std::vector<double>{148, 150, 152, 160}));
    EXPECT_FALSE(session.Report().HasHeading);
}

// The columns offered follow the user's word: under the heading line they
// are its cells; without it the first line's entries, each blank a break.
TEST_F(SessionTest, TheColumnsOfferedFollowTheHeadingChoice)
{
    session.StartUp();
    Type("身長 cm,体重 kg\n150,40\n152,42\n148,45\n160,50\n");
    EXPECT_TRUE(session.HeadingLine());
    TColumnOffer offer = session.OfferColumns();
    EXPECT_EQ(offer.Count, 2);
    EXPECT_EQ(offer.Names, (std::vector<std::string>{"身長 cm", "体重 kg"}));
    session.SetHeadingLine(false);
    offer = session.OfferColumns();
    EXPECT_EQ(offer.Count, 4);
    EXPECT_EQ(offer.Names, std::vector<std::string>{});
    EXPECT_EQ(session.Table().ColumnCount, 4);
    session.SetHeadingLine(true);
    EXPECT_EQ(session.OfferColumns().Count, 2);
}

// The comparison on show is drawn again for the heading the user chose.
TEST_F(SessionTest, AComparisonOnShowFollowsTheHeadingChoice)
{
    session.StartUp();
    Type("2022,2023\n70,80\n65,90\n88,72\n91,60\n");
    session.SetComparisonShown(true);
    EXPECT_EQ(session.CompareColumns().Columns[1].Count, 5);
    TakeStages();
    session.SetHeadingLine(true);
    EXPECT_EQ(TakeStages(), (TStages{TStage::Heading, TStage::Figure}));
    EXPECT_EQ(session.CompareColumns().Columns[1].Count, 4);
    EXPECT_EQ(session.CompareColumns().Columns[1].Name, "2023");
}

// The 255-row limit stops a reading with the integer overflow and leaves
// the table; the session says the limit to its views. A frequency sum that
// overflows after the reading is no limit of the reading.
TEST_F(SessionTest, TheRowLimitIsToldAndLeavesTheTable)
{
    const auto lines = [](const char* heading, int count) {
        std::string text = heading;
        for (int i = 0; i < count; ++i) text += std::to_string(i % 50) + "\n";
        return text;
    };
    const struct {
        const char* Name;
        std::string Memo;
        bool Limit;
    } cases[] = {
        {"255 lines", lines("", 255), false},
        {"256 lines", lines("", 256), true},
        {"300 lines", lines("", 300), true},
        {"a heading and 255 values", lines("得点\n", 255), false},
        {"a heading and 256 values", lines("得点\n", 256), true},
        {"a heading, 255 values and missing ones", lines("得点\n", 255) + "欠席\n\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Type(BuiltInSampleText());
        session.StartUp();
        TakeStages();
        Type(c.Memo);
        if (!c.Limit) {
            session.ChooseColumn(1);
            EXPECT_FALSE(session.RowLimitReached());
            EXPECT_EQ(session.Table().Total, 255);
            continue;
        }
        try {
            session.ChooseColumn(1);
            ADD_FAILURE() << "no error";
        } catch (const TovariError& e) {
            EXPECT_EQ(e.Message(), "整数のオーバーフロー");
        }
        EXPECT_EQ(TakeStages(), TStages{TStage::RowLimit});
        EXPECT_TRUE(session.RowLimitReached());
        EXPECT_EQ(session.Table().RowCount, 35);
        // The next reading that succeeds has no limit to tell.
        Type("1\n2\n3\n4\n");
        session.ChooseColumn(1);
        EXPECT_FALSE(session.RowLimitReached());
    }

    Type("1 2000000000\n1 2000000000\n2 1\n3 1\n4 1\n");
    TakeStages();
    EXPECT_ANY_THROW(session.ChooseTable());
    EXPECT_FALSE(session.RowLimitReached());
    EXPECT_EQ(TakeStages(), TStages{TStage::Read});
}

// A file's text replaces the memo's as the window and the page put it there:
// the text changes without typing, and the session is told only that a file
// was opened. The next reading takes the file's text, never the lines read
// before it.
TEST_F(SessionTest, AFileOpenedIsReadWithoutTypingInBetween)
{
    session.StartUp();
    ASSERT_GT(session.Table().RowCount, 3);
    memo = "7.5\n2.25\n4\n1\n";
    session.Opened();
    session.ChooseColumn(1);
    EXPECT_EQ(Values(), (std::vector<double>{1, 2.25, 4, 7.5}));
    EXPECT_EQ(session.Table().Total, 4);

    // The same for a distribution table opened over the samples.
    memo = "10 3\n20 1\n30 2\n40 4\n";
    session.Opened();
    session.ChooseTable();
    EXPECT_EQ(Values(), (std::vector<double>{10, 20, 30, 40}));
    EXPECT_EQ(session.Table().Total, 10);
}
