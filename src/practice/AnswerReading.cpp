#include "practice/AnswerReading.h"

#include "data/FullWidth.h"
#include "runtime/Format.h"
#include "runtime/TovariError.h"

#include <array>
#include <string>

namespace {

// The separators of a list besides the ASCII comma (which the full-width
// comma folds to) and blanks, which the full-width folding leaves alone.
constexpr std::array<std::string_view, 3> kListSeparators{"、", "・", "と"};
constexpr std::string_view kFullWidthSlash = "／";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The full-width folding, and the full-width slash read as "/".
std::string Folded(std::string_view utf8)
{
    std::string text = FoldFullWidthUtf8(utf8);
    for (std::size_t at = text.find(kFullWidthSlash); at != std::string::npos; at = text.find(kFullWidthSlash, at))
        text.replace(at, kFullWidthSlash.size(), "/");
    return text;
}

std::optional<TDecimal> ReadDecimal(const std::string& folded)
{
    try {
        return StrToDecimal(folded);
    } catch (const TovariError&) {
        // An answer that is no number is marked wrong, not reported.
        return std::nullopt;
    }
}

std::optional<TFraction> ReadFolded(const std::string& folded)
{
    const std::size_t slash = folded.find('/');
    if (slash == std::string::npos) {
        const std::optional<TDecimal> value = ReadDecimal(folded);
        if (!value) return std::nullopt;
        return FractionOf(*value);
    }
    // A second slash makes the denominator no number.
    const std::optional<TDecimal> over = ReadDecimal(folded.substr(0, slash));
    const std::optional<TDecimal> under = ReadDecimal(folded.substr(slash + 1));
    if (!over || !under) return std::nullopt;
    return Quotient(*over, *under);
}

// The length of the separator at `at`, 0 when none is there.
std::size_t SeparatorAt(const std::string& text, std::size_t at)
{
    if (text[at] == ',' || IsBlank(text[at])) return 1;
    for (const std::string_view separator : kListSeparators)
        if (text.compare(at, separator.size(), separator) == 0) return separator.size();
    return 0;
}

}  // namespace

bool IsBlankAnswer(std::string_view utf8) { return Trimmed(Folded(utf8)).empty(); }

std::string TypedAsRead(std::string_view utf8) { return std::string(Trimmed(Folded(utf8))); }

std::optional<TFraction> ReadTypedNumber(std::string_view utf8) { return ReadFolded(Folded(utf8)); }

std::optional<std::vector<TFraction>> ReadTypedList(std::string_view utf8)
{
    const std::string text = Folded(utf8);
    const std::string_view whole = Trimmed(text);
    if (whole == "なし" || whole == "無し") return std::vector<TFraction>{};

    std::vector<TFraction> values;
    std::string part;
    // A separator ends the part before it; blanks around a comma, or two
    // commas in a row, leave empty parts, which count for nothing.
    auto endPart = [&] {
        if (part.empty()) return true;
        const std::optional<TFraction> value = ReadFolded(part);
        part.clear();
        if (!value) return false;
        values.push_back(*value);
        return true;
    };
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t separator = SeparatorAt(text, i)) {
            if (!endPart()) return std::nullopt;
            i += separator;
        } else {
            part += text[i++];
        }
    }
    if (!endPart() || values.empty()) return std::nullopt;
    return values;
}
