#pragma once
// The kinds of data a practice problem is drawn from, each with the range a
// class would really measure and the decimals it is written with.
#include <array>
#include <cstdint>
#include <string>

enum class TDataKind : std::uint8_t {
    TestMarks,    // marks of a test: whole numbers 0 .. 100
    Heights,      // heights in cm of students aged 12 to 17: 125.0 .. 195.0
    SprintTimes,  // 50 m sprint times in seconds of students aged 12 to 17: 6.0 .. 13.0
};

inline constexpr std::array<TDataKind, 3> kDataKinds{TDataKind::TestMarks, TDataKind::Heights, TDataKind::SprintTimes};

struct TDataKindInfo {
    const char* Name;  // UTF-8: "テストの得点"
    const char* Unit;  // UTF-8: "点"
    int Decimals;      // digits after the point, 0 or 1
    // The range in units of the last decimal (tenths for one decimal).
    std::int32_t Least;
    std::int32_t Greatest;
};

const TDataKindInfo& DataKindInfo(TDataKind kind);

// The text of a value given in units of the kind's last decimal:
// 72 -> "72" (marks), 1634 -> "163.4" (heights), 80 -> "8.0" (times).
std::string DataValueText(TDataKind kind, std::int32_t units);
