// What the desktop build's core answers for the page's fence rule, heading
// line, missing-value line and practice, as the page's tests compare it with
// what the page shows.
//   tovari_more_answers session FILE [COMMAND ...]
//     FILE's bytes as opened, then the start-up step and the commands in
//     order: column K | table | method M | fence on|off | heading on|off |
//     compare. Prints the table's rows, the working and its tinted rows,
//     the figure's SVG and description, the line under the table, the
//     heading line, the columns offered, the messages and errors.
//   tovari_more_answers practice METHOD FENCE PROBLEM [TYPED x 13]
//     PROBLEM: a number | first | next AFTER SIZE KIND | memo FILE COLUMN.
//     Prints the problem as the practice window shows it, the right
//     answers, and the marking of the typed answers when given.
//   tovari_more_answers sheet METHOD FENCE NUMBER COUNT SORTED
//     Prints the worksheet of the problem NUMBER and the next ones of its
//     size and kind: the problem page's texts and the key's pages.
//   tovari_more_answers reading METHOD FENCE TYPE NUMBER [CHOICE ... COUNT]
//     TYPE: read | compare. Prints the question as the practice shows it
//     (caption, statements, the right verdicts as indexes, the count
//     question, the description), and, with a choice per statement (an
//     index into the verdicts, -1 for none) and the typed count, the marks,
//     the notes under the questions and the score.
//   tovari_more_answers matching METHOD FENCE NUMBER [CHOICE ...]
//     Prints the matching question (caption, histograms, box plots, the
//     key as places among the box plots, the description), and, with a
//     choice per histogram (-1 for none), the marks, notes and score.
// FENCE and SORTED are 0 or 1; FENCE 0 or 1 is the 高校 level with that
// fence rule, "j" the 中学 level. Prints one JSON object on standard output.
#include "data/WorkingText.h"
#include "figure/Figure.h"
#include "figure/FigureSquare.h"
#include "figure/SvgFigure.h"
#include "figure/VectorCanvas.h"
#include "io/MemoText.h"
#include "io/TextCodec.h"
#include "practice/MemoProblem.h"
#include "practice/PracticeRound.h"
#include "practice/PracticeTexts.h"
#include "practice/ProblemGenerator.h"
#include "practice/ReadingRound.h"
#include "present/MatchingShown.h"
#include "present/ReadingShown.h"
#include "practice/MatchingRound.h"
#include "practice/Worksheet.h"
#include "practice/WorksheetLayout.h"
#include "practice/WorksheetPages.h"
#include "runtime/TovariError.h"
#include "session/ReportText.h"
#include "session/Session.h"
#include "AnswerViews.h"
#include "SessionCommands.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A JSON value written as it is built: strings, numbers, lists, objects.
struct TJson {
    std::string Text;

    static TJson Of(const std::string& s)
    {
        std::string out = "\"";
        for (const char ch : s) {
            const auto c = static_cast<unsigned char>(ch);
            if (c == '"' || c == '\\') out += '\\';
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += ch;
            }
        }
        return {out + "\""};
    }
    static TJson Of(int n) { return {std::to_string(n)}; }
    static TJson Of(bool b) { return {b ? "true" : "false"}; }
    template <typename T>
    static TJson Of(const std::vector<T>& items)
    {
        std::string out = "[";
        for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + Of(items[i]).Text;
        return {out + "]"};
    }
    static TJson Of(const TJson& json) { return json; }
};

class TObject {
public:
    template <typename T>
    TObject& Add(const std::string& name, const T& value)
    {
        text_ += (text_.empty() ? "{" : ",\n") + TJson::Of(name).Text + ":" + TJson::Of(value).Text;
        return *this;
    }
    TJson Json() const { return {(text_.empty() ? "{" : text_) + "}"}; }

private:
    std::string text_;
};

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return MemoTextOf(DecodeText(bytes.str()).Text).Text;
}

// The rows of the practice's table as its grid shows them.
std::vector<std::string> Rows(const TTableState& t)
{
    std::vector<std::string> rows;
    for (int r = 1; r <= t.RowCount; ++r) {
        const std::vector<std::string> cells = GridRowTexts(t, r, TGridRows::Sorted);
        rows.push_back(cells[0] + cells[1] + cells[2]);
    }
    return rows;
}

// The figure drawn on a vector canvas of `size` at `unit` pixels per world
// unit, as its save writes it; empty when there is none.
template <typename Draw>
std::string SvgOf(TSize size, TPoint origin, int unit, TRect (*square)(const TVectorCanvas&), Draw draw)
{
    TVectorCanvas canvas(size);
    canvas.SetOrigin(origin.x(), origin.y());
    canvas.SetUnit(unit);
    canvas.Clear();
    if (!draw(canvas)) return {};
    canvas.ResetTransform();
    return SvgOfFigure(canvas.Drawing(), square(canvas));
}

struct TRun {
    std::vector<std::string> Messages, Errors;
    template <typename Command>
    void operator()(Command&& command)
    {
        try {
            command();
        } catch (const TovariError& e) {
            Errors.push_back(e.what());
        }
    }
};

int SessionAnswers(const std::vector<std::string>& args)
{
    const std::string text = FileText(args.at(0));
    TSession session([&] { return text; });
    TAnswerViews views(session);
    TRun run;
    session.SetMessageSink([&](const std::string& m) { run.Messages.push_back(m); });
    run([&] { session.StartUp(); });
    run([&] { session.Opened(); });
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (!RunSessionCommand(session, args, i, run)) {
            std::cerr << "unknown command " << args[i] << "\n";
            return 2;
        }
    }
    const TTableState& t = session.Table();
    const std::string svg = views.Svg();
    const std::vector<std::string> rows = views.Rows();
    TColumnOffer offer;
    run([&] { offer = session.OfferColumns(); });
    const TWorkingRows tinted = WorkingRowsOf(t);
    const std::string missing = session.RowLimitReached()
                                    ? RowLimitText()
                                    : MissingReportText(session.Report(), session.ColumnHeading(), t.SampleColumn);
    TObject out;
    out.Add("rows", rows)
        .Add("working", WorkingLines(t, session.Report()))
        .Add("quartileRows", tinted.Quartiles)
        .Add("whiskerRows", tinted.WhiskerEnds)
        .Add("svg", svg)
        .Add("description", t.Total > 0 ? views.Area.Description() : std::string())
        .Add("missing", missing)
        .Add("headingLine", session.HeadingLine())
        .Add("offeredCount", static_cast<int>(offer.Count))
        .Add("offeredNames", offer.Names)
        .Add("messages", run.Messages)
        .Add("errors", run.Errors);
    std::cout << out.Json().Text << "\n";
    return 0;
}

// METHOD FENCE: FENCE 0 or 1 at 高校, j at 中学.
TPracticeSetting SettingOfArgs(const std::vector<std::string>& args)
{
    return {static_cast<std::uint8_t>(std::stoi(args.at(0))), args.at(1) == "1",
            args.at(1) == "j" ? TPracticeLevel::JuniorHigh : TPracticeLevel::HighSchool};
}

int PracticeAnswers(const std::vector<std::string>& args)
{
    const TPracticeSetting setting = SettingOfArgs(args);
    std::size_t i = 2;
    const std::string what = args.at(i++);
    TPracticeProblem problem;
    int number = 0;
    TObject out;
    if (what == "first") {
        number = NextProblemNumber(0, {kDefaultProblemSize, TDataKind::TestMarks});
    } else if (what == "next") {
        const int after = std::stoi(args.at(i++));
        const int size = std::stoi(args.at(i++));
        const int kind = std::stoi(args.at(i++));
        number = NextProblemNumber(after, {size, kDataKinds.at(static_cast<std::size_t>(kind))});
    } else if (what == "memo") {
        const std::string text = FileText(args.at(i++));
        const int column = std::stoi(args.at(i++));
        TSession session([&] { return text; });
        session.StartUp();
        session.Opened();
        session.ChooseColumn(static_cast<std::uint8_t>(column));
        const TMemoProblem memo = ProblemFromTable(session.Table());
        out.Add("reason", memo.Reason);
        if (!memo.Usable()) {
            std::cout << out.Json().Text << "\n";
            return 0;
        }
        problem = memo.Problem;
    } else {
        number = std::stoi(what);
    }
    if (number != 0) {
        problem = ProblemOf(number);
        const TProblemShape shape = ProblemShapeOf(number);
        out.Add("number", number).Add("size", shape.Size).Add("kind", static_cast<int>(shape.Kind));
    }
    TPracticeRound round;
    round.Set(problem, setting);
    const std::array<std::string, kAnswerCount> right = RightAnswerTexts(round.Solution());
    out.Add("title", ProblemTitle(problem))
        .Add("caption", ProblemCaption(problem))
        .Add("dataLines", ValueLines(ValueTexts(problem, false), kValuesOnScreen))
        .Add("setting", SettingLine(setting))
        .Add("rows", Rows(round.Solution().Table))
        .Add("answers", std::vector<std::string>(right.begin(), right.end()))
        .Add("asked", [&] {
            std::vector<bool> asked(kAnswerCount, false);
            for (const TAnswerItem item : AnswerItemsOf(setting.Level)) asked[IndexOf(item)] = true;
            return asked;
        }());
    if (i + kAnswerCount <= args.size()) {
        TTypedAnswers typed;
        for (std::size_t k = 0; k < kAnswerCount; ++k) typed[k] = args[i + k];
        round.Mark(typed);
        std::vector<std::string> marks;
        std::vector<std::string> reasons;
        for (const TAnswerMark& mark : round.Marking()->Marks) {
            marks.push_back(MarkText(mark.Mark));
            reasons.push_back(mark.Reason);
        }
        out.Add("marks", marks)
            .Add("reasons", reasons)
            .Add("score", ScoreText(*round.Marking()))
            .Add("working", round.WrongWorking())
            .Add("tintRows", round.WrongRows());
    }
    // What the round lets the panel show after the answers given (none: nothing marked).
    out.Add("tableShown", round.SortedTableShown()).Add("figureShown", round.FigureShown());
    out.Add("svg", SvgOf(
                       {kPracticeFigureSide, kPracticeFigureSide}, {kPracticeFigureOriginX, kPracticeFigureSide / 2},
                       kPracticeFigureUnit,
                       [](const TVectorCanvas& c) {
                           return FigureSquarePixels(c, kPracticeFigureShift, -kPracticeFigureShift);
                       },
                       [&](TVectorCanvas& canvas) { return DrawFigureOn(canvas, round.Solution().Table); }));
    std::cout << out.Json().Text << "\n";
    return 0;
}

int SheetAnswers(const std::vector<std::string>& args)
{
    TWorksheetSetting setting;
    setting.Practice = SettingOfArgs(args);
    const int first = std::stoi(args.at(2));
    const int count = std::stoi(args.at(3));
    setting.Sorted = args.at(4) == "1";
    const TProblemShape shape = ProblemShapeOf(first);
    std::vector<int> numbers{first};
    for (const int n : NextProblemNumbers(first, count - 1, {shape.Size, shape.Kind})) numbers.push_back(n);
    const TWorksheet sheet = MakeWorksheet(numbers, setting);
    std::vector<TJson> problems;
    for (const TWorksheetProblem& p : sheet.Problems)
        problems.push_back(TObject()
                               .Add("title", p.Title)
                               .Add("caption", p.Caption)
                               .Add("heading", ProblemHeading(p))
                               .Add("lines", ValueLines(p.Values, kSheetValuesPerLine))
                               .Json());
    std::vector<std::string> answers;
    // The answers the level asks for, as the key prints them.
    for (const TWorksheetAnswers& key : sheet.Key)
        for (const TAnswerItem item : sheet.Items) answers.push_back(key.Answers[IndexOf(item)]);
    TObject out;
    out.Add("numbers", numbers)
        .Add("heading", sheet.Heading)
        .Add("instructions", sheet.Instructions)
        .Add("problems", problems)
        .Add("keyAnswers", answers)
        .Add("problemPageCount", static_cast<int>(ProblemPages(sheet).size()))
        .Add("keyPageCount", static_cast<int>(KeySheetPages(sheet).size()));
    std::cout << out.Json().Text << "\n";
    return 0;
}

int ReadingAnswers(const std::vector<std::string>& args)
{
    const TPracticeSetting setting = SettingOfArgs(args);
    const TReadingType type = args.at(2) == "compare" ? TReadingType::Compare : TReadingType::Read;
    TReadingRound round;
    round.Set(type, std::stoi(args.at(3)), setting.Level, setting);
    const std::vector<std::string> statements = round.Statements();
    std::vector<int> answers;
    for (std::size_t i = 0; i < statements.size(); ++i)
        for (std::size_t v = 0; v < std::size(kVerdicts); ++v)
            if (kVerdicts[v] == round.Answer(static_cast<int>(i))) answers.push_back(static_cast<int>(v));
    TObject out;
    out.Add("caption", round.Caption())
        .Add("statements", statements)
        .Add("answers", answers)
        .Add("countQuestion", round.CountQuestion())
        .Add("countAnswer", round.CountAnswerText())
        .Add("description", round.Description());
    if (args.size() > 4) {
        for (std::size_t i = 0; i < statements.size(); ++i) {
            const int chosen = std::stoi(args.at(4 + i));
            if (chosen >= 0) round.Choose(static_cast<int>(i), kVerdicts[static_cast<std::size_t>(chosen)]);
        }
        round.TypeCount(args.size() > 4 + statements.size() ? args.at(4 + statements.size()) : std::string());
        round.Mark();
        std::vector<std::string> marks, notes;
        for (const TQuestionShown& shown : ReadingShown(round)) {
            marks.push_back(shown.Mark);
            notes.push_back(shown.Note);
        }
        out.Add("marks", marks).Add("notes", notes).Add("score", round.ScoreText());
    }
    std::cout << out.Json().Text << "\n";
    return 0;
}

int MatchingAnswers(const std::vector<std::string>& args)
{
    const TPracticeSetting setting = SettingOfArgs(args);
    TMatchingRound round;
    round.Set(std::stoi(args.at(2)), setting.Level, setting);
    const std::vector<std::string> histograms = round.HistogramNames();
    std::vector<int> key;
    for (std::size_t h = 0; h < histograms.size(); ++h) key.push_back(round.Answer(static_cast<int>(h)));
    TObject out;
    out.Add("caption", round.Caption())
        .Add("histograms", histograms)
        .Add("boxPlots", round.BoxPlotNames())
        .Add("key", key)
        .Add("description", round.Description());
    if (args.size() > 3) {
        for (std::size_t h = 0; h < histograms.size(); ++h)
            round.Choose(static_cast<int>(h), std::stoi(args.at(3 + h)));
        round.Mark();
        std::vector<std::string> marks, notes;
        for (const TQuestionShown& shown : MatchingShown(round)) {
            marks.push_back(shown.Mark);
            notes.push_back(shown.Note);
        }
        out.Add("answer", round.AnswerText()).Add("marks", marks).Add("notes", notes).Add("score", round.ScoreText());
    }
    std::cout << out.Json().Text << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (!args.empty() && args[0] == "session") return SessionAnswers({args.begin() + 1, args.end()});
        if (!args.empty() && args[0] == "practice") return PracticeAnswers({args.begin() + 1, args.end()});
        if (!args.empty() && args[0] == "sheet") return SheetAnswers({args.begin() + 1, args.end()});
        if (!args.empty() && args[0] == "reading") return ReadingAnswers({args.begin() + 1, args.end()});
        if (!args.empty() && args[0] == "matching") return MatchingAnswers({args.begin() + 1, args.end()});
    } catch (const TovariError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    std::cerr << "usage: tovari_more_answers session FILE [COMMAND ...] | practice METHOD FENCE PROBLEM [TYPED x 13] |"
                 " sheet METHOD FENCE NUMBER COUNT SORTED | reading METHOD FENCE TYPE NUMBER [CHOICE ... COUNT] |"
                 " matching METHOD FENCE NUMBER [CHOICE ...]\n";
    return 2;
}
