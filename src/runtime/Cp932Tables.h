#pragma once
// The code page 932 tables, generated at build time from glibc's iconv by
// tools/WriteCp932Tables.cpp (cmake/Cp932Tables.cmake). Every character of
// code page 932 lies in the Basic Multilingual Plane, and no code is 0xFFFF
// or 0xFFFE, so these mark "none" and "nothing".
#include <cstddef>
#include <cstdint>

inline constexpr char16_t kCp932NoChar = 0xFFFF;
inline constexpr std::uint16_t kCp932NoCode = 0xFFFF;
// A character that is written as no byte at all (glibc drops the tag
// characters U+E0000-U+E007F, which only mark languages).
inline constexpr std::uint16_t kCp932Nothing = 0xFFFE;

// A pair is a lead byte (0x81-0x9F, 0xE0-0xFC) and a trail byte (0x40-0xFC).
inline constexpr unsigned kCp932LeadCount = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
inline constexpr unsigned kCp932TrailFirst = 0x40;
inline constexpr unsigned kCp932TrailCount = 0xFC - 0x40 + 1;

inline constexpr bool IsCp932Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
inline constexpr bool IsCp932Trail(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }
inline constexpr unsigned Cp932LeadIndex(unsigned char lead)
{
    return lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + (0x9F - 0x81 + 1);
}

// The character of each byte read on its own; kCp932NoChar for lead bytes
// and for bytes that are no character.
extern const char16_t kCp932SingleByte[256];
// The character of each pair, at Cp932LeadIndex(lead) * kCp932TrailCount +
// trail - kCp932TrailFirst; kCp932NoChar for a pair that is no character.
extern const char16_t kCp932DoubleByte[kCp932LeadCount * kCp932TrailCount];

// The code of each code point up to U+FFFF (none above has one): a single
// byte as its value, a pair as lead * 256 + trail; kCp932NoCode when there
// is none, kCp932Nothing when it is written as nothing. Stored in pages of
// 256 code points: the code of c is kCp932Pages[kCp932PageIndex[c >> 8]][c & 0xFF],
// and page 0 is all kCp932NoCode.
extern const std::uint8_t kCp932PageIndex[256];
extern const std::size_t kCp932PageCount;
extern const std::uint16_t kCp932Pages[][256];
// The code points above U+FFFF written as nothing, as ranges first to last;
// every other one has no code.
extern const std::size_t kCp932NothingRangeCount;
extern const char32_t kCp932NothingRanges[][2];
