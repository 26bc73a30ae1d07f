#pragma once
// The commands the answer programs of the page's tests run on a session,
// by the names the tests give them: "column 3", "typed-column ２" (the
// column as typed in the data-kind panel, read as 実行 reads it), "table", "method 2",
// "order", "direction", "whiskers", "classes 5 0", "range 120 140",
// "compare", "fence on", "heading off", "live" (動かして調べる checked).
#include "data/TypedNumber.h"
#include "runtime/Format.h"
#include "session/Session.h"

#include <cstdint>
#include <string>
#include <vector>

// Runs the command at args[i] through `run` (which keeps what it raises)
// and moves i past its arguments; false for a name that is no command.
template <typename Run>
bool RunSessionCommand(TSession& session, const std::vector<std::string>& args, std::size_t& i, Run&& run)
{
    const std::string& c = args[i];
    if (c == "column") {
        const int k = std::stoi(args.at(++i));
        run([&] { session.ChooseColumn(static_cast<std::uint8_t>(k)); });
    } else if (c == "typed-column") {
        const std::string typed = args.at(++i);
        run([&] { session.ChooseColumn(SampleColumnOfTyped(typed)); });
    } else if (c == "table") {
        run([&] { session.ChooseTable(); });
    } else if (c == "method") {
        const int m = std::stoi(args.at(++i));
        run([&] { session.ChooseMethod(static_cast<std::uint8_t>(m)); });
    } else if (c == "order") {
        run([&] { session.ToggleOrder(); });
    } else if (c == "direction") {
        run([&] { session.ToggleOrientation(); });
    } else if (c == "whiskers") {
        run([&] { session.ToggleWhiskers(); });
    } else if (c == "classes") {
        const std::string width = args.at(i + 1), base = args.at(i + 2);
        i += 2;
        run([&] { session.SetClasses(StrToFloat(width), StrToFloat(base)); });
    } else if (c == "range") {
        const std::string from = args.at(i + 1), to = args.at(i + 2);
        i += 2;
        run([&] {
            if (session.SetRange(StrToFloat(from), StrToFloat(to))) session.DrawFigure();
        });
    } else if (c == "compare") {
        run([&] { session.SetComparisonShown(true); });
    } else if (c == "fence") {
        const bool on = args.at(++i) == "on";
        run([&] { session.SetOutliersOnFence(on); });
    } else if (c == "live") {
        run([&] { session.SetLiveMode(true); });
    } else if (c == "heading") {
        const bool on = args.at(++i) == "on";
        run([&] { session.SetHeadingLine(on); });
    } else {
        return false;
    }
    return true;
}
