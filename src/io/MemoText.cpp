/*
 * Turns four special characters into plain line breaks while noting which ones occurred, and
 * decodes a file's bytes after checking their size. Text with none of the four is copied
 * unchanged.
 */
#include "io/MemoText.h"

#include "runtime/TovariError.h"

#include <array>

namespace {

// U+2028, U+2029, U+FDD0 and U+FDD1 in UTF-8.
constexpr std::array<std::string_view, 4> kBreaking = {"\xE2\x80\xA8", "\xE2\x80\xA9", "\xEF\xB7\x90", "\xEF\xB7\x91"};

// The breaking character at `at`, or an empty view.
std::string_view BreakingAt(std::string_view text, std::size_t at)
{
    for (const std::string_view c : kBreaking) {
        // substr stops at the end of the text, so a sequence cut short there compares unequal.
        if (text.substr(at, c.size()) == c) return c;
    }
    return {};
}

}  // namespace

TMemoText MemoTextOf(std::string_view text)
{
    TMemoText memo;
    // All four start with 0xE2 or 0xEF; most texts hold neither.
    if (text.find_first_of("\xE2\xEF") == std::string_view::npos) {
        memo.Text = text;
        return memo;
    }
    memo.Text.reserve(text.size());
    for (std::size_t from = 0; from < text.size();) {
        std::size_t at = text.find_first_of("\xE2\xEF", from);
        std::string_view c;
        // Other characters share these lead bytes, such as the en dash (E2 80 93), so the search
        // goes on one byte later.
        while (at != std::string_view::npos && (c = BreakingAt(text, at)).empty())
            at = text.find_first_of("\xE2\xEF", at + 1);
        if (at == std::string_view::npos) {
            memo.Text.append(text, from);
            break;
        }
        memo.Text.append(text, from, at - from);
        memo.Text += '\n';
        // Each character is noted once, in order of first appearance.
        if (memo.Broken.find(c) == std::string::npos) memo.Broken += c;
        from = at + c.size();
    }
    return memo;
}

TDecodedText DecodeMemoFile(std::string_view bytes, const std::string& path)
{
    // Checked before decoding, so an oversized file costs no conversion.
    if (bytes.size() > kMemoLimitBytes) throw TovariError::MemoTooLarge();
    TDecodedText decoded = DecodeText(bytes);
    if (decoded.NoText) throw TovariError::NotText(path);
    return decoded;
}
