// Arbitrary file bytes opened as the File menu opens them, then the heading,
// cell and missing-value reading for every column the memo offers: no crash,
// no hang, and every line of the memo accounted for.
#include "FuzzCheck.h"

#include "data/ColumnReading.h"
#include "data/LoadRows.h"
#include "data/MemoHeading.h"
#include "io/MemoText.h"
#include "io/TextCodec.h"
#include "runtime/Cp932.h"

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

void CheckReading(const std::vector<std::string>& lines, const std::vector<std::string>& names,
                  std::uint8_t column, const TColumnReading& r)
{
    const TColumnReport& report = r.Report;
    FUZZ_REQUIRE(report.DataEnd <= lines.size());
    FUZZ_REQUIRE(report.HasHeading == !names.empty());
    FUZZ_REQUIRE(report.HasHeading + r.Rows.size() + report.SkippedCount() + (lines.size() - report.DataEnd) ==
                 lines.size());
    FUZZ_REQUIRE(r.Rows.size() <= 255);
    for (const TClassRow& row : r.Rows) {
        FUZZ_REQUIRE(std::isfinite(row.Value));
        if (column > 0) FUZZ_REQUIRE(row.Freq == 1);
    }
    if (!report.HasHeading) {
        FUZZ_REQUIRE(report.SkippedLines.empty() && report.DataEnd == r.Rows.size() && report.Heading.empty());
        return;
    }
    const std::size_t nameIndex = column > 0 ? column - 1u : 0u;
    FUZZ_REQUIRE(report.Heading == (nameIndex < names.size() ? names[nameIndex] : std::string()));
    // Skipped lines lie between the heading and the end of the data, in order.
    std::size_t previous = 1;
    for (std::size_t line : report.SkippedLines) {
        FUZZ_REQUIRE(line > previous && line <= report.DataEnd);
        previous = line;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = MemoLines(OpenedMemoBytes(file));
    const std::vector<std::string> names = ColumnNames(lines);

    std::uint8_t columns = 0;
    if (!Completes([&] { columns = ColumnCountOf(lines); })) columns = 255;
    if (!names.empty()) FUZZ_REQUIRE(names.size() > 255 || columns == names.size());

    // Every column offered, the distribution table, and one past the last.
    const unsigned last = std::min(255u, columns + 1u);
    for (unsigned column = 0; column <= last; ++column) {
        const auto k = static_cast<std::uint8_t>(column);
        TColumnReading reading;
        if (!Completes([&] { reading = ReadColumn(lines, k); })) continue;
        CheckReading(lines, names, k, reading);

        // The table's own reading gives the same rows.
        TTableState s;
        s.SampleColumn = k;
        ReadRows(lines, s);
        FUZZ_REQUIRE(s.RowCount == reading.Rows.size());
        for (std::size_t r = 0; r < reading.Rows.size(); ++r) {
            FUZZ_REQUIRE(SameBits(s.Rows[r + 1].Value, reading.Rows[r].Value));
            FUZZ_REQUIRE(s.Rows[r + 1].Freq == reading.Rows[r].Freq);
        }
    }
    return 0;
}
