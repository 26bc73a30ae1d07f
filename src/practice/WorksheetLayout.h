#pragma once
// Where everything of a worksheet stands on A4 portrait paper, in
// millimetres from the top left corner of the printable area (the print
// module leaves 15 mm margins): the heading and the name line with its
// lines to write on, the instructions, and for each problem its title, the
// data as written, the room for the working, the answer boxes and the
// number line to draw the box plot on; the key's pages with each problem's
// number line and box plot, its answers and working; and the student's own
// marked sheet on one page. The painters only draw what this places.
#include "practice/MarkedSheet.h"
#include "practice/Worksheet.h"
#include "runtime/Utf8.h"  // TextEms

#include <array>
#include <cstddef>
#include <string>
#include <vector>

inline constexpr double kSheetWidthMm = 180;   // A4 210 mm less two margins
inline constexpr double kSheetHeightMm = 267;  // A4 297 mm less two margins
// Boxes a student writes a number in, and the room left for the working of
// each problem: sizes a hand needs.
inline constexpr double kAnswerBoxMm = 9;
inline constexpr double kLeastWorkingMm = 60;
// The data on the problems' pages and the marked sheet, ten values to a
// line (30 heights in three).
inline constexpr std::size_t kSheetValuesPerLine = 10;

struct TSheetRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
};

// A line of text: its top, left end and size (the height of a full-width
// character); a line never runs wider than the text area's width.
struct TSheetText {
    std::string Text;
    double Left = 0, Top = 0, Size = 0;
    bool Bold = false;
};

struct TSheetStroke {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// A number line: its axis from Left to Right at AxisY, reaching From .. To;
// the box plot stands in PlotTop .. AxisY, the tick labels below the axis.
struct TSheetNumberLine {
    double Left = 0, Right = 0, AxisY = 0, PlotTop = 0;
    double From = 0, To = 0;
    const TKeyPlot* Plot = nullptr;  // the key's box plot on it; none on the problems' pages
};

// Box plots over one number line (a question's): their names from Left,
// their rows from Top, the axis at AxisY with its labels below, to Right.
struct TSheetStrip {
    double Left = 0, Top = 0, Right = 0, AxisY = 0;
    const TBoxPlotStrip* Strip = nullptr;
    int AxisOfHistograms = -1;  // the page's Histograms whose axis it shares (a matching question's); -1: its own
    double Bottom() const;      // under the axis's labels
};

// Histograms side by side, `Columns` to a row, in the rectangle.
struct TSheetHistograms {
    TSheetRect Area;
    int Columns = 1;
    const THistogramRow* Row = nullptr;
};

struct TSheetPage {
    std::vector<TSheetText> Texts;
    std::vector<TSheetStroke> Strokes;     // rules between problems, the name line's lines
    std::vector<TSheetRect> Boxes;         // answer boxes, and the boxes to tick beside a statement
    std::vector<TSheetRect> WorkingRooms;  // room left empty for the working, one per problem
    std::vector<TSheetNumberLine> NumberLines;
    std::vector<TSheetStrip> Strips;
    std::vector<TSheetHistograms> Histograms;
};

// The text cut into lines of at most `ems` full-width characters, breaking
// between characters, after a blank where there is one on the line.
std::vector<std::string> WrapToEms(const std::string& utf8, double ems);

// The pages of the problems: the heading and name line on each, the
// instructions on the first, as many problems on a page as fit whole, the
// computing problems first and then the questions.
std::vector<TSheetPage> ProblemPages(const TWorksheet& sheet);

// The key's pages, each problem whole on one page, as many as fit: the
// computing problems' answers and working, then each question's answers
// with their reasons.
std::vector<TSheetPage> KeySheetPages(const TWorksheet& sheet);

// The pages a print of `parts` holds: the problems' pages, then the key's.
std::vector<TSheetPage> WorksheetPrintPages(const TWorksheet& sheet, TWorksheetParts parts);

// The student's own marked sheet (practice/MarkedSheet) on one page, the
// data ten values to a line as on the problems' pages.
TSheetPage MarkedSheetPage(const TMarkedSheet& sheet);
