#include "runtime/Format.h"

#include "runtime/TovariError.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

// Digits of |value| rounded half away from zero to two decimals, computed
// from the first 18 significant digits of its exact binary value.
std::string FixedDigits2(double value)
{
    char buf[64];
    // Same text as printf's "%.17e" (exact, correctly rounded), several
    // times faster: the grid formats every class value twice per load.
    const auto end = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, 17).ptr;
    *end = '\0';
    // buf: d.ddddddddddddddddde[+-]xx
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, buf + 19);  // 18 digits
    const int exp10 = std::atoi(buf + 20);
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
        if (i < 0) kept.insert(kept.begin(), '1');
        else ++kept[static_cast<size_t>(i)];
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

// The C locale, so that "." is the decimal point whatever locale the
// application has set for its process.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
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

std::string FormatInt(std::int64_t value, int width)
{
    return PadLeft(std::to_string(value), width);
}

std::string FloatToStr(double value)
{
    if (value == 0) return "0";
    if (!std::isfinite(value)) return NonFiniteText(value);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);  // 15 significant digits
    std::string s(buf);
    const size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    const int exp10 = std::atoi(s.c_str() + e + 1);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits = mantissa.substr(0, 1) + mantissa.substr(2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    if (exp10 >= -4 && exp10 < 15) {
        if (exp10 < 0) {
            out = "0." + std::string(static_cast<size_t>(-exp10 - 1), '0') + digits;
        } else if (static_cast<int>(digits.size()) <= exp10 + 1) {
            out = digits + std::string(static_cast<size_t>(exp10 + 1) - digits.size(), '0');
        } else {
            out = digits.substr(0, static_cast<size_t>(exp10 + 1)) + "." + digits.substr(static_cast<size_t>(exp10 + 1));
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(exp10);
    }
    return negative ? "-" + out : out;
}

double StrToFloat(const std::string& text)
{
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end && IsBlank(*p)) ++p;
    const char* start = p;
    if (p < end && (*p == '+' || *p == '-')) ++p;
    int digits = 0;
    while (p < end && IsDigit(*p)) { ++p; ++digits; }
    if (p < end && *p == '.') {
        ++p;
        while (p < end && IsDigit(*p)) { ++p; ++digits; }
    }
    if (digits == 0) throw TovariError::NotAFloat(text);
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-')) ++p;
        int expDigits = 0;
        while (p < end && IsDigit(*p)) { ++p; ++expDigits; }
        if (expDigits == 0) throw TovariError::NotAFloat(text);
    }
    const char* numberEnd = p;
    while (p < end && IsBlank(*p)) ++p;
    if (p != end) throw TovariError::NotAFloat(text);
    const std::string number(start, numberEnd);
    const long double v = strtold_l(number.c_str(), nullptr, CLocale());
    const double d = static_cast<double>(v);
    if (std::isinf(d)) throw TovariError::FloatOverflow();
    return d;
}
