#pragma once
// How a text file was written: its encoding, whether it began with a byte
// order mark, and its line breaks. It travels with the memo's text, so that a
// save writes the file back the way it was read.
#include <cstdint>

enum class TEncoding : std::uint8_t { Cp932, Utf8, Utf16Le, Utf16Be };
enum class TLineBreak : std::uint8_t { CrLf, Lf, Cr };

struct TTextFormat {
    TEncoding Encoding = TEncoding::Cp932;
    bool Bom = false;
    TLineBreak LineBreak = TLineBreak::CrLf;

    friend bool operator==(const TTextFormat&, const TTextFormat&) = default;
};

// The format of text that came from no file: the built-in data, New, typing.
inline constexpr TTextFormat kNativeTextFormat{};
