// Arbitrary file bytes opened as the File menu opens them, then the heading,
// cell and missing-value reading for every column the memo offers, under
// each heading choice: no crash, no hang, and every line of the memo
// accounted for (records over quoted line breaks and empty lines included).
#include "FuzzCheck.h"

#include "data/ColumnReading.h"
#include "data/LoadRows.h"
#include "data/MemoHeading.h"
#include "io/MemoText.h"
#include "io/TextCodec.h"
#include "runtime/Cp932.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The file as the memo holds it, in the CP932 bytes that the memo reading
// sees: decoded as the File menu decodes it, in the lines the memo shows.
std::string OpenedMemoBytes(std::string_view fileBytes)
{
    return Utf8ToCp932(MemoTextOf(DecodeText(fileBytes).Text).Text);
}

void CheckReading(const std::vector<std::string>& lines, const TMemoLayout& layout, std::uint8_t column,
                  const TColumnReading& r)
{
    const TColumnReport& report = r.Report;
    FUZZ_REQUIRE(report.DataEnd <= lines.size());
    FUZZ_REQUIRE(report.HasHeading == layout.HasHeading);
    // Every line is the heading, a row, a skipped record, a line continuing
    // a record, or at or after the end of the data.
    FUZZ_REQUIRE(report.HasHeading + r.Rows.size() + report.SkippedCount() + report.JoinedLines +
                     (lines.size() - report.DataEnd) ==
                 lines.size());
    FUZZ_REQUIRE(r.Rows.size() <= 255);
    for (const TClassRow& row : r.Rows) {
        FUZZ_REQUIRE(std::isfinite(row.Value));
        if (column > 0) FUZZ_REQUIRE(row.Freq == 1);
    }
    if (!report.HasHeading) {
        FUZZ_REQUIRE(report.SkippedLines.empty() && report.DataEnd == r.Rows.size() && report.Heading.empty());
        FUZZ_REQUIRE(report.JoinedLines == 0 && report.TimeValues == 0 && report.NextTableLine == 0);
        return;
    }
    const std::size_t nameIndex = column > 0 ? column - 1u : 0u;
    FUZZ_REQUIRE(report.Heading == (nameIndex < layout.Names.size() ? layout.Names[nameIndex] : std::string()));
    FUZZ_REQUIRE(report.JoinedLines + 1 >= layout.HeadingLines);
    FUZZ_REQUIRE(report.TimeValues <= r.Rows.size() * (column > 0 ? 1 : 2));
    // Skipped records lie between the heading and the end of the data, in order.
    std::size_t previous = layout.HeadingLines;
    for (std::size_t line : report.SkippedLines) {
        FUZZ_REQUIRE(line > previous && line <= report.DataEnd);
        previous = line;
    }
    // A second table's heading stands after at least one empty line.
    if (report.NextTableLine != 0)
        FUZZ_REQUIRE(report.NextTableLine > report.DataEnd + 1 && report.NextTableLine <= lines.size());
}

bool SameReadRows(const TColumnReading& a, const TColumnReading& b)
{
    if (a.Rows.size() != b.Rows.size()) return false;
    for (std::size_t r = 0; r < a.Rows.size(); ++r)
        if (!SameBits(a.Rows[r].Value, b.Rows[r].Value) || a.Rows[r].Freq != b.Rows[r].Freq) return false;
    return true;
}

// Every column offered under one heading choice, the distribution table,
// and one past the last.
void CheckChoice(const std::vector<std::string>& lines, THeadingChoice choice)
{
    const TMemoLayout layout = LayoutOf(lines, choice);
    FUZZ_REQUIRE(ColumnNames(lines, choice) == layout.Names);
    if (choice == THeadingChoice::Heading) FUZZ_REQUIRE(layout.HasHeading == !lines.empty());
    if (choice == THeadingChoice::NoHeading) FUZZ_REQUIRE(!layout.HasHeading);
    if (choice == THeadingChoice::Detect && layout.HasHeading) FUZZ_REQUIRE(lines.size() >= 2);
    if (!layout.HasHeading) FUZZ_REQUIRE(layout.Names.empty() && layout.HeadingLines == 0 && !layout.RowNames);

    std::uint8_t columns = 0;
    if (!Completes([&] { columns = ColumnCountOf(lines, choice); })) columns = 255;
    if (layout.HasHeading && layout.Names.size() <= 255)
        FUZZ_REQUIRE(columns == std::max<std::size_t>(1, layout.Names.size()));

    const unsigned last = std::min(255u, columns + 1u);
    for (unsigned column = 0; column <= last; ++column) {
        const auto k = static_cast<std::uint8_t>(column);
        TColumnReading reading;
        if (!Completes([&] { reading = ReadColumn(lines, k, choice); })) continue;
        CheckReading(lines, layout, k, reading);

        // Detection that finds no heading reads as the reader's own rules do.
        if (choice == THeadingChoice::Detect && !layout.HasHeading)
            FUZZ_REQUIRE(SameReadRows(reading, ReadColumn(lines, k, THeadingChoice::NoHeading)));

        // The table's own reading gives the same rows, or refuses a headed
        // column without a number and keeps the table as it was.
        TTableState s;
        s.SampleColumn = k;
        s.Rows[1].Value = 7;
        s.RowCount = 1;
        const TTableState before = s;
        const bool refused = !Completes([&] { ReadRows(lines, s, choice); });
        FUZZ_REQUIRE(refused == (layout.HasHeading && reading.Rows.empty()));
        if (refused) {
            FUZZ_REQUIRE(SameState(s, before));
            continue;
        }
        FUZZ_REQUIRE(s.RowCount == reading.Rows.size());
        for (std::size_t r = 0; r < reading.Rows.size(); ++r) {
            FUZZ_REQUIRE(SameBits(s.Rows[r + 1].Value, reading.Rows[r].Value));
            FUZZ_REQUIRE(s.Rows[r + 1].Freq == reading.Rows[r].Freq);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = MemoLines(OpenedMemoBytes(file));
    for (THeadingChoice choice : {THeadingChoice::Detect, THeadingChoice::Heading, THeadingChoice::NoHeading})
        CheckChoice(lines, choice);
    return 0;
}
