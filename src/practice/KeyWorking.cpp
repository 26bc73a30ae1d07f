#include "practice/KeyWorking.h"

std::vector<std::string> KeyWorkingLines(const TTableState& table, const TKeyLinesAfter& after)
{
    std::vector<std::string> lines;
    for (TWorkingSection& section : WorkingSections(table, {}, TWorkingNumbers::AsWritten)) {
        // The key is short of room: its steps follow one another, and the
        // method's rule stands once, at the head of the sheet. Its values
        // are the data as printed.
        if (section.Step == TWorkingStep::Gap || section.Step == TWorkingStep::Method) continue;
        for (std::string& line : section.Lines) lines.push_back(std::move(line));
        if (after)
            for (std::string& line : after(section.Step)) lines.push_back(std::move(line));
    }
    return lines;
}
