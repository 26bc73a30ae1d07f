// What the desktop build answers for a file and a list of commands, as the
// page's tests compare it with what the page shows through its bindings:
// the views' models driven natively (present/), so that a page showing
// anything else has lost something between the core and its elements. The
// figure's SVG as the figure save writes it, the table's grid texts, the
// working and the rows it tints, the figure's description and its printed
// heading, the missing-value line, the
// messages and errors, the lines of the two help pages, and the question
// before typed data are lost (its text, then its buttons as a view shows
// them): the memo's, the table's edited by hand, both.
//   tovari_desktop_answers FILE [COMMAND ...]
// FILE: the bytes of a file as opened. Commands, run after the start-up
// step on the file's text, in order:
//   column K | typed-column TEXT | table | method M | order | direction | whiskers |
//   classes WIDTH BASE (texts as typed in the class panel) | compare |
//   range FROM TO (the drawn range, then the figure drawn again)
// Prints one JSON object on standard output.
#include "data/WorkingText.h"
#include "io/MemoText.h"
#include "io/TextCodec.h"
#include "runtime/Format.h"
#include "runtime/TovariError.h"
#include "session/HelpTexts.h"
#include "session/ReportText.h"
#include "session/SaveQuestions.h"
#include "session/Session.h"
#include "session/WindowTexts.h"
#include "AnswerViews.h"
#include "SessionCommands.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Json(const std::string& text)
{
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string JsonList(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + Json(items[i]);
    return out + "]";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: tovari_desktop_answers FILE [COMMAND ...]\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string text = MemoTextOf(DecodeText(bytes.str()).Text).Text;
    TSession session([&] { return text; });
    TAnswerViews views(session);
    std::vector<std::string> messages, errors;
    session.SetMessageSink([&](const std::string& m) { messages.push_back(m); });
    auto run = [&](auto&& command) {
        try {
            command();
        } catch (const TovariError& e) {
            errors.push_back(e.what());
        }
    };
    run([&] { session.StartUp(); });
    run([&] { session.Opened(); });
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!RunSessionCommand(session, args, i, run)) {
            std::cerr << "unknown command " << args[i] << "\n";
            return 2;
        }
    }
    const TTableState& t = session.Table();
    const std::vector<std::string> rows = views.Rows();
    const std::string svg = views.Svg();
    const TWorkingRows tint = WorkingRowsOf(t);
    auto numbers = [](const std::vector<int>& rows) {
        std::string out = "[";
        for (std::size_t i = 0; i < rows.size(); ++i) out += (i ? "," : "") + std::to_string(rows[i]);
        return out + "]";
    };
    auto shown = [](const TQuestionText& asked) {
        std::vector<std::string> question{asked.Text};
        for (const std::string& button : asked.Buttons) question.push_back(CaptionWithoutAccess(button));
        return question;
    };
    std::cout << "{\"svg\":" << Json(svg) << ",\n\"rows\":" << JsonList(rows)
              << ",\n\"working\":" << JsonList(WorkingLines(t, session.Report()))
              << ",\n\"quartileRows\":" << numbers(tint.Quartiles) << ",\n\"whiskerRows\":" << numbers(tint.WhiskerEnds)
              << ",\n\"description\":" << Json(t.Total > 0 ? views.Area.Description() : "")
              << ",\n\"heading\":" << Json(views.Area.PrintHeading())
              << ",\n\"missing\":" << Json(MissingReportText(session.Report(), session.ColumnHeading(), t.SampleColumn))
              << ",\n\"messages\":" << JsonList(messages) << ",\n\"errors\":" << JsonList(errors)
              << ",\n\"usagePage\":" << JsonList(UsagePageText()) << ",\n\"methodPage\":" << JsonList(MethodPageText())
              << ",\n\"replaceQuestion\":" << JsonList(shown(ReplaceMemoQuestion()))
              << ",\n\"tableQuestion\":" << JsonList(shown(UnsavedQuestion(false, true)))
              << ",\n\"bothQuestion\":" << JsonList(shown(UnsavedQuestion(true, true))) << "}\n";
    return 0;
}
