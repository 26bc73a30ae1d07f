// Arbitrary file bytes decoded as the File menu decodes them: no crash, valid
// UTF-8 text with LF line breaks, and a file decoded without damage written
// back in its own format gives its bytes again, unless its line breaks were
// of several kinds (then the save writes them all as the first one, which
// reads back to the same text).
#include "FuzzCheck.h"

#include "io/MemoText.h"
#include "io/TextCodec.h"
#include "runtime/Utf8.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The line break kinds of the file, found in its code units without the
// decoder: CR LF, lone CR and lone LF each count as one kind.
bool LineBreaksOfOneKind(std::string_view bytes, const TTextFormat& format)
{
    const bool utf16 = format.Encoding == TEncoding::Utf16Le || format.Encoding == TEncoding::Utf16Be;
    const std::size_t skip = format.Bom ? (utf16 ? 2 : 3) : 0;
    const std::size_t width = utf16 ? 2 : 1;
    auto unitAt = [&](std::size_t k) -> unsigned {
        const std::size_t at = skip + k * width;
        if (!utf16) return static_cast<unsigned char>(bytes[at]);
        const auto a = static_cast<unsigned char>(bytes[at]);
        const auto b = static_cast<unsigned char>(bytes[at + 1]);
        return format.Encoding == TEncoding::Utf16Be ? (a << 8 | b) : (b << 8 | a);
    };
    const std::size_t units = (bytes.size() - skip) / width;
    bool crLf = false;
    bool cr = false;
    bool lf = false;
    for (std::size_t k = 0; k < units; ++k) {
        const unsigned u = unitAt(k);
        if (u == '\r' && k + 1 < units && unitAt(k + 1) == '\n') {
            crLf = true;
            ++k;
        } else {
            cr = cr || u == '\r';
            lf = lf || u == '\n';
        }
    }
    return crLf + cr + lf <= 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const TDecodedText decoded = DecodeText(file);
    FUZZ_REQUIRE(IsValidUtf8(decoded.Text));
    FUZZ_REQUIRE(decoded.Text.find('\r') == std::string::npos);

    if (!decoded.Damaged) {
        const TEncodedText back = EncodeText(decoded.Text, decoded.Format, {decoded.Text, decoded.OwnCodes});
        FUZZ_REQUIRE(back.Unkept.empty());
        if (LineBreaksOfOneKind(file, decoded.Format)) {
            FUZZ_REQUIRE(back.Bytes == file);
        } else {
            const TDecodedText again = DecodeText(back.Bytes);
            FUZZ_REQUIRE(again.Text == decoded.Text && again.Format == decoded.Format && !again.Damaged);
        }
    }

    // UTF-16 holds every text, damaged or not.
    for (const TEncoding encoding : {TEncoding::Utf16Le, TEncoding::Utf16Be}) {
        const TTextFormat format{encoding, true, TLineBreak::Lf};
        const TEncodedText utf16 = EncodeText(decoded.Text, format);
        FUZZ_REQUIRE(utf16.Unkept.empty());
        const TDecodedText again = DecodeText(utf16.Bytes);
        FUZZ_REQUIRE(again.Text == decoded.Text && !again.Damaged);
    }

    // The memo's lines: the same text but for the characters it breaks at.
    const TMemoText memo = MemoTextOf(decoded.Text);
    FUZZ_REQUIRE(IsValidUtf8(memo.Text));
    FUZZ_REQUIRE(memo.Broken.empty() == (memo.Text == decoded.Text));
    return 0;
}
