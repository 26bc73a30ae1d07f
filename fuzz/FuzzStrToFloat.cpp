// StrToFloat on arbitrary text: it accepts exactly the texts of the number
// grammar (blanks, sign, digits with at most one ".", an exponent with at
// least one digit, blanks), refuses every other text with the conversion
// error naming it, and gives the value that the C library reads.
#include "FuzzCheck.h"

#include "runtime/Format.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool AllDigits(const std::string& s)
{
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The text between the blanks at both ends, or nothing when the text
// does not fit the grammar.
bool NumberCore(const std::string& text, std::string& core)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    core = text.substr(first, text.find_last_not_of(' ') - first + 1);

    std::string unsigned_ = core;
    if (unsigned_[0] == '+' || unsigned_[0] == '-') unsigned_.erase(0, 1);
    const std::size_t e = unsigned_.find_first_of("eE");
    std::string mantissa = unsigned_.substr(0, e);
    const std::size_t dot = mantissa.find('.');
    if (dot != std::string::npos) mantissa.erase(dot, 1);
    if (mantissa.empty() || !AllDigits(mantissa)) return false;
    if (e == std::string::npos) return true;
    std::string exponent = unsigned_.substr(e + 1);
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) exponent.erase(0, 1);
    return !exponent.empty() && AllDigits(exponent);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string core;
    const bool fits = NumberCore(text, core);

    double value = 0;
    try {
        value = StrToFloat(text);
    } catch (const TovariError& error) {
        if (error.Message() == TovariError::NotAFloat(text).Message()) {
            FUZZ_REQUIRE(!fits);
        } else {
            // The only other refusal is a number beyond the double range.
            FUZZ_REQUIRE(error.Message() == TovariError::FloatOverflow().Message());
            FUZZ_REQUIRE(fits && std::fabs(std::strtod(core.c_str(), nullptr)) >= DBL_MAX / 2);
        }
        return 0;
    }
    FUZZ_REQUIRE(fits);
    FUZZ_REQUIRE(std::isfinite(value));
    FUZZ_REQUIRE(std::signbit(value) == (core[0] == '-'));
    // Read through extended precision, the value may differ from the C
    // library's nearest double by the second rounding, never by more.
    const double expected = std::strtod(core.c_str(), nullptr);
    FUZZ_REQUIRE(value == expected || std::nextafter(expected, value) == value);
    return 0;
}
