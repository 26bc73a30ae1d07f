#pragma once
// Memo lines as opening a file gives them, from the bytes of the file forms
// a spreadsheet or a statistics package writes.
#include "data/ColumnReading.h"
#include "data/LoadRows.h"
#include "io/MemoText.h"
#include "io/TextCodec.h"
#include "runtime/Cp932.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

// File bytes: the lines joined by CR LF, in CP932 or in UTF-8 after a BOM.
inline std::string Cp932File(std::span<const char* const> lines)
{
    std::string bytes;
    for (const char* l : lines) bytes += Utf8ToCp932(l) + "\r\n";
    return bytes;
}

inline std::string Utf8BomFile(std::span<const char* const> lines)
{
    std::string bytes = "\xEF\xBB\xBF";
    for (const char* l : lines) bytes += std::string(l) + "\r\n";
    return bytes;
}

// What opening a file gives the reader: the file decoded, in the lines the
// memo shows, taken to the CP932 bytes that the memo reading sees.
inline std::vector<std::string> OpenedLines(const std::string& fileBytes)
{
    return MemoLines(Utf8ToCp932(MemoTextOf(DecodeText(fileBytes).Text).Text));
}

// Every line is the heading, a row, a skipped record, a line continuing a
// record, or at or after the end of the data.
inline void ExpectEveryLineAccountedFor(const std::vector<std::string>& lines, const TColumnReport& report,
                                        std::size_t rows)
{
    EXPECT_EQ(report.HasHeading + rows + report.SkippedCount() + report.JoinedLines + (lines.size() - report.DataEnd),
              lines.size());
}
