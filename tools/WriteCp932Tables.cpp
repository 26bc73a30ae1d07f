// Writes the code page 932 tables of runtime/Cp932Tables.h as a C++ source
// file, asking the C library's iconv ("CP932") about every code: each single
// byte and byte pair, and each Unicode code point. The program then converts
// with these tables alone, so that every build (the web one has no CP932
// converter) reads and writes CP932 exactly as glibc does, including glibc's
// choice among the codes that share one character (the NEC and IBM rows).
// Run by the build: cmake/Cp932Tables.cmake.
//   write_cp932_tables OUTPUT.cpp
// Plain C++, iconv and the tables' header only, so that it builds for the build machine even when
// the program is compiled for another.
#include "runtime/Cp932Tables.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr char16_t kNoChar = kCp932NoChar;
constexpr std::uint16_t kNoCode = kCp932NoCode;

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "write_cp932_tables: %s\n", why.c_str());
    std::exit(1);
}

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) Fail(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // The whole of `in` converted, or nothing when iconv refuses any of it.
    std::optional<std::string> Convert(std::string_view in)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[64];
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) || srcLeft != 0)
            return std::nullopt;
        return std::string(buffer, static_cast<std::size_t>(dst - buffer));
    }

private:
    iconv_t cd_;
};

// The one UTF-32BE character of `utf32`, or nothing when it holds another count.
std::optional<char32_t> OneCharacter(const std::optional<std::string>& utf32)
{
    if (!utf32 || utf32->size() != 4) return std::nullopt;
    char32_t code = 0;
    for (const char byte : *utf32) code = (code << 8) | static_cast<unsigned char>(byte);
    return code;
}

std::string Utf32(char32_t code)
{
    return {static_cast<char>(code >> 24), static_cast<char>((code >> 16) & 0xFF),
            static_cast<char>((code >> 8) & 0xFF), static_cast<char>(code & 0xFF)};
}

std::string Hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

// A character the tables can hold: in the Basic Multilingual Plane and not
// the mark of "no character".
char16_t TableChar(char32_t code, const std::string& what)
{
    if (code >= kNoChar) Fail(what + " reads as " + Hex(code) + ", which the tables cannot hold");
    return static_cast<char16_t>(code);
}

struct TTables {
    std::vector<char16_t> Single = std::vector<char16_t>(256, kNoChar);
    std::vector<char16_t> Double = std::vector<char16_t>(kCp932LeadCount * kCp932TrailCount, kNoChar);
    std::vector<std::uint16_t> Codes = std::vector<std::uint16_t>(0x10000, kNoCode);
    // Code points above U+FFFF that are written as nothing, as ranges.
    std::vector<std::pair<char32_t, char32_t>> Nothing;
};

void ReadCodes(TTables& t)
{
    Converter decode("UTF-32BE", "CP932");
    for (unsigned a = 0; a < 256; ++a) {
        const std::string byte(1, static_cast<char>(a));
        const auto code = OneCharacter(decode.Convert(byte));
        if (!code) continue;
        // The program reads a lead byte with the next byte, never alone.
        if (IsCp932Lead(static_cast<unsigned char>(a))) Fail("the lead byte " + Hex(a) + " is a character on its own");
        t.Single[a] = TableChar(*code, "byte " + Hex(a));
    }
    for (unsigned a = 0; a < 256; ++a) {
        if (t.Single[a] != kNoChar) continue;
        for (unsigned b = 0; b < 256; ++b) {
            const std::string pair{static_cast<char>(a), static_cast<char>(b)};
            const auto code = OneCharacter(decode.Convert(pair));
            if (!code) continue;
            // The program tells a pair from two single bytes by these ranges.
            if (!IsCp932Lead(a) || !IsCp932Trail(b))
                Fail("the pair " + Hex(a << 8 | b) + " is a character outside the lead and trail byte ranges");
            t.Double[Cp932LeadIndex(a) * kCp932TrailCount + (b - kCp932TrailFirst)] =
                TableChar(*code, "pair " + Hex(a << 8 | b));
        }
    }
}

void ReadCharacters(TTables& t)
{
    Converter encode("CP932", "UTF-32BE");
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF) continue;
        const std::optional<std::string> bytes = encode.Convert(Utf32(code));
        if (!bytes) continue;
        const auto first = bytes->empty() ? 0u : static_cast<unsigned char>((*bytes)[0]);
        const auto second = bytes->size() < 2 ? 0u : static_cast<unsigned char>((*bytes)[1]);
        std::uint16_t value = kNoCode;
        if (bytes->empty())
            value = kCp932Nothing;
        else if (bytes->size() == 1 && !IsCp932Lead(first))
            value = static_cast<std::uint16_t>(first);
        else if (bytes->size() == 2 && IsCp932Lead(first) && IsCp932Trail(second))
            value = static_cast<std::uint16_t>(first << 8 | second);
        else
            Fail("U+" + Hex(code).substr(2) + " is written as " + std::to_string(bytes->size()) + " bytes of no code");
        if (code < 0x10000) {
            t.Codes[code] = value;
        } else if (value != kCp932Nothing) {
            Fail("U+" + Hex(code).substr(2) + " has a code, which the tables cannot hold");
        } else if (!t.Nothing.empty() && t.Nothing.back().second + 1 == code) {
            t.Nothing.back().second = code;
        } else {
            t.Nothing.push_back({code, code});
        }
    }
}

void WriteList(std::FILE* out, const char* declaration, const std::vector<unsigned>& values)
{
    std::fprintf(out, "%s = {", declaration);
    for (std::size_t i = 0; i < values.size(); ++i)
        std::fprintf(out, "%s0x%04X,", i % 12 == 0 ? "\n    " : " ", values[i]);
    std::fprintf(out, "\n};\n\n");
}

template <class T>
std::vector<unsigned> Widened(const std::vector<T>& values)
{
    return {values.begin(), values.end()};
}

void Write(const TTables& t, std::FILE* out)
{
    // Pages of 256 code points; page 0 of the list is the empty one.
    std::vector<unsigned> pageIndex(256, 0);
    std::vector<unsigned> pages(256, kNoCode);
    for (unsigned page = 0; page < 256; ++page) {
        bool used = false;
        for (unsigned low = 0; low < 256; ++low) used = used || t.Codes[page << 8 | low] != kNoCode;
        if (!used) continue;
        pageIndex[page] = static_cast<unsigned>(pages.size() / 256);
        pages.insert(pages.end(), t.Codes.begin() + (page << 8), t.Codes.begin() + (page << 8) + 256);
    }
    if (pages.size() / 256 > 255) Fail("too many pages of code points");

    std::fprintf(out, "// Generated by tools/WriteCp932Tables.cpp from glibc's iconv \"CP932\". Not to be edited.\n");
    std::fprintf(out, "#include \"runtime/Cp932Tables.h\"\n\n");
    WriteList(out, "const char16_t kCp932SingleByte[256]", Widened(t.Single));
    WriteList(out, "const char16_t kCp932DoubleByte[kCp932LeadCount * kCp932TrailCount]", Widened(t.Double));
    WriteList(out, "const std::uint8_t kCp932PageIndex[256]", pageIndex);
    std::fprintf(out, "const std::size_t kCp932PageCount = %zu;\n\n", pages.size() / 256);
    std::fprintf(out, "const std::uint16_t kCp932Pages[][256] = {\n");
    for (std::size_t start = 0; start < pages.size(); start += 256) {
        std::fprintf(out, "  {");
        for (std::size_t i = start; i < start + 256; ++i)
            std::fprintf(out, "%s0x%04X,", (i - start) % 12 == 0 ? "\n    " : " ", pages[i]);
        std::fprintf(out, "\n  },\n");
    }
    std::fprintf(out, "};\n\n");
    std::fprintf(out, "const std::size_t kCp932NothingRangeCount = %zu;\n", t.Nothing.size());
    std::fprintf(out, "const char32_t kCp932NothingRanges[][2] = {\n");
    for (const auto& [first, last] : t.Nothing)
        std::fprintf(out, "    {0x%05X, 0x%05X},\n", static_cast<unsigned>(first), static_cast<unsigned>(last));
    std::fprintf(out, "};\n");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    TTables tables;
    ReadCodes(tables);
    ReadCharacters(tables);
    const std::string path = argv[1];
    const std::string temporary = path + ".part";
    std::FILE* out = std::fopen(temporary.c_str(), "w");
    if (!out) Fail("cannot create " + temporary);
    Write(tables, out);
    if (std::fclose(out) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot write " + path);
    return 0;
}
