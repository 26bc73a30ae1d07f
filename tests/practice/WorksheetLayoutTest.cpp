// The worksheet on A4: boxes a hand writes in, room to work for each
// problem, everything inside the printable area and nothing over anything
// else, for one small problem and for six of 30 values; the key's pages
// with a box plot per problem; the parts printed apart; the student's
// marked sheet on one page.
#include "practice/WorksheetLayout.h"

#include "practice/ProblemGenerator.h"
#include "practice/WorksheetPages.h"
#include "runtime/TovariError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Slack in millimetres for rounding in sums of positions. It also gives strokes a thickness above
// zero in the overlap test.
constexpr double kEps = 1e-9;

// Positions run from 0 at the top left to kSheetWidthMm and kSheetHeightMm. Each edge has its own
// expectation, so a failure tells which side sticks out, and `what` tells whose rectangle it is.
void ExpectInside(const TSheetRect& r, const std::string& what)
{
    EXPECT_GE(r.Left, -kEps) << what;
    EXPECT_GE(r.Top, -kEps) << what;
    EXPECT_LE(r.Right(), kSheetWidthMm + kEps) << what;
    EXPECT_LE(r.Bottom(), kSheetHeightMm + kEps) << what;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one from 0 to 8 and
// another starting at 8 may stand side by side.
bool Overlap(const TSheetRect& a, const TSheetRect& b)
{
    return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

// The width is reckoned from the character count, not measured in a font: 7 ems at size 4 take 28.
// The height is the bare size, without the descent.
TSheetRect RectOf(const TSheetText& t) { return {t.Left, t.Top, TextEms(t.Text) * t.Size, t.Size}; }

// Every text inside the area, and none over another or struck through by a
// line (a text's descent reaching a quarter of its size below it).
void ExpectTextsInside(const TSheetPage& page)
{
    // Each text is compared with those before it only, so every pair is tested once.
    for (std::size_t i = 0; i < page.Texts.size(); ++i) {
        ExpectInside(RectOf(page.Texts[i]), page.Texts[i].Text);
        TSheetRect inked = RectOf(page.Texts[i]);
        // The deeper rectangle serves only the test against strokes: a text of size 4 keeps 5
        // clear from its top. Texts are compared with each other at their bare size, so close
        // lines still pass.
        inked.Height *= 1.25;
        // A stroke may be given from either end, so the smaller coordinate becomes the corner and
        // the absolute difference the extent. The added kEps makes a stroke lying exactly on a
        // text's top or left edge count as striking it.
        for (const TSheetStroke& st : page.Strokes)
            EXPECT_FALSE(Overlap(inked, {std::min(st.X1, st.X2), std::min(st.Y1, st.Y2), std::abs(st.X2 - st.X1) + kEps,
                                         std::abs(st.Y2 - st.Y1) + kEps}))
                << page.Texts[i].Text << " struck at " << st.Y1;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(RectOf(page.Texts[i]), RectOf(page.Texts[j])))
                << page.Texts[i].Text << " | " << page.Texts[j].Text;
    }
}

// Matches a whole text exactly. A line that was wrapped, or joined with other words, is found only
// if the caller builds the same string.
bool HasText(const TSheetPage& page, const std::string& text)
{
    return std::any_of(page.Texts.begin(), page.Texts.end(), [&](const TSheetText& t) { return t.Text == text; });
}

// A named list of problem numbers to lay out; the name goes into the trace of a failing test.
struct Sheet {
    const char* what;
    std::vector<int> numbers;
};

// Spans the sizes the layout must cope with, from a single problem of five values to six of
// thirty. Where size and kind matter, the number is looked up for them instead of being written
// in; the last list mixes sizes on one sheet.
std::vector<Sheet> Sheets()
{
    return {
        {"one problem of five", {NextProblemNumber(0, {5, TDataKind::TestMarks})}},
        {"six problems of 30 heights", NextProblemNumbers(0, 6, {30, TDataKind::Heights})},
        {"six problems of 30 marks", NextProblemNumbers(500, 6, {30, TDataKind::TestMarks})},
        {"six of mixed sizes", {1, 2, 3, 139, 4821, 9999}},
    };
}

}  // namespace

// Lays out every sheet of Sheets() at both levels and walks its pages, matching the drawn items to
// the problems by their order.
TEST(WorksheetLayout, ProblemsWithRoomToWorkAndBoxesToWriteIn)
{
    // 中学 asks seven answers, 高校 thirteen.
    for (const auto& [level, asked] :
         {std::pair{TPracticeLevel::JuniorHigh, std::size_t{7}}, std::pair{TPracticeLevel::HighSchool, kAnswerCount}})
        for (const Sheet& s : Sheets()) {
            SCOPED_TRACE(testing::Message() << s.what << (level == TPracticeLevel::JuniorHigh ? ", 中学" : ", 高校"));
            TWorksheetSetting setting;
            setting.Practice = {6, false, level};
            const TWorksheet sheet = MakeWorksheet(s.numbers, setting);
            // Asserted because `asked` is the stride with which the flat list of boxes is read
            // below.
            ASSERT_EQ(sheet.Items.size(), asked);
            const std::vector<TSheetPage> pages = ProblemPages(sheet);
            // Counts the problems on the pages already walked, so problem k of a page is
            // sheet.Problems[placed + k].
            std::size_t placed = 0;
            for (std::size_t p = 0; p < pages.size(); ++p) {
                SCOPED_TRACE(p);
                const TSheetPage& page = pages[p];
                ExpectTextsInside(page);
                EXPECT_TRUE(HasText(page, sheet.Heading));
                // The heading is repeated on each page, but the instructions stand on the first
                // page alone.
                EXPECT_EQ(HasText(page, sheet.Instructions.front()), p == 0);
                // The name line: its words, each with a line to write on.
                for (const TNameBlank& blank : sheet.NameBlanks) EXPECT_TRUE(HasText(page, blank.Word)) << blank.Word;
                // The writing lines are recognised by shape: level, at least 10 mm long and
                // shorter than the sheet's width, which leaves out rules across the whole page.
                // Other strokes may fit this too, so the count is a lower bound.
                EXPECT_GE(std::count_if(page.Strokes.begin(), page.Strokes.end(),
                                        [](const TSheetStroke& st) {
                                            return st.Y1 == st.Y2 && st.X2 - st.X1 >= 10 &&
                                                   st.X2 - st.X1 < kSheetWidthMm;
                                        }),
                          static_cast<long>(sheet.NameBlanks.size()));

                // A problem has one number line, so their count is the number of problems on this
                // page. The next assertions tie the working rooms and boxes to it before they are
                // indexed.
                const std::size_t here = page.NumberLines.size();
                ASSERT_GE(here, 1u);
                ASSERT_EQ(page.WorkingRooms.size(), here);
                // Boxes lie problem after problem: at 中学, with seven answers, the second problem
                // on a page has boxes 7 to 13.
                ASSERT_EQ(page.Boxes.size(), here * asked);
                for (std::size_t k = 0; k < here; ++k) {
                    const TWorksheetProblem& problem = sheet.Problems[placed + k];
                    SCOPED_TRACE(problem.Title);
                    const TSheetRect& room = page.WorkingRooms[k];
                    ExpectInside(room, "working room");
                    EXPECT_GE(room.Height, 60.0);
                    EXPECT_GE(room.Width, 60.0);
                    for (std::size_t i = 0; i < asked; ++i) {
                        // Labels are indexed by the answer item and boxes by the position among
                        // the items asked. The two differ as soon as a level leaves an item out,
                        // so the label needs IndexOf.
                        const std::string& label = sheet.AnswerLabels[IndexOf(sheet.Items[i])];
                        const TSheetRect& box = page.Boxes[k * asked + i];
                        ExpectInside(box, label);
                        EXPECT_GE(box.Height, 8.0) << label;
                        EXPECT_GE(box.Width, 25.0) << label;
                        // A box may touch the working room but not cut into it, nor into another
                        // box of the same problem.
                        EXPECT_FALSE(Overlap(box, room)) << label;
                        for (std::size_t j = 0; j < i; ++j)
                            EXPECT_FALSE(Overlap(box, page.Boxes[k * asked + j])) << i << " " << j;
                        EXPECT_TRUE(HasText(page, label));
                    }
                    // The number line under the boxes, reaching the data, across the page.
                    const TSheetNumberLine& line = page.NumberLines[k];
                    // On the problem pages the axis has no plot, because the student draws the box
                    // plot there; the key pages set this pointer.
                    EXPECT_EQ(line.Plot, nullptr);
                    EXPECT_EQ(line.From, problem.Least);
                    EXPECT_EQ(line.To, problem.Greatest);
                    EXPECT_GE(line.Right - line.Left, 150.0);
                    // Between the working room and the axis there must be at least 8 mm of height
                    // to draw in, and below the axis 6 mm that still lie on the sheet.
                    EXPECT_GE(line.PlotTop, room.Bottom() - kEps);
                    EXPECT_GE(line.AxisY - line.PlotTop, 8.0);
                    EXPECT_LE(line.AxisY + 6, kSheetHeightMm);
                    // The next problem below this one's number line and its labels.
                    if (k + 1 < here) {
                        EXPECT_GE(page.WorkingRooms[k + 1].Top, line.AxisY + 6);
                    }
                    // The data as written, every value.
                    for (const std::string& data : ValueLines(problem.Values, kSheetValuesPerLine))
                        EXPECT_TRUE(HasText(page, data)) << data;
                    EXPECT_TRUE(HasText(page, ProblemHeading(problem)));
                }
                placed += here;
            }
            // Together with the indexing above this shows that no problem was dropped or placed
            // twice.
            EXPECT_EQ(placed, sheet.Problems.size());
            // Two problems to a page after the first.
            EXPECT_LE(pages.size(), (sheet.Problems.size() + 3) / 2);
        }
}

// Walks the key pages in the same way, but one step per number line, and then checks how problem
// and key pages are joined for printing.
TEST(WorksheetLayout, TheKeyOnPagesOfItsOwnWithEachBoxPlot)
{
    for (const TPracticeLevel level : {TPracticeLevel::JuniorHigh, TPracticeLevel::HighSchool})
        for (const Sheet& s : Sheets()) {
            SCOPED_TRACE(testing::Message() << s.what << (level == TPracticeLevel::JuniorHigh ? ", 中学" : ", 高校"));
            TWorksheetSetting setting;
            setting.Practice.Level = level;
            const TWorksheet sheet = MakeWorksheet(s.numbers, setting);
            const std::vector<TSheetPage> key = KeySheetPages(sheet);
            std::size_t placed = 0;
            for (const TSheetPage& page : key) {
                ExpectTextsInside(page);
                EXPECT_TRUE(HasText(page, sheet.KeyHeading));
                // Nothing is to be filled in on the key, so it has no boxes.
                EXPECT_TRUE(page.Boxes.empty());
                for (const TSheetNumberLine& line : page.NumberLines) {
                    const TWorksheetAnswers& answers = sheet.Key[placed];
                    // Compares addresses: the line points into sheet.Key and holds no copy, so the
                    // worksheet must outlive the pages made from it.
                    ASSERT_EQ(line.Plot, &answers.Plot);
                    EXPECT_EQ(line.From, answers.Least);
                    EXPECT_EQ(line.To, answers.Greatest);
                    EXPECT_LE(line.AxisY + 6, kSheetHeightMm);
                    // Each problem whole on its page: its title and its working's last line.
                    EXPECT_TRUE(HasText(page, answers.Title + "　" + answers.Caption));
                    // At 1000 ems a line of ordinary length comes back unbroken, so the last step
                    // of the working must stand on this page as one text.
                    EXPECT_TRUE(HasText(page, WrapToEms(answers.Working.back(), 1000).front()));
                    ++placed;
                }
            }
            EXPECT_EQ(placed, sheet.Key.size());
            // Two problems to a page and one page to spare: six problems may take 6 / 2 + 1 = 4
            // pages.
            EXPECT_LE(key.size(), (sheet.Key.size() + 1) / 2 + 1);

            // Printed apart or together.
            const std::size_t problems = ProblemPages(sheet).size();
            EXPECT_EQ(WorksheetPrintPages(sheet, TWorksheetParts::Problems).size(), problems);
            EXPECT_EQ(WorksheetPrintPages(sheet, TWorksheetParts::Key).size(), key.size());
            const std::vector<TSheetPage> both = WorksheetPrintPages(sheet, TWorksheetParts::ProblemsAndKey);
            // Asserted before the pages on both sides of the seam are indexed: the last problem
            // page must carry the worksheet's heading and the next one the key's.
            ASSERT_EQ(both.size(), problems + key.size());
            EXPECT_TRUE(HasText(both[problems - 1], sheet.Heading));
            EXPECT_TRUE(HasText(both[problems], sheet.KeyHeading));
            EXPECT_FALSE(HasText(WorksheetPrintPages(sheet, TWorksheetParts::Key).front(), sheet.Heading));
        }
}

// A half-width character counts half an em and a full-width one a whole em, so "abcd" exactly
// fills 2 ems. A blank stays at the end of its line and counts to its width, and joining the
// expected lines gives back the text without loss.
TEST(WorksheetLayout, TextsWrapToTheirWidth)
{
    struct Case {
        std::string text;
        double ems;
        std::vector<std::string> lines;
    };
    // In the last case 「求め方。第」 would just fit into 5 ems, yet the break comes after the 。. The
    // rest has no such place, so it breaks when the next character would make 5.5.
    const Case cases[] = {
        {"", 10, {""}},
        {"abcd", 2, {"abcd"}},
        {"abcde", 2, {"abcd", "e"}},
        {"あいう", 2, {"あい", "う"}},
        {"ab cd ef", 3, {"ab cd ", "ef"}},      // a line exactly full
        {"ab cd ef", 2, {"ab ", "cd ", "ef"}},  // after a blank where there is one
        {"求め方。第1四分位数", 5, {"求め方。", "第1四分位", "数"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapToEms(c.text, c.ems), c.lines) << c.text;
        // Checked apart from the expected lines, so a case written with too long a line fails as
        // well.
        for (const std::string& line : WrapToEms(c.text, c.ems)) EXPECT_LE(TextEms(line), c.ems) << line;
    }
    // Five full-width and four half-width characters, 7 ems. Halves are exact in a double, so
    // equality needs no slack.
    EXPECT_EQ(TextEms("第1四分位数 Q1"), 5 + 0.5 * 4);
}

// The marked sheet is filled in by hand and not taken from a round, so that long settings, thirty
// values and a long list of outliers meet on one page.
TEST(WorksheetLayout, TheStudentsMarkedSheetOnOnePage)
{
    TMarkedSheet marked;
    marked.Heading = "箱ひげ図の練習　答案";
    marked.Title = "問題 115　23 人のテストの得点（点）";
    marked.Setting =
        "計算方式：方式６，境界ちょうどの値は外れ値とせず，ひげの内側とします。ひげは外れ値を除いた最小値・最大値まで引"
        "きます。";
    // 30 heights: three lines of ten.
    for (int k = 0; k < 30; ++k) marked.Values.push_back(k % 2 ? "188.8" : "152.0");
    marked.Items.assign(kAnswerItems.begin(), kAnswerItems.end());
    // The item whose typed answer is a list; it gets thirteen values, far more than the other
    // answers.
    const std::size_t outliers = IndexOf(TAnswerItem::Outliers);
    for (std::size_t i = 0; i < kAnswerCount; ++i) {
        marked.Labels[i] = "答え" + std::to_string(i);
        // The numbers 60 + i differ from each other, so a typed text found on the page can be
        // traced to its own box.
        marked.Typed[i] = i == outliers ? "33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45" : std::to_string(60 + i);
        // One answer is marked wrong, which gives the twelve ○ and the single × counted at the
        // end.
        marked.Marks[i] = i == 3 ? "×" : "○";
    }
    marked.Score = "13 問中 12 問正解";
    const TSheetPage page = MarkedSheetPage(marked);
    ExpectTextsInside(page);
    for (const std::string& text : {marked.Heading, marked.Title, marked.Score})
        EXPECT_TRUE(HasText(page, text)) << text;
    const std::vector<std::string> lines = ValueLines(marked.Values, kSheetValuesPerLine);
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) EXPECT_TRUE(HasText(page, line)) << line;
    for (const TNameBlank& blank : NameBlanks()) EXPECT_TRUE(HasText(page, blank.Word));
    ASSERT_EQ(page.Boxes.size(), kAnswerCount);
    for (std::size_t i = 0; i < kAnswerCount; ++i) {
        ExpectInside(page.Boxes[i], marked.Labels[i]);
        EXPECT_GE(page.Boxes[i].Height, 8.0);
        EXPECT_TRUE(HasText(page, marked.Labels[i]));
        // Only the answers before the outliers must appear as one unbroken text; the long list is
        // not required to.
        if (i < outliers) {
            EXPECT_TRUE(HasText(page, marked.Typed[i])) << i;
        }
        // The text typed stands in its box.
        for (const TSheetText& t : page.Texts)
            if (t.Text == marked.Typed[i]) {
                // A typed answer must lie wholly within its box, with its width reckoned as in
                // RectOf and no slack allowed.
                EXPECT_GE(t.Left, page.Boxes[i].Left);
                EXPECT_LE(t.Left + TextEms(t.Text) * t.Size, page.Boxes[i].Right());
                EXPECT_GE(t.Top, page.Boxes[i].Top);
                EXPECT_LE(t.Top + t.Size, page.Boxes[i].Bottom());
            }
    }
    // Counts texts that consist of the mark alone, so the same sign inside a longer text would not
    // add to it.
    EXPECT_EQ(std::count_if(page.Texts.begin(), page.Texts.end(), [](const TSheetText& t) { return t.Text == "○"; }),
              12);
    EXPECT_EQ(std::count_if(page.Texts.begin(), page.Texts.end(), [](const TSheetText& t) { return t.Text == "×"; }),
              1);
}

// Fills the sheet with reasons that each need wrapping and checks that the page still holds them
// all, complete and in order.
TEST(WorksheetLayout, TheReasonsOfTheMarkedSheetBelowItsScore)
{
    TMarkedSheet marked;
    marked.Heading = "箱ひげ図の練習　答案";
    marked.Title = "問題 115　30 人の身長（cm）";
    marked.Setting = "計算方式：方式６";
    for (int k = 0; k < 30; ++k) marked.Values.push_back("152.0");
    for (std::size_t i = 0; i < kAnswerCount; ++i) {
        marked.Labels[i] = "答え" + std::to_string(i);
        marked.Typed[i] = "152.35";
        marked.Marks[i] = i == 0 ? "×" : "△";
    }
    marked.Score = "9 問中 0 問正解、8 問は前の答えからは正しい";
    // Eight reasons, each longer than a line.
    for (std::size_t i = 1; i < kAnswerCount; ++i)
        marked.Reasons.push_back("△ 答え" + std::to_string(i) +
                                 "：あなたの 第1四分位数（152.333333333333）と 四分位範囲（17.766666666667）と "
                                 "第3四分位数（170.1）からは正しい");
    const TSheetPage page = MarkedSheetPage(marked);
    ExpectTextsInside(page);
    auto score =
        std::find_if(page.Texts.begin(), page.Texts.end(), [&](const TSheetText& t) { return t.Text == marked.Score; });
    // Asserted because score is dereferenced and stepped forward below, which an end iterator does
    // not allow.
    ASSERT_NE(score, page.Texts.end());
    // The lines after the score read the reasons one after the other.
    std::string after;
    // Relies on the order of page.Texts: whatever follows the score in the list must be a piece of
    // a reason. A text added to the page after the score would break the comparison below.
    for (auto t = score + 1; t != page.Texts.end(); ++t) {
        EXPECT_GT(t->Top, score->Top) << t->Text;
        after += t->Text;
    }
    // The pieces are joined without a separator, so wrapping must neither drop a blank at a line's
    // end nor add anything.
    std::string reasons;
    for (const std::string& reason : marked.Reasons) reasons += reason;
    EXPECT_EQ(after, reasons);
}

namespace {

// Gives a strip the same rectangle form as a text. This unnamed namespace is the same one as
// above, so both overloads of RectOf are found together.
TSheetRect RectOf(const TSheetStrip& s) { return {s.Left, s.Top, s.Right - s.Left, s.Bottom() - s.Top}; }

// Every drawing, box and text inside the area and none over another.
void ExpectNothingOverAnything(const TSheetPage& page)
{
    // For question and key pages only: a box here may have no text in it, whereas on the marked
    // sheet the typed answers stand inside their boxes.
    ExpectTextsInside(page);
    // Each rectangle is kept with a name for the failure message. Different kinds of drawing share
    // one list so that they are tested against each other too.
    std::vector<std::pair<TSheetRect, std::string>> solid;  // drawings and boxes
    for (const TSheetStrip& s : page.Strips) solid.push_back({RectOf(s), "box plots"});
    for (const TSheetHistograms& h : page.Histograms) solid.push_back({h.Area, "histograms"});
    for (const TSheetRect& b : page.Boxes) solid.push_back({b, "box"});
    for (std::size_t i = 0; i < solid.size(); ++i) {
        ExpectInside(solid[i].first, solid[i].second);
        for (const TSheetText& t : page.Texts)
            EXPECT_FALSE(Overlap(solid[i].first, RectOf(t))) << solid[i].second << " under " << t.Text;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(solid[i].first, solid[j].first)) << solid[i].second << " over " << solid[j].second;
    }
}

// Index of the first page with exactly this text, or -1 if no page has it. A text repeated on
// several pages gives the earliest.
int PageOf(const std::vector<TSheetPage>& pages, const std::string& text)
{
    for (std::size_t p = 0; p < pages.size(); ++p)
        if (HasText(pages[p], text)) return static_cast<int>(p);
    return -1;
}

}  // namespace

// Lays out the reading, matching and comparing questions, alone and together with computing
// problems, and checks their order, their drawings, their boxes and their key.
TEST(WorksheetLayout, QuestionsWithTheirDrawingsAndBoxesNothingOverAnything)
{
    const std::vector<TSheetQuestion> all(std::begin(kSheetQuestions), std::end(kSheetQuestions));
    struct Case {
        const char* what;
        std::vector<int> numbers;
        std::vector<TSheetQuestionPick> questions;
        TPracticeLevel level;
    };
    const Case cases[] = {
        {"six of each type, 中学", {}, SheetQuestionPicks(all, 1, 6), TPracticeLevel::JuniorHigh},
        {"six of each type from 9997, 高校", {}, SheetQuestionPicks(all, 9997, 6), TPracticeLevel::HighSchool},
        {"two problems and one of each type", {1, 139}, SheetQuestionPicks(all, 4821, 1), TPracticeLevel::HighSchool},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TWorksheet sheet = MakeWorksheet(c.numbers, c.questions, c.level, {});
        ASSERT_EQ(sheet.Questions.size(), c.questions.size());
        const std::vector<TSheetPage> pages = ProblemPages(sheet);
        // Holds for the computing problems as well, since their boxes are still blank on the
        // problem pages.
        for (const TSheetPage& page : pages) ExpectNothingOverAnything(page);
        // The instructions of the computing problems only with them.
        EXPECT_EQ(PageOf(pages, sheet.Instructions.empty() ? "" : sheet.Instructions[0]) == 0, !c.numbers.empty());
        // The problems first, then each question whole in its order: its title,
        // its drawings under it, a box to tick for each verdict of each
        // statement, a box for the count or a box for each histogram.
        int last = c.numbers.empty() ? 0 : PageOf(pages, ProblemHeading(sheet.Problems.back()));
        for (const TQuestionSheetProblem& q : sheet.Questions) {
            SCOPED_TRACE(q.Title);
            const int p = PageOf(pages, q.Title + "　" + q.Caption);
            // Pages may only stay the same or rise, which keeps the questions in order. As an
            // earlier page is 0 or more, this also stops on -1 before the page is indexed.
            ASSERT_GE(p, last);
            last = p;
            const TSheetPage& page = pages[static_cast<std::size_t>(p)];
            // Dereferenced at once, which the search by PageOf for the same text on this page
            // allows.
            const TSheetText& title = *std::find_if(page.Texts.begin(), page.Texts.end(), [&](const TSheetText& t) {
                return t.Text == q.Title + "　" + q.Caption;
            });
            // The strip is recognised by the address of the question's own data, so two questions
            // with equal plots are not confused.
            const auto strip = std::find_if(page.Strips.begin(), page.Strips.end(),
                                            [&](const TSheetStrip& s) { return s.Strip == &q.Strip; });
            ASSERT_NE(strip, page.Strips.end());
            EXPECT_GT(strip->Top, title.Top);
            EXPECT_GE(strip->AxisY - strip->Top, q.Strip.Boxes.size() * 8.0);  // a row of room for each box plot
            // A matching question has histograms beside its box plots and no statements, so it is
            // checked here and skips the rest.
            if (q.Type == TSheetQuestion::Match) {
                const auto h = std::find_if(page.Histograms.begin(), page.Histograms.end(),
                                            [&](const TSheetHistograms& x) { return x.Row == &q.Histograms; });
                ASSERT_NE(h, page.Histograms.end());
                EXPECT_GT(h->Area.Top, title.Top);
                EXPECT_LT(h->Area.Bottom(), strip->Top + kEps);  // the histograms over the box plots
                // Four histograms stand two by two; any other number goes three to a row.
                EXPECT_EQ(h->Columns, q.Histograms.Histograms.size() == 4 ? 2 : 3);
                continue;
            }
            ASSERT_GE(q.Statements.size(), 4u);
            for (std::size_t i = 0; i < q.Statements.size(); ++i) {
                const int at = PageOf(pages, StatementMark(static_cast<int>(i)));
                EXPECT_GE(at, 0);
            }
        }
        // Boxes: on the pages of questions alone, three to tick a statement, one
        // for the count, one for each histogram.
        if (c.numbers.empty()) {
            // Counted only without computing problems, whose answer boxes would mix into the sum.
            // A question with five statements adds 3 * 5 + 1 = 16 boxes, a matching one a box for
            // each histogram.
            std::size_t boxes = 0, expected = 0;
            for (const TSheetPage& page : pages) boxes += page.Boxes.size();
            for (const TQuestionSheetProblem& q : sheet.Questions)
                expected +=
                    q.Type == TSheetQuestion::Match ? q.Histograms.Histograms.size() : 3 * q.Statements.size() + 1;
            EXPECT_EQ(boxes, expected);
        }

        // The key: each question's answers with their reasons, nothing over anything.
        const std::vector<TSheetPage> key = KeySheetPages(sheet);
        for (const TSheetPage& page : key) ExpectNothingOverAnything(page);
        int keyPage = 0;
        for (const TQuestionSheetProblem& q : sheet.Questions) {
            const int p = PageOf(key, q.Title + "　" + q.Caption);
            // The key keeps the order of the questions, and a missing title stops the test here
            // before p is used as an index.
            ASSERT_GE(p, keyPage) << q.Title;
            keyPage = p;
            for (const TQuestionKeyLine& line : q.Key) {
                // Each answer must stand on the page of its question's title, so the key of a
                // question is not split. The reason is only required not to be empty, as it may be
                // wrapped on the page.
                EXPECT_TRUE(HasText(key[static_cast<std::size_t>(p)], line.Lead)) << line.Lead;
                EXPECT_FALSE(line.Reason.empty()) << line.Lead;
            }
        }
    }
    // A worksheet with neither problems nor questions is refused.
    EXPECT_THROW(MakeWorksheet({}, {}, TPracticeLevel::HighSchool, {}), TovariError);
    // Six of each type are accepted above and seven are refused. The error may come from picking
    // the questions or from making the sheet, as both calls stand inside the expectation.
    EXPECT_THROW(MakeWorksheet({}, SheetQuestionPicks(all, 1, 7), TPracticeLevel::HighSchool, {}), TovariError);
}
