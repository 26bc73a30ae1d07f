/*
 * Turns a worksheet, its key or a student's marked sheet into pages of texts, strokes, boxes and
 * number lines placed in millimetres from the top left of the printed area. A running `top` moves
 * down the page: the height of the next problem or question is found first, a new page is begun if
 * it does not fit, and then it is placed. Problems and their keys have height functions that must
 * agree with their placing functions, while questions are measured by a trial placing. The pages
 * keep pointers to the worksheet's box plots, strips and histograms, so the worksheet must outlive
 * them unchanged.
 */
#include "practice/WorksheetLayout.h"

#include "practice/WorksheetPages.h"
#include "runtime/Utf8.h"

#include <algorithm>

namespace {

// Text sizes (the height of a full-width character) and their line heights.
constexpr double kHeadingSize = 6.0;
constexpr double kHeaderHeight = 11.0;
constexpr double kNameSize = 4.2;
constexpr double kInstructionSize = 3.3, kInstructionLine = 4.6;
constexpr double kTitleSize = 4.2, kTitleLine = 6.5;
constexpr double kDataSize = 3.8, kDataLine = 5.4;
constexpr double kLabelSize = 3.2, kLabelLine = 4.2;
constexpr double kKeySize = 3.0, kKeyLine = 3.8;
// The answer boxes in three columns beside the working room, down each
// column in the sheet's order.
constexpr int kBoxColumns = 3;
constexpr double kBoxColumnWidth = 38;
constexpr double kBoxGap = 1.5;
// One answer's step down a column: its label, the box under it and the gap to the next label, so
// 4.2 + 1.5 mm besides the box itself.
constexpr double kRowHeight = kLabelLine + kAnswerBoxMm + kBoxGap;
constexpr double kGap = 2;
// The number line's band: the box plot above the axis, the labels below.
constexpr double kPlotHeight = 10;
constexpr double kNumberLineBand = kPlotHeight + 8;
// The questions: a row of each box plot over their number line, the
// labels' band under the axis, the histograms' cells, the statements
// beside the boxes to tick, the boxes to write a letter or a count in.
constexpr double kStripRowMm = 9;
constexpr double kAxisLabelBand = 7;
constexpr double kHistogramCellHeight = 40;
constexpr double kStatementSize = 3.5, kStatementLine = 5.0;
constexpr double kTickBox = 3.6;
constexpr double kTickLabelSize = 3.2;
constexpr double kLetterBoxWidth = 14;
constexpr double kCountBoxWidth = 24;

// Writes one line without wrapping and gives back the same `top`, not the bottom: callers add the
// line height that suits the text, which is why title lines read LineOf(...) + kTitleLine.
double LineOf(TSheetPage& page, double left, double top, double size, const std::string& text, bool bold = false)
{
    page.Texts.push_back({text, left, top, size, bold});
    return top;
}

// Wrapped lines of `text` from `top`; gives the top after them.
double Paragraph(TSheetPage& page, double left, double top, double size, double line, const std::string& text)
{
    // The width left is divided by the text size because WrapToEms measures in full-width
    // characters. An empty text still takes one line.
    for (const std::string& part : WrapToEms(text, (kSheetWidthMm - left) / size)) {
        LineOf(page, left, top, size, part);
        top += line;
    }
    return top;
}

// The heading on the left, the name line with its lines on the right, or
// under the heading where both do not fit on one line; gives the bottom.
double Header(TSheetPage& page, const std::string& heading, const std::vector<TNameBlank>& blanks)
{
    LineOf(page, 0, 0, kHeadingSize, heading, true);
    double width = 0;
    // Adds up what the loop below will use, so both must count the same widths. A 12 mm line with
    // a one-character word takes 12 + 4.2 + 1 = 17.2 mm.
    for (const TNameBlank& b : blanks) width += b.LineMm + TextEms(b.Word) * kNameSize + 1;
    double x = kSheetWidthMm - width;
    // The blanks are set against the right edge, so x is where they begin. If the heading and 4 mm
    // of air reach past x, the name line goes down by 11 - 3 = 8 mm and the header becomes 19 mm
    // high instead of 11.
    const double below = TextEms(heading) * kHeadingSize + 4 > x ? kHeaderHeight - 3 : 0;
    // The difference of the two sizes puts the bottom of the smaller words level with the bottom
    // of the heading, at 6 mm, when both share a line.
    const double top = kHeadingSize - kNameSize + below;
    const double base = kHeadingSize + 1.2 + below;  // the lines to write on, just under the words
    for (const TNameBlank& b : blanks) {
        if (b.LineBefore) {
            page.Strokes.push_back({x, base, x + b.LineMm, base});
            x += b.LineMm;
        }
        LineOf(page, x + 0.5, top, kNameSize, b.Word);
        x += TextEms(b.Word) * kNameSize + 1;
        if (!b.LineBefore) {
            page.Strokes.push_back({x, base, x + b.LineMm, base});
            x += b.LineMm;
        }
    }
    return kHeaderHeight + below;
}

// Division rounded up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, filled 3, 3 and 1.
std::size_t BoxRows(const TWorksheet& sheet) { return (sheet.Items.size() + kBoxColumns - 1) / kBoxColumns; }

// The room for the working beside the boxes, as tall as their columns.
double BodyHeight(const TWorksheet& sheet)
{
    return std::max(kLeastWorkingMm, static_cast<double>(BoxRows(sheet)) * kRowHeight);
}

// Must add up the same steps as PlaceProblem takes, since ProblemPages moves on by this height and
// PlaceProblem gives no bottom back. A step changed in one alone would make problems overlap or
// leave gaps.
double ProblemHeight(const TWorksheetProblem& problem, const TWorksheet& sheet)
{
    const double lines = static_cast<double>(ValueLines(problem.Values, kSheetValuesPerLine).size());
    return kGap + kTitleLine + lines * kDataLine + kGap + BodyHeight(sheet) + kGap + kNumberLineBand + kGap;
}

void PlaceProblem(TSheetPage& page, double top, const TWorksheetProblem& problem, const TWorksheet& sheet)
{
    page.Strokes.push_back({0, top, kSheetWidthMm, top});
    double y = LineOf(page, 0, top + kGap, kTitleSize, ProblemHeading(problem), true) + kTitleLine;
    for (const std::string& line : ValueLines(problem.Values, kSheetValuesPerLine)) {
        LineOf(page, 4, y, kDataSize, line);
        y += kDataLine;
    }
    y += kGap;
    const double body = BodyHeight(sheet);
    const double boxesLeft = kSheetWidthMm - kBoxColumns * kBoxColumnWidth;
    // The working room takes the width left of the three box columns, less a gap, and the same
    // height as the boxes' area.
    page.WorkingRooms.push_back({0, y, boxesLeft - kGap, body});
    const std::size_t rows = BoxRows(sheet);
    // k / rows is the column and k % rows the row, so with 3 rows item 4 stands in column 1, row
    // 1. Without items rows is 0, but the loop then never runs and nothing is divided by it.
    for (std::size_t k = 0; k < sheet.Items.size(); ++k) {
        const double x = boxesLeft + static_cast<double>(k / rows) * kBoxColumnWidth;
        const double rowTop = y + static_cast<double>(k % rows) * kRowHeight;
        LineOf(page, x + 1, rowTop, kLabelSize, sheet.AnswerLabels[IndexOf(sheet.Items[k])]);
        page.Boxes.push_back({x + 1, rowTop + kLabelLine, kBoxColumnWidth - 2, kAnswerBoxMm});
    }
    y += body + kGap;
    // No plot is passed, so this number line carries just the axis and its reach, with 10 mm above
    // the axis for the student's drawing. PlaceKey passes the plot in the same place.
    page.NumberLines.push_back({8, kSheetWidthMm - 8, y + kPlotHeight, y, problem.Least, problem.Greatest, nullptr});
}

// The counterpart of PlaceKey: the same lines, wrapped at the same width and given the same
// heights, plus the number line's band once. Change the two together.
double KeyHeight(const TWorksheetAnswers& answers, const TWorksheet& sheet)
{
    double height = kGap + kNumberLineBand;
    for (const TKeyLine& line : KeyLinesOf(answers, sheet))
        height += static_cast<double>(WrapToEms(line.Text, kSheetWidthMm / kKeySize).size()) *
                  (line.Title ? kTitleLine : kKeyLine);
    return height;
}

void PlaceKey(TSheetPage& page, double top, const TWorksheetAnswers& answers, const TWorksheet& sheet)
{
    page.Strokes.push_back({0, top, kSheetWidthMm, top});
    double y = top + kGap;
    const std::vector<TKeyLine> lines = KeyLinesOf(answers, sheet);
    // The box plot on the number line under the data, before the answers.
    const std::size_t plotAfter = 1 + ValueLines(answers.Ascending).size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == plotAfter) {
            // The page keeps the address of the answers' plot, not a copy.
            page.NumberLines.push_back(
                {8, kSheetWidthMm - 8, y + kPlotHeight, y, answers.Least, answers.Greatest, &answers.Plot});
            y += kNumberLineBand;
        }
        for (const std::string& part : WrapToEms(lines[i].Text, kSheetWidthMm / kKeySize)) {
            LineOf(page, 0, y, lines[i].Title ? kTitleSize : kKeySize, part, lines[i].Title);
            y += lines[i].Title ? kTitleLine : kKeyLine;
        }
    }
}

// The boxes to tick beside statement text, from the right edge: a box and
// its word for each verdict; gives their left end.
double TickBoxes(TSheetPage& page, double top)
{
    // The total includes 3 mm after the last word; adding 3 to x takes it off again, so that word
    // ends at the right edge.
    double width = 0;
    const std::vector<std::string> labels = VerdictBoxLabels();
    for (const std::string& label : labels) width += kTickBox + 1 + TextEms(label) * kTickLabelSize + 3;
    double x = kSheetWidthMm - width + 3;
    const double left = x;
    for (const std::string& label : labels) {
        // Box and word are each centred in the statement's line height and raised by 0.4 mm: the
        // box starts (5.0 - 3.6) / 2 - 0.4 = 0.3 mm below `top`.
        page.Boxes.push_back({x, top + (kStatementLine - kTickBox) / 2 - 0.4, kTickBox, kTickBox});
        x += kTickBox + 1;
        LineOf(page, x, top + (kStatementLine - kTickLabelSize) / 2 - 0.4, kTickLabelSize, label);
        x += TextEms(label) * kTickLabelSize + 3;
    }
    return left;
}

// The box plots over their number line from `top`; gives the bottom.
double PlaceStrip(TSheetPage& page, double top, const TBoxPlotStrip& strip, int axisOfHistograms = -1)
{
    // Each box plot has a row of 9 mm, with 1.5 mm before the axis. Four box plots put the axis
    // 37.5 mm below `top` and the bottom, after the labels' band, at 44.5 mm.
    const double axis = top + static_cast<double>(strip.Boxes.size()) * kStripRowMm + 1.5;
    page.Strips.push_back({8, top, kSheetWidthMm - 8, axis, &strip, axisOfHistograms});
    return page.Strips.back().Bottom();
}

// A question on the problems' pages from `top`; gives the bottom.
double PlaceQuestion(TSheetPage& page, double top, const TQuestionSheetProblem& q)
{
    // Matching questions return from their own branch with the histograms, the strip and a box for
    // each letter; the other types go on to statements and a count. Each step down is independent
    // of `top` and of what the page already holds, which HeightOf relies on.
    page.Strokes.push_back({0, top, kSheetWidthMm, top});
    double y = LineOf(page, 0, top + kGap, kTitleSize, q.Title + "　" + q.Caption, true) + kTitleLine;
    if (q.Type == TSheetQuestion::Match) {
        const std::size_t count = q.Histograms.Histograms.size();
        // Four histograms stand two by two and take 80 mm; another number of them shares a single
        // row of 40 mm.
        const int columns = count == 4 ? 2 : static_cast<int>(count);
        const double rows = count == 4 ? 2 : 1;
        page.Histograms.push_back({{0, y, kSheetWidthMm, rows * kHistogramCellHeight}, columns, &q.Histograms});
        y += rows * kHistogramCellHeight + kGap;
        // The strip names its histograms by their index on this page, so they must be pushed
        // first; size() - 1 is then the block just added.
        y = PlaceStrip(page, y, q.Strip, static_cast<int>(page.Histograms.size()) - 1) + kGap;
        y = Paragraph(page, 0, y, kInstructionSize, kInstructionLine, q.Instruction) + kGap;
        double x = 4;
        // The names and boxes run along one row that is not wrapped; x moves by the name's width,
        // the box and the spaces between.
        for (const THistogramCounts& h : q.Histograms.Histograms) {
            LineOf(page, x, y + (kAnswerBoxMm - kTitleSize) / 2, kTitleSize, h.Name, true);
            x += TextEms(h.Name) * kTitleSize + 2;
            page.Boxes.push_back({x, y, kLetterBoxWidth, kAnswerBoxMm});
            x += kLetterBoxWidth + 10;
        }
        return y + kAnswerBoxMm + kGap;
    }
    y = PlaceStrip(page, y + 1, q.Strip) + kGap;
    y = Paragraph(page, 0, y, kInstructionSize, kInstructionLine, q.Instruction) + kGap;
    for (std::size_t i = 0; i < q.Statements.size(); ++i) {
        const double textLeft = 8;
        // The tick boxes go in first because their left end decides how wide the statement may be.
        // They stay beside the statement's first line when it wraps.
        const double boxesLeft = TickBoxes(page, y);
        LineOf(page, 0, y + (kStatementLine - kStatementSize) / 2, kStatementSize, StatementMark(static_cast<int>(i)));
        for (const std::string& part : WrapToEms(q.Statements[i], (boxesLeft - 3 - textLeft) / kStatementSize)) {
            LineOf(page, textLeft, y + (kStatementLine - kStatementSize) / 2, kStatementSize, part);
            y += kStatementLine;
        }
        y += 1;
    }
    y += kGap;
    // Keeps 36 mm at the right for the box and its unit. The unit starts 27 mm after countWidth,
    // which leaves it 9 mm, or two full-width characters at 3.5 mm.
    const double countWidth = kSheetWidthMm - kCountBoxWidth - 12;
    const std::vector<std::string> count = WrapToEms(q.CountQuestion, countWidth / kStatementSize);
    // The box is centred on the whole wrapped question, so beside a single line a box taller than
    // 5 mm starts above y and ends below the text.
    const double boxTop = y + (static_cast<double>(count.size()) * kStatementLine - kAnswerBoxMm) / 2;
    for (const std::string& part : count) {
        LineOf(page, 0, y + (kStatementLine - kStatementSize) / 2, kStatementSize, part);
        y += kStatementLine;
    }
    page.Boxes.push_back({countWidth + 2, boxTop, kCountBoxWidth, kAnswerBoxMm});
    LineOf(page, countWidth + 3 + kCountBoxWidth, boxTop + (kAnswerBoxMm - kStatementSize) / 2, kStatementSize,
           q.CountUnit);
    // The lower of the text's end and the box's end, as either may reach further down.
    return std::max(y, boxTop + kAnswerBoxMm) + kGap;
}

// A question's key from `top`: its title, the matching's answer in one
// line, each answer with its reason; gives the bottom.
double PlaceQuestionKey(TSheetPage& page, double top, const TQuestionSheetProblem& q)
{
    page.Strokes.push_back({0, top, kSheetWidthMm, top});
    double y = LineOf(page, 0, top + kGap, kTitleSize, q.Title + "　" + q.Caption, true) + kTitleLine;
    if (!q.KeyHeading.empty()) y = LineOf(page, 0, y, kTitleSize, q.KeyHeading, true) + kTitleLine;
    // The reasons in one column after the widest answer.
    double reasonLeft = 0;
    // A first pass over the answers, since the column must be known before the first reason is
    // placed. A widest lead of two full-width characters puts it at 2 × 3.0 + 3 = 9 mm.
    for (const TQuestionKeyLine& line : q.Key) reasonLeft = std::max(reasonLeft, TextEms(line.Lead) * kKeySize + 3);
    for (const TQuestionKeyLine& line : q.Key) {
        LineOf(page, 0, y, kKeySize, line.Lead, true);
        for (const std::string& part : WrapToEms(line.Reason, (kSheetWidthMm - reasonLeft) / kKeySize)) {
            LineOf(page, reasonLeft, y, kKeySize, part);
            y += kKeyLine;
        }
        if (line.Reason.empty()) y += kKeyLine;
        y += 0.8;
    }
    return y + kGap;
}

// The height a placing takes, from a page it is placed on and thrown away.
template <typename T, typename Place>
double HeightOf(const T& item, Place place)
{
    TSheetPage scratch;
    // Placed from 0, so the bottom that comes back is the height itself. Measuring with the real
    // placing function keeps the two from drifting apart.
    return place(scratch, 0, item);
}

}  // namespace

// The one place where the labels' band is added to the axis; PlaceStrip hands this on as the top
// of what follows.
double TSheetStrip::Bottom() const { return AxisY + kAxisLabelBand; }

// Fills lines greedily, counting a one-byte character as half an em and a longer one as a whole
// em. No character is dropped, so the lines joined give the text back, and there is always at
// least one line, empty for an empty text.
std::vector<std::string> WrapToEms(const std::string& utf8, double ems)
{
    std::vector<std::string> lines{std::string()};
    double width = 0;
    std::size_t lastBlank = std::string::npos;  // in the line being filled, after the blank
    for (std::size_t at = 0; at < utf8.size();) {
        const TUtf8Char c = ReadUtf8(utf8, at);
        // A byte that cannot be read as a character has length 0 and is taken as one byte, so that
        // `at` always moves on.
        const std::size_t length = c.Length == 0 ? 1 : c.Length;
        const double w = length == 1 ? 0.5 : 1.0;
        // A character goes into an empty line even when it is wider than `ems`; otherwise a very
        // narrow width would add empty lines without end.
        if (width + w > ems && !lines.back().empty()) {
            std::string rest;
            // Breaks after the last blank and carries the tail over. With 4 ems, "ab cd efg" is
            // full before the g: the line keeps "ab cd " and the next starts with "ef". Without a
            // blank, or with one at the very end, nothing is carried and the character starts the
            // new line.
            if (lastBlank != std::string::npos && lastBlank < lines.back().size()) {
                rest = lines.back().substr(lastBlank);
                lines.back().erase(lastBlank);
            }
            lines.push_back(rest);
            width = TextEms(rest);
            // The position belonged to the line just closed, and the tail carried over has no
            // blank in it.
            lastBlank = std::string::npos;
        }
        lines.back() += utf8.substr(at, length);
        width += w;
        // A byte offset just past the blank or mark, so that it stays at the end of the upper
        // line. The Japanese comma and full stop count as places to break too.
        if (c.Code == U' ' || c.Code == U'　' || c.Code == U'，' || c.Code == U'。') lastBlank = lines.back().size();
        at += length;
    }
    return lines;
}

std::vector<TSheetPage> ProblemPages(const TWorksheet& sheet)
{
    std::vector<TSheetPage> pages;
    double top = 0;
    for (const TWorksheetProblem& problem : sheet.Problems) {
        const double height = ProblemHeight(problem, sheet);
        // A problem is not split between pages; one that does not fit in what is left starts a new
        // page.
        if (pages.empty() || top + height > kSheetHeightMm) {
            pages.emplace_back();
            top = Header(pages.back(), sheet.Heading, sheet.NameBlanks);
            // The instructions stand on the first page alone; later pages have the header and a
            // gap.
            if (pages.size() == 1)
                for (const std::string& line : sheet.Instructions)
                    top = Paragraph(pages.back(), 0, top, kInstructionSize, kInstructionLine, line);
            top += kGap;
        }
        PlaceProblem(pages.back(), top, problem, sheet);
        top += height;
    }
    // Carries on from the same `top`, so the first question may share the last problem's page.
    // PlaceQuestion gives the new top itself, where the problems add their height.
    for (const TQuestionSheetProblem& q : sheet.Questions) {
        const double height = HeightOf(q, PlaceQuestion);
        if (pages.empty() || top + height > kSheetHeightMm) {
            pages.emplace_back();
            top = Header(pages.back(), sheet.Heading, sheet.NameBlanks) + kGap;
        }
        top = PlaceQuestion(pages.back(), top, q);
    }
    return pages;
}

// Pages the key as ProblemPages does the problems, with its own heading and no name line, and
// starts from a page of its own.
std::vector<TSheetPage> KeySheetPages(const TWorksheet& sheet)
{
    std::vector<TSheetPage> pages;
    double top = 0;
    for (const TWorksheetAnswers& answers : sheet.Key) {
        const double height = KeyHeight(answers, sheet);
        if (pages.empty() || top + height > kSheetHeightMm) {
            pages.emplace_back();
            LineOf(pages.back(), 0, 0, kHeadingSize, sheet.KeyHeading, true);
            top = kHeaderHeight;
        }
        PlaceKey(pages.back(), top, answers, sheet);
        top += height;
    }
    // The questions' keys follow the last problem's key on the same page if they fit.
    for (const TQuestionSheetProblem& q : sheet.Questions) {
        const double height = HeightOf(q, PlaceQuestionKey);
        if (pages.empty() || top + height > kSheetHeightMm) {
            pages.emplace_back();
            LineOf(pages.back(), 0, 0, kHeadingSize, sheet.KeyHeading, true);
            top = kHeaderHeight;
        }
        top = PlaceQuestionKey(pages.back(), top, q);
    }
    return pages;
}

std::vector<TSheetPage> WorksheetPrintPages(const TWorksheet& sheet, TWorksheetParts parts)
{
    std::vector<TSheetPage> pages;
    if (parts != TWorksheetParts::Key) pages = ProblemPages(sheet);
    if (parts != TWorksheetParts::Problems) {
        std::vector<TSheetPage> key = KeySheetPages(sheet);
        // The pages can be copied into one list: a strip's histogram index counts within its own
        // page, and the pointers lead to the worksheet, not to the page they came from.
        pages.insert(pages.end(), key.begin(), key.end());
    }
    return pages;
}

// Puts the whole marked sheet on one page from top to bottom, with no page break, so its length
// depends on the items, the data and the reasons.
TSheetPage MarkedSheetPage(const TMarkedSheet& sheet)
{
    TSheetPage page;
    double y = Header(page, sheet.Heading, NameBlanks()) + kGap;
    LineOf(page, 0, y, kTitleSize, sheet.Title, true);
    y += kTitleLine;
    y = Paragraph(page, 0, y, kInstructionSize, kInstructionLine, sheet.Setting) + kGap;
    for (const std::string& line : ValueLines(sheet.Values, kSheetValuesPerLine)) {
        LineOf(page, 4, y, kDataSize, line);
        y += kDataLine;
    }
    y += kGap;
    page.Strokes.push_back({0, y, kSheetWidthMm, y});
    y += kGap;
    // One answer a row: its name, the box with what was typed, the mark.
    constexpr double labelWidth = 40, boxWidth = 110;
    // Items gives the order of the rows, while Labels, Typed and Marks are looked up by IndexOf,
    // so a level that asks for fewer items leaves no empty rows.
    for (const TAnswerItem item : sheet.Items) {
        const std::size_t i = IndexOf(item);
        LineOf(page, 0, y + (kAnswerBoxMm - kDataSize) / 2, kDataSize, sheet.Labels[i]);
        page.Boxes.push_back({labelWidth, y, boxWidth, kAnswerBoxMm});
        for (const std::string& part : WrapToEms(sheet.Typed[i], (boxWidth - 4) / kDataSize))
            LineOf(page, labelWidth + 2, y + (kAnswerBoxMm - kDataSize) / 2, kDataSize, part);
        // The mark is 4.2 × 1.4 = 5.88 mm high and centred on the box, 6 mm to the right of its
        // edge at 150 mm.
        LineOf(page, labelWidth + boxWidth + 6, y + (kAnswerBoxMm - kTitleSize * 1.4) / 2, kTitleSize * 1.4,
               sheet.Marks[i], true);
        y += kAnswerBoxMm + kBoxGap;
    }
    y += kGap;
    LineOf(page, 0, y, kTitleSize, sheet.Score, true);
    y += kTitleLine;
    for (const std::string& reason : sheet.Reasons) y = Paragraph(page, 0, y, kDataSize, kDataLine, reason);
    return page;
}
