/*
 * Reads numbers from edit and spin box text, folding full-width forms before parsing. The integer
 * functions build on TypedInteger, whose empty result IntegerOfTyped replaces with a fallback and
 * IntegerWithinOfTyped passes on.
 */
#include "data/TypedNumber.h"

#include "data/FullWidth.h"
#include "runtime/Checked.h"
#include "runtime/Format.h"
#include "runtime/TovariError.h"

#include <algorithm>
#include <charconv>

double NumberOfTyped(const std::string& typed)
{
    const std::string folded = FoldFullWidthUtf8(typed);
    try {
        return StrToFloat(folded);
    } catch (const TovariError& e) {
        // Matching the message singles out the error that quotes the folded text; other errors
        // keep their own wording.
        if (folded != typed && e.Message() == TovariError::NotAFloat(folded).Message())
            throw TovariError::NotAFloat(typed);
        throw;
    }
}

namespace {

std::optional<int> TypedInteger(const std::string& typed)
{
    const std::string folded = FoldFullWidthUtf8(typed);
    std::size_t at = folded.find_first_not_of(' ');
    if (at == std::string::npos) return std::nullopt;
    // from_chars takes a minus but no plus.
    if (folded[at] == '+' && at + 1 < folded.size() && folded[at + 1] != '-') ++at;
    const char* first = folded.data() + at;
    const char* last = folded.data() + folded.size();
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value, 10);
    // Parsing stops at the first unusable character, so "12.5" ends at the dot and fails end !=
    // last; a number too large for int sets error.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace

int IntegerOfTyped(const std::string& typed, int fallback) { return TypedInteger(typed).value_or(fallback); }

int SteppedOfTyped(const std::string& typed, int step, int least, int most)
{
    // The value typed is held to the range first, as the spin edit's own value is.
    const long long from = std::clamp<long long>(IntegerOfTyped(typed, least), least, most);
    // With limits 1 to 10 and step 1, a typed 50 is held to 10 and stays there, while 0 becomes 1,
    // then 2.
    return static_cast<int>(std::clamp<long long>(from + step, least, most));
}

std::uint8_t SampleColumnOfTyped(const std::string& typed)
{
    // Unreadable text becomes column 1, but 256 reaches the range check and raises.
    return RangeChecked<std::uint8_t>(IntegerOfTyped(typed, 1));
}

std::optional<int> IntegerWithinOfTyped(const std::string& typed, int least, int most)
{
    const std::optional<int> value = TypedInteger(typed);
    if (!value || *value < least || *value > most) return std::nullopt;
    return value;
}
