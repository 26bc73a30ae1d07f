#pragma once
// The memo's text in the form the reader cuts and reads: CP932 bytes, the
// reader's own encoding, except that a character CP932 has no code for is
// kept as a stand-in where Utf8ToCp932 writes "?". So a heading such
// as "Müller" or "𠮷田" comes back whole in the column names, the report
// line, the working and the messages.
//
// A stand-in is the byte 0xFD, which no CP932 text holds, and five bytes of
// half-width katakana (0xA1..0xC0) that spell the code point five bits at a
// time. To the reader these are neither digits, signs, blanks, separators
// nor lead bytes, so a cell holding one reads as a cell holding "?" reads:
// as text.
#include <string>
#include <string_view>

// UTF-8 to the reading form: Utf8ToCp932, with stand-ins for the
// characters without a code.
std::string Utf8ToReading(std::string_view utf8);
// The reading form (or any part of it) back to UTF-8: Cp932ToUtf8, with
// each stand-in given back as its character.
std::string ReadingToUtf8(std::string_view bytes);
