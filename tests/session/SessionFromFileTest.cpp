// The whole way through the core without a window: a file's bytes decoded
// as opening does, the session reading a column, the table, the summary,
// the report line, the working and the figure as SVG, as the window shows
// and saves them.
#include "session/Session.h"

#include "data/WorkingText.h"
#include "figure/Figure.h"
#include "figure/FigureSquare.h"
#include "figure/SvgFigure.h"
#include "figure/VectorCanvas.h"
#include "io/MemoText.h"
#include "io/TextCodec.h"
#include "runtime/Cp932.h"
#include "session/BuiltInData.h"
#include "session/ReportText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The figure area of the window as laid out (unscaled).
constexpr TSize kFigureArea{595, 615};

// A session over the text that opening `bytes` puts in the memo.
struct TOpened {
    explicit TOpened(const std::string& bytes)
        : text(MemoTextOf(DecodeText(bytes).Text).Text), session([this] { return text; })
    {
    }
    std::string text;
    TSession session;
};

// The figure of the session's table as the figure save writes it in SVG.
std::string FigureSvg(const TSession& session)
{
    TVectorCanvas canvas(kFigureArea);
    if (!DrawFigureOn(canvas, session.Table())) return {};
    canvas.ResetTransform();
    return SvgOfFigure(canvas.Drawing(), FigureSquarePixels(canvas));
}

// How often `part` stands in `text`.
std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::vector<double> Values(const TTableState& t)
{
    std::vector<double> values;
    for (int r = 1; r <= t.RowCount; ++r) values.push_back(t.Rows[r].Value);
    return values;
}

}  // namespace

TEST(SessionFromFile, TheBuiltInDataGiveTheStartUpFigureToTheByte)
{
    TOpened opened(Utf8ToCp932(BuiltInSampleText()));  // the built-in data saved as a CP932 file
    opened.session.StartUp();
    const TTableState& t = opened.session.Table();
    EXPECT_EQ(t.Total, 47);
    // The window's figure save of the start-up figure, kept beside the plot tests.
    EXPECT_EQ(FigureSvg(opened.session), FileText(TOVARI_SOURCE_DIR "/tests/plot/data/startup-figure.svg"));
    const std::string working = Joined(WorkingLines(t, opened.session.Report()));
    EXPECT_NE(working.find("方式６"), std::string::npos) << working;
}

TEST(SessionFromFile, ACsvClassListReadsItsNamedColumn)
{
    // A spreadsheet's CSV in UTF-8 with a byte order mark, a name CP932 lacks
    // among the cells, an absent mark and a quoted number.
    const std::string csv =
        "\xEF\xBB\xBF番号,氏名,国語,数学\r\n1,山田,72,80\r\n2,佐藤,欠席,65\r\n3,\"髙橋, 一\",88,91\r\n"
        "4,鈴木,54,\r\n5,伊藤,\"91\",77\r\n6,渡辺,63,70\r\n";
    TOpened opened(csv);
    TSession& session = opened.session;
    session.StartUp();  // the start's settings: method 6, whiskers to the fences
    const TColumnOffer offer = session.OfferColumns();
    ASSERT_EQ(offer.Count, 4);
    EXPECT_EQ(offer.Names[2], "国語");

    session.ChooseColumn(3);
    const TTableState& t = session.Table();
    EXPECT_EQ(Values(t), (std::vector<double>{54, 63, 72, 88, 91}));
    EXPECT_EQ(MissingReportText(session.Report(), session.ColumnHeading(), t.SampleColumn),
              "国語: 欠測 1 個を除きました（3 行目）");
    // Method 6 on 54 63 72 88 91: the medians of 54 63 and of 88 91.
    EXPECT_EQ(t.Summary[SummarySlot::Q1].Value, 58.5);
    EXPECT_EQ(t.Summary[SummarySlot::Median].Value, 72);
    EXPECT_EQ(t.Summary[SummarySlot::Q3].Value, 89.5);
    // The seven points (54, 54, 58.5, 72, 89.5, 91, 91: no value beyond the
    // fences 12 and 136) are labelled beside the box and on the histogram's
    // base line, so each quartile's label stands twice.
    const std::string svg = FigureSvg(session);
    EXPECT_EQ(Occurrences(svg, ">58.50<"), 2u);
    EXPECT_EQ(Occurrences(svg, ">89.50<"), 2u);
    EXPECT_NE(Joined(WorkingLines(t, session.Report())).find("国語"), std::string::npos);
}

TEST(SessionFromFile, ADistributionTableFromAUtf16File)
{
    // "10 3", "20 5", ... in UTF-16 LE with a byte order mark, CR LF.
    std::string bytes = "\xFF\xFE";
    for (const char c : std::string("10 3\r\n20 5\r\n30 1\r\n40 2\r\n50 1\r\n")) {
        bytes += c;
        bytes += '\0';
    }
    TOpened opened(bytes);
    opened.session.StartUp();
    opened.session.ChooseTable();
    const TTableState& t = opened.session.Table();
    EXPECT_EQ(Values(t), (std::vector<double>{10, 20, 30, 40, 50}));
    EXPECT_EQ(t.Total, 12);
    // Method 6, n = 12: Q1 the mean of ranks 3 and 4 (10 and 20), the median
    // of ranks 6 and 7 (20 and 20), Q3 of ranks 9 and 10 (30 and 40).
    EXPECT_EQ(t.Summary[SummarySlot::Q1].Value, 15);
    EXPECT_EQ(t.Summary[SummarySlot::Median].Value, 20);
    EXPECT_EQ(t.Summary[SummarySlot::Q3].Value, 35);
    // The seven points are labelled beside the box and on the histogram's
    // base line; Q1, the median and Q3 are none of the others (10, 10, 50,
    // 50), so each of their labels stands twice.
    const std::string svg = FigureSvg(opened.session);
    for (const char* label : {">15.00<", ">20.00<", ">35.00<"}) EXPECT_EQ(Occurrences(svg, label), 2u) << label;
}

// A file's text replaces the memo's without any typing: Opened alone makes
// the next reading take it, not the data read before.
TEST(SessionFromFile, AnOpenedFileIsReadWithoutTypingInBetween)
{
    TOpened opened(BuiltInSampleText());
    opened.session.StartUp();
    ASSERT_EQ(opened.session.Table().Total, 47);

    opened.text = MemoTextOf(DecodeText("5\n1\n4\n2\n3\n").Text).Text;
    opened.session.Opened();
    opened.session.ChooseColumn(1);
    const TTableState& t = opened.session.Table();
    EXPECT_EQ(t.Total, 5);
    EXPECT_EQ(t.RowCount, 5);
    EXPECT_EQ(t.Rows[1].Value, 1);
    EXPECT_EQ(t.Rows[5].Value, 5);
    EXPECT_EQ(t.Summary[SummarySlot::Median].Value, 3);
}
