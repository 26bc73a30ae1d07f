#pragma once
// The program's built-in sample data (47 lines of two sample groups), one
// array per column in line order, and a way to put a column into a table the
// way the sample reader does: one row of frequency 1 per observation, in
// reading order, not yet sorted.
#include "data/TableState.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

inline constexpr std::array<double, 47> BuiltInColumn1{
    134.5, 126.3, 129.0, 123.9, 127.0, 137.8, 133.1, 130.8, 126.2, 129.2, 125.9, 127.6, 129.9, 129.0, 131.9, 133.5,
    123.9, 129.2, 130.6, 128.7, 129.9, 125.9, 128.4, 130.5, 130.7, 129.0, 128.2, 125.5, 128.2, 129.5, 129.9, 130.0,
    126.6, 126.7, 129.2, 129.9, 134.3, 133.7, 132.0, 128.5, 129.0, 130.0, 127.9, 126.1, 127.3, 129.4, 134.8};

inline constexpr std::array<double, 47> BuiltInColumn2{
    75.6, 71.2, 75.6, 68.6, 72.3, 71.3, 71.4, 72.6, 71.0, 70.0, 70.2, 70.9, 72.9, 70.5, 71.2, 72.0,
    70.9, 71.9, 73.9, 70.9, 71.9, 69.0, 72.0, 71.9, 76.8, 67.1, 71.6, 68.8, 72.1, 71.9, 70.3, 73.4,
    68.4, 73.0, 72.1, 75.2, 74.0, 72.9, 69.1, 69.8, 77.0, 71.7, 71.6, 68.3, 69.6, 68.9, 72.1};

// Rows 1..values.size() hold the values with frequency 1; everything else as
// in a fresh window (ascending, no class width), quartile method `method`.
inline TTableState SampleTable(std::span<const double> values, std::uint8_t method = 6)
{
    TTableState s;
    for (std::size_t i = 0; i < values.size(); ++i) s.Rows[i + 1] = {values[i], 1, 0, 0};
    s.RowCount = static_cast<std::uint8_t>(values.size());
    s.Method = method;
    return s;
}

inline TTableState SampleTable(std::initializer_list<double> values, std::uint8_t method = 6)
{
    return SampleTable(std::span<const double>(values.begin(), values.size()), method);
}

// Rows as a read distribution table gives them: value and frequency per row.
struct TValueFreq {
    double Value;
    std::int32_t Freq;
};

inline TTableState FrequencyTable(std::span<const TValueFreq> rows, std::uint8_t method = 6)
{
    TTableState s;
    for (std::size_t i = 0; i < rows.size(); ++i) s.Rows[i + 1] = {rows[i].Value, rows[i].Freq, 0, 0};
    s.RowCount = static_cast<std::uint8_t>(rows.size());
    s.Method = method;
    return s;
}

inline TTableState FrequencyTable(std::initializer_list<TValueFreq> rows, std::uint8_t method = 6)
{
    return FrequencyTable(std::span<const TValueFreq>(rows.begin(), rows.size()), method);
}

// Rows 1..RowCount as (value, frequency) pairs, for comparing whole tables.
using TRowList = std::vector<std::pair<double, std::int32_t>>;

inline TRowList TableRows(const TTableState& s)
{
    TRowList rows;
    for (int r = 1; r <= s.RowCount; ++r) rows.emplace_back(s.Rows[r].Value, s.Rows[r].Freq);
    return rows;
}

// The built-in memo text: column 1, a blank, a tab, column 2, each line
// ending in a line break.
inline std::string BuiltInMemoText()
{
    std::string text;
    for (std::size_t i = 0; i < BuiltInColumn1.size(); ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "%.1f \t%.1f\r\n", BuiltInColumn1[i], BuiltInColumn2[i]);
        text += line;
    }
    return text;
}
