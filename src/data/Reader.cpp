#include "data/Reader.h"

#include "runtime/Checked.h"
#include "runtime/Extended.h"

#include <algorithm>
#include <cstdint>

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t'; }
bool EndsToken(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int DigitOf(char c) { return c - '0'; }

// Where the number reader stands in its text. Past the end the text reads
// as NUL, an end mark that no rule of the reader accepts. Positions count in
// 32 bits, 1-based: stepping past 2^31 - 1 raises "整数のオーバーフロー".
class TCheckedCursor {
public:
    explicit TCheckedCursor(std::string_view text) : text_(text) {}
    char Peek() const
    {
        const auto index = static_cast<std::size_t>(i_) - 1u;
        return index < text_.size() ? text_[index] : '\0';
    }
    void Advance() { CheckedInc(i_); }
    std::size_t Used() const { return static_cast<std::size_t>(i_) - 1u; }

private:
    std::string_view text_;
    std::int32_t i_ = 1;
};

// The same walk for a text shorter than 2^31 - 1 bytes, whose positions
// cannot overflow: a plain pointer.
class TPointerCursor {
public:
    explicit TPointerCursor(std::string_view text) : begin_(text.data()), p_(begin_), end_(begin_ + text.size()) {}
    char Peek() const { return p_ < end_ ? *p_ : '\0'; }
    void Advance() { ++p_; }
    std::size_t Used() const { return static_cast<std::size_t>(p_ - begin_); }

private:
    const char* begin_;
    const char* p_;
    const char* end_;
};

// The largest mantissa m for which m * 10 + 9 is still at most 2^53: up to
// there every step of the accumulator is an integer that double and
// extended precision hold exactly, so plain integer arithmetic gives the
// very value the rounded steps give.
constexpr std::uint64_t kExactMantissaLimit = ((std::uint64_t{1} << 53) - 9) / 10;

// Up to 18 significant digits (trailing zeros counted) the written decimal
// is kept as it stands: 10^18 fits a signed 64-bit significand.
constexpr std::uint64_t kWrittenLimit = 999'999'999'999'999'999;

// Reads the number at the front of the cursor's text; `used` is the length
// of its text.
template <class TCursor>
TNumberReading ReadNumberWith(TCursor c, std::size_t& used)
{
    bool negative = false;
    double v = 0;
    // The accumulator as an integer while it is exact (see above); once it
    // grows past that, each step is rounded to double from extended
    // precision as it is stored.
    std::uint64_t mantissa = 0;
    bool exact = true;
    std::int32_t fractionDigits = 0;
    std::int32_t exponent = 0;
    std::int32_t exponentSign = 1;
    // The written digits, for the exact value beside the double: the
    // mantissa while it is exact, then carried on here while they fit.
    std::uint64_t written = 0;
    bool writtenFits = true;
    auto appendDigit = [&](char ch) {
        if (exact) {
            if (mantissa <= kExactMantissaLimit) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(DigitOf(ch));
                return;
            }
            v = static_cast<double>(mantissa);
            written = mantissa;
            exact = false;
        }
        v = StoreDouble(Extended(v) * 10 + DigitOf(ch));
        if (writtenFits && written <= (kWrittenLimit - 9) / 10)
            written = written * 10 + static_cast<std::uint64_t>(DigitOf(ch));
        else
            writtenFits = false;
    };

    while (IsSkipped(c.Peek())) c.Advance();
    if (c.Peek() == '+' || c.Peek() == '-') {
        negative = c.Peek() == '-';
        c.Advance();
    }
    while (IsDigit(c.Peek())) {
        appendDigit(c.Peek());
        c.Advance();
    }
    if (c.Peek() == '.') {
        c.Advance();
        while (IsDigit(c.Peek())) {
            appendDigit(c.Peek());
            CheckedInc(fractionDigits);
            c.Advance();
        }
    }
    if (c.Peek() == 'E' || c.Peek() == 'e') {
        c.Advance();
        if (c.Peek() == '+' || c.Peek() == '-') {
            if (c.Peek() == '-') exponentSign = -1;
            c.Advance();
        }
        while (IsDigit(c.Peek())) {
            exponent = CheckedAdd<std::int32_t>(CheckedMul<std::int32_t>(exponent, 10), DigitOf(c.Peek()));
            c.Advance();
        }
    }
    if (exact) v = static_cast<double>(mantissa);

    std::int32_t n = CheckedSub(CheckedMul(exponentSign, exponent), fractionDigits);
    const std::int32_t point = n;  // the exact value's exponent
    // Zero stays zero under scaling, so the loops may stop there; a huge
    // exponent on a zero mantissa would otherwise spin for billions of steps.
    if (n > 0) {
        for (; n > 0 && v != 0; --n) v = StoreDouble(Extended(v) * 10);
    } else if (n < 0) {
        n = CheckedSub<std::int32_t>(0, n);
        for (; n > 0 && v != 0; --n) v = StoreDouble(Divide(v, 10));
    }

    used = c.Used();
    TNumberReading reading{negative ? -v : v};
    // A number that vanished below the double's range is 0 exactly too; one
    // with more digits than are kept keeps none, and stands as the shortest
    // decimal of its double.
    if (exact) written = mantissa;
    if (v == 0) {
        reading.ExactExponent = 0;
    } else if (writtenFits) {
        const auto magnitude = static_cast<std::int64_t>(written);
        reading.ExactSignificand = negative ? -magnitude : magnitude;
        reading.ExactExponent = point;
    }
    return reading;
}

TNumberReading ReadNumber(std::string_view S, std::size_t& used)
{
    if (S.size() < static_cast<std::size_t>(INT32_MAX)) return ReadNumberWith(TPointerCursor(S), used);
    return ReadNumberWith(TCheckedCursor(S), used);
}

}  // namespace

std::string_view CutToken(std::string_view& Rest)
{
    const char* const text = Rest.data();
    const std::size_t size = Rest.size();
    // Past its end the line reads as a line feed, the end mark that stops
    // both scans.
    auto at = [&](std::uint8_t pos) { return pos - 1u < size ? text[pos - 1u] : '\n'; };
    // 1-based position in an 8-bit counter: one call scans at most 254 bytes.
    std::uint8_t p = 1;

    while (IsSkipped(at(p))) CheckedInc(p);

    const std::uint8_t tokenStart = p;
    if (at(p) != '\n') {
        CheckedInc(p);  // whatever stands first, a comma included
        while (!EndsToken(at(p))) CheckedInc(p);
    }
    const std::string_view token(text + (tokenStart - 1u), static_cast<std::size_t>(p - tokenStart));
    // Drops the skipped blanks, the token and the one delimiter that ended it.
    Rest.remove_prefix(std::min<std::size_t>(p, size));
    return token;
}

void NextToken(std::string& Rest, std::string& Token)
{
    std::string_view rest = Rest;
    const std::string_view token = CutToken(rest);
    Token.assign(token);
    Rest.erase(0, Rest.size() - rest.size());
}

double TakeNumber(std::string& S)
{
    std::size_t used = 0;
    const double v = ReadNumber(S, used).Value;
    S.erase(0, used);
    return v;
}

double NumberAtFront(std::string_view S)
{
    std::size_t used = 0;
    return ReadNumber(S, used).Value;
}

TNumberReading ReadingAtFront(std::string_view S)
{
    std::size_t used = 0;
    return ReadNumber(S, used);
}

TNumberReading ReadingOf(double value, const TDecimal& exact)
{
    TNumberReading reading{value};
    if (exact.Magnitude > kWrittenLimit || exact.Exponent == kExactFromValue) return reading;
    const auto magnitude = static_cast<std::int64_t>(exact.Magnitude);
    reading.ExactSignificand = exact.Negative ? -magnitude : magnitude;
    reading.ExactExponent = exact.Exponent;
    return reading;
}
