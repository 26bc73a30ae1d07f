// The memo reader on arbitrary bytes: the first byte is the sample column
// (0: a distribution table), the rest the memo's text.
#include "FuzzCheck.h"

#include "data/LoadRows.h"
#include "data/Reader.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// NextToken until the line is used up.
void CutAllTokens(std::string rest)
{
    std::string token = "previous";
    while (!rest.empty()) {
        const std::string restBefore = rest;
        const std::string tokenBefore = token;
        if (!Completes([&] { NextToken(rest, token); })) {
            // A scan too long for the 8-bit position changes nothing.
            FUZZ_REQUIRE(rest == restBefore && token == tokenBefore);
            return;
        }
        FUZZ_REQUIRE(rest.size() < restBefore.size());
        FUZZ_REQUIRE(restBefore.ends_with(rest));
        // Empty exactly when only blanks and tabs were left, which are then gone.
        const std::size_t lead = restBefore.find_first_not_of(" \t");
        FUZZ_REQUIRE(token.empty() == (lead == std::string::npos));
        if (token.empty()) {
            FUZZ_REQUIRE(rest.empty());
            continue;
        }
        FUZZ_REQUIRE(token.find_first_of(" \t\n") == std::string::npos);
        FUZZ_REQUIRE(token.find(',', 1) == std::string::npos);
        // Removed: the blanks and tabs before the token, the token, at most one delimiter.
        const std::string_view removed(restBefore.data(), restBefore.size() - rest.size());
        FUZZ_REQUIRE(removed.substr(lead, token.size()) == token);
        FUZZ_REQUIRE(removed.size() <= lead + token.size() + 1);
    }
}

// TakeNumber along the line, stepping over a character whenever nothing
// was consumed.
void TakeAllNumbers(std::string s)
{
    while (!s.empty()) {
        const std::string before = s;
        double v = 0;
        if (!Completes([&] { v = TakeNumber(s); })) return;
        FUZZ_REQUIRE(std::isfinite(v));
        FUZZ_REQUIRE(s.size() <= before.size() && before.ends_with(s));
        if (s == before) s.erase(0, 1);
    }
}

// A state that differs from the reader's zero defaults everywhere, so that
// a stray write shows.
TTableState Previous(std::uint8_t sampleColumn)
{
    TTableState s;
    for (int r = 0; r < 256; ++r) s.Rows[r] = {r * 0.5 - 7, r - 3, r + 11, r + 12};
    s.RowCount = 9;
    s.ClassWidth = 2.5;
    s.ClassBase = -1;
    s.Total = 123;
    s.Mean = 4.25;
    for (int k = 0; k < 7; ++k) s.Summary[k] = {k + 0.5, k * 3.0};
    s.PlotTo = 99;
    s.PlotFrom = -99;
    s.Descending = true;
    s.ColumnCount = 3;
    s.SampleColumn = sampleColumn;
    s.Horizontal = true;
    s.FenceWhiskers = true;
    s.Method = 4;
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::uint8_t sampleColumn = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::vector<std::string> lines = MemoLines(text);
    for (const std::string& line : lines) {
        FUZZ_REQUIRE(line.size() <= 4096);
        FUZZ_REQUIRE(line.find_first_of("\r\n") == std::string::npos);
    }

    const TTableState before = Previous(sampleColumn);
    TTableState s = before;
    if (Completes([&] { ReadRows(lines, s); })) {
        FUZZ_REQUIRE(s.RowCount <= lines.size());
        FUZZ_REQUIRE(SameSummary(s, before) && SameSettings(s, before));
        for (int r = 1; r <= s.RowCount; ++r) {
            FUZZ_REQUIRE(std::isfinite(s.Rows[r].Value));
            if (sampleColumn > 0) FUZZ_REQUIRE(s.Rows[r].Freq == 1);
        }
    } else {
        FUZZ_REQUIRE(SameState(s, before));
    }

    std::uint8_t columns = 0;
    if (Completes([&] { columns = CountColumns(lines.empty() ? std::string() : lines.front()); }))
        FUZZ_REQUIRE(columns >= 1);

    for (const std::string& line : lines) {
        CutAllTokens(line);
        TakeAllNumbers(line);
    }
    return 0;
}
