#include "runtime/Format.h"

#include "runtime/DecimalDigits.h"
#include "runtime/DecimalReading.h"
#include "runtime/TovariError.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Digits of |value| rounded half away from zero to two decimals, computed
// from the first 18 significant digits of its exact binary value.
std::string FixedDigits2(double value)
{
    // Below 0.0009 even the 18-digit rounding leaves the first significant
    // digit past the rounding digit: nothing rounds up.
    if (std::fabs(value) < 0.0009) return "0.00";
    const DecimalNumber d = RoundToDigits(value, 18);
    const std::string digits = std::to_string(d.Significand);  // 18 digits
    const int exp10 = d.Exponent + 17;
    // value = 0.digits * 10^(exp10 + 1); keep the digits up to 10^-2.
    const int keep = exp10 + 1 + 2;  // number of digits left of the cut
    std::string kept;
    bool roundUp = false;
    if (keep <= 0) {
        kept = "0";
        roundUp = keep == 0 && digits[0] >= '5';
    } else if (keep >= 18) {
        kept = digits + std::string(static_cast<size_t>(keep - 18), '0');
    } else {
        kept = digits.substr(0, static_cast<size_t>(keep));
        roundUp = digits[static_cast<size_t>(keep)] >= '5';
    }
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<size_t>(i)];
    }
    while (kept.size() < 3) kept.insert(kept.begin(), '0');
    // strip leading zeros of the integer part, keeping one
    size_t lead = 0;
    while (lead + 3 < kept.size() && kept[lead] == '0') ++lead;
    kept.erase(0, lead);
    return kept.substr(0, kept.size() - 2) + "." + kept.substr(kept.size() - 2);
}

std::string PadLeft(std::string s, int width)
{
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
    return s;
}

bool IsBlank(char c) { return c == ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The texts of infinities and NaN, which have no digits to format.
std::string NonFiniteText(double value)
{
    if (std::isnan(value)) return "NAN";
    return std::signbit(value) ? "-INF" : "INF";
}

}  // namespace

std::string FormatFixed2(double value, int width)
{
    if (!std::isfinite(value)) return PadLeft(NonFiniteText(value), width);
    std::string body = FixedDigits2(value);
    const bool zero = body.find_first_not_of("0.") == std::string::npos;
    if (std::signbit(value) && !zero) body.insert(0, "-");
    return PadLeft(body, width);
}

std::string FormatInt(std::int64_t value, int width) { return PadLeft(std::to_string(value), width); }

std::string FloatToStr(double value)
{
    if (value == 0) return "0";
    if (!std::isfinite(value)) return NonFiniteText(value);
    const DecimalNumber d = RoundToDigits(value, 15);
    const int exp10 = d.Exponent + 14;
    const bool negative = std::signbit(value);
    std::string digits = std::to_string(d.Significand);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    if (exp10 >= -4 && exp10 < 15) {
        if (exp10 < 0) {
            out = "0." + std::string(static_cast<size_t>(-exp10 - 1), '0') + digits;
        } else if (static_cast<int>(digits.size()) <= exp10 + 1) {
            out = digits + std::string(static_cast<size_t>(exp10 + 1) - digits.size(), '0');
        } else {
            out =
                digits.substr(0, static_cast<size_t>(exp10 + 1)) + "." + digits.substr(static_cast<size_t>(exp10 + 1));
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(exp10);
    }
    return negative ? "-" + out : out;
}

namespace {

std::string WholeText(unsigned __int128 v)
{
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return text;
}

}  // namespace

std::string ShortestText(double value)
{
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    const DecimalNumber d = ShortestDigits(value);
    const std::string digits = std::to_string(d.Significand);
    const int length = static_cast<int>(digits.size());
    // Fixed notation where it is not longer than the exponent form: up to
    // five zeros after the digits, or up to three zeros between the point
    // and the digits (one fewer of each for a single digit, whose exponent
    // form needs no point).
    const int most = length == 1 ? 4 : 5;
    const int least = -(length + 3) + (length == 1 ? 1 : 0);
    if (d.Exponent >= least && d.Exponent <= most) {
        if (d.Exponent >= 0) return sign + WholeText(WholeValue(value));
        const int whole = length + d.Exponent;  // digits before the point
        if (whole <= 0) return sign + "0." + std::string(static_cast<size_t>(-whole), '0') + digits;
        return sign + digits.substr(0, static_cast<size_t>(whole)) + "." + digits.substr(static_cast<size_t>(whole));
    }
    const int exponent = d.Exponent + length - 1;
    std::string text = sign + digits.substr(0, 1);
    if (length > 1) text += "." + digits.substr(1);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    text += exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) text += '0';
    return text + std::to_string(magnitude);
}

namespace {

// A number text as StrToFloat accepts it: the sign, the digits before and
// after the point, and the power of ten of the last digit.
struct TWrittenNumber {
    bool Negative = false;
    std::string Digits;
    std::int64_t Exponent = 0;
};

TWrittenNumber ParseFloatText(const std::string& text)
{
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end && IsBlank(*p)) ++p;
    TWrittenNumber number;
    if (p < end && (*p == '+' || *p == '-')) number.Negative = *p++ == '-';
    std::int64_t fractionDigits = 0;
    while (p < end && IsDigit(*p)) number.Digits += *p++;
    if (p < end && *p == '.') {
        ++p;
        for (; p < end && IsDigit(*p); ++fractionDigits) number.Digits += *p++;
    }
    if (number.Digits.empty()) throw TovariError::NotAFloat(text);
    // Exponents are kept below 10^12: far beyond every value that does not
    // overflow or vanish, so the rest cannot change the result.
    constexpr std::int64_t kExponentCap = 1000000000000;
    std::int64_t exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool exponentNegative = false;
        if (p < end && (*p == '+' || *p == '-')) exponentNegative = *p++ == '-';
        if (p == end || !IsDigit(*p)) throw TovariError::NotAFloat(text);
        for (; p < end && IsDigit(*p); ++p) exponent = std::min(exponent * 10 + (*p - '0'), kExponentCap);
        if (exponentNegative) exponent = -exponent;
    }
    while (p < end && IsBlank(*p)) ++p;
    if (p != end) throw TovariError::NotAFloat(text);
    number.Exponent = exponent - fractionDigits;
    return number;
}

}  // namespace

double StrToFloat(const std::string& text)
{
    const TWrittenNumber number = ParseFloatText(text);
    // Read as the desktop's strtold reads: rounded once to extended
    // precision, then once more to double.
    const double d = static_cast<double>(DecimalToExtended(number.Negative, number.Digits, number.Exponent));
    if (std::isinf(d)) throw TovariError::FloatOverflow();
    return d;
}

TDecimal StrToDecimal(const std::string& text)
{
    const TWrittenNumber number = ParseFloatText(text);
    // Beyond the double's range StrToFloat raises, and so does this; far
    // below it the value is 0, as there.
    const double d = static_cast<double>(DecimalToExtended(number.Negative, number.Digits, number.Exponent));
    if (std::isinf(d)) throw TovariError::FloatOverflow();
    if (d == 0) return {};
    return DecimalFromDigits(number.Negative, number.Digits, number.Exponent);
}
