#include "practice/AnswerReading.h"

#include "data/FullWidth.h"
#include "runtime/Format.h"
#include "runtime/TovariError.h"

#include <string>

namespace {

// The ideographic comma, which the full-width folding leaves alone.
constexpr std::string_view kIdeographicComma = "、";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<TDecimal> ReadFolded(const std::string& folded)
{
    try {
        return StrToDecimal(folded);
    } catch (const TovariError&) {
        // An answer that is no number is marked wrong, not reported.
        return std::nullopt;
    }
}

}  // namespace

bool IsBlankAnswer(std::string_view utf8) { return Trimmed(FoldFullWidthUtf8(utf8)).empty(); }

std::optional<TDecimal> ReadTypedNumber(std::string_view utf8) { return ReadFolded(FoldFullWidthUtf8(utf8)); }

std::optional<std::vector<TDecimal>> ReadTypedList(std::string_view utf8)
{
    const std::string text = FoldFullWidthUtf8(utf8);
    const std::string_view whole = Trimmed(text);
    if (whole == "なし" || whole == "無し") return std::vector<TDecimal>{};

    std::vector<TDecimal> values;
    std::string part;
    // A separator ends the part before it; blanks around a comma, or two
    // commas in a row, leave empty parts, which count for nothing.
    auto endPart = [&] {
        if (part.empty()) return true;
        const std::optional<TDecimal> value = ReadFolded(part);
        part.clear();
        if (!value) return false;
        values.push_back(*value);
        return true;
    };
    for (std::size_t i = 0; i < text.size();) {
        const bool ideographic = text.compare(i, kIdeographicComma.size(), kIdeographicComma) == 0;
        if (ideographic || text[i] == ',' || IsBlank(text[i])) {
            if (!endPart()) return std::nullopt;
            i += ideographic ? kIdeographicComma.size() : 1;
        } else {
            part += text[i++];
        }
    }
    if (!endPart() || values.empty()) return std::nullopt;
    return values;
}
