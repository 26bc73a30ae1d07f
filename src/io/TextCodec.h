#pragma once
// Text files in the encodings people meet: CP932 (the program's own), UTF-8
// with or without a byte order mark, UTF-16 with one. A file read and written
// back without an edit keeps every byte, provided its bytes were valid in its
// encoding and its line breaks were all of one kind; a CP932 file's
// characters keep their own codes (OwnCodes.h), also through edits. Text is
// UTF-8.
#include "io/OwnCodes.h"
#include "io/TextFormat.h"

#include <string>
#include <string_view>
#include <vector>

struct TDecodedText {
    std::string Text;    // UTF-8; line breaks as LF; no byte order mark
    TTextFormat Format;  // the line break is the file's first one (CR LF when it has none)
    // Some bytes were no character in the encoding and were read as U+FFFD,
    // or the file would not come back byte for byte; a save cannot restore it.
    bool Damaged = false;
    // The characters of a CP932 file written in codes of their own, at their bytes in Text.
    TOwnCodes OwnCodes;
    // The file holds what no text holds (a NUL, or another control character
    // than tab, line breaks, form feed and the end-of-file mark 1A), or too
    // few of its characters could be read (a quarter or more of them, and at
    // least 8, became U+FFFD): a picture or a program, say, which the memo
    // refuses.
    bool NoText = false;
};

// A byte order mark decides the encoding; without one, bytes that are valid
// UTF-8 and not all ASCII are UTF-8; anything else is CP932.
TDecodedText DecodeText(std::string_view bytes);

struct TEncodedText {
    std::string Bytes;
    // The distinct characters the encoding cannot hold, in UTF-8, in order of
    // first appearance (each became "?" in Bytes); empty when nothing was lost.
    std::string Unkept;
    // CP932: the characters written in codes of their own, at their bytes
    // in LfLineBreaks(text): with that text, what the file holds from here on.
    TOwnCodes OwnCodes;
};

// The UTF-8 text with its LF, CR LF and lone CR each written as the format's
// line break, in the format's encoding, after its byte order mark if it has one.
TEncodedText EncodeText(std::string_view text, const TTextFormat& format);
// The same, the characters of a CP932 text in the own codes `file` had for
// them (CarryOwnCodes); other encodings have no codes of their own.
TEncodedText EncodeText(std::string_view text, const TTextFormat& format, const TFileCodes& file);

// Every CR LF, lone CR and lone LF of `text` as one LF.
std::string LfLineBreaks(std::string_view text);

// Short names for the window: "UTF-8 BOM付き", and with the line break
// "UTF-8 BOM付き / CR LF".
std::string EncodingName(const TTextFormat& format);
std::string FormatName(const TTextFormat& format);
// FormatName of every format there is, for a label that must hold any of them.
std::vector<std::string> AllFormatNames();
