#include "data/Reader.h"

#include "runtime/Checked.h"
#include "runtime/Extended.h"

#include <cstdint>

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t'; }
bool EndsToken(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int DigitOf(char c) { return c - '0'; }

}  // namespace

void NextToken(std::string& Rest, std::string& Token)
{
    // Past its end the line reads as a line feed, the end mark that stops
    // both scans.
    auto at = [&](std::uint8_t pos) { return pos - 1u < Rest.size() ? Rest[pos - 1u] : '\n'; };
    // 1-based position in an 8-bit counter: one call scans at most 254 bytes.
    std::uint8_t p = 1;

    while (IsSkipped(at(p))) CheckedInc(p);

    const std::uint8_t tokenStart = p;
    if (at(p) != '\n') {
        CheckedInc(p);  // whatever stands first, a comma included
        while (!EndsToken(at(p))) CheckedInc(p);
    }
    Token.assign(Rest, tokenStart - 1u, static_cast<std::size_t>(p - tokenStart));
    // Drops the skipped blanks, the token and the one delimiter that ended it.
    Rest.erase(0, p);
}

double TakeNumber(std::string& S)
{
    // Past its end the text reads as NUL, an end mark that no rule below accepts.
    std::int32_t i = 1;
    auto at = [&](std::int32_t pos) {
        const auto index = static_cast<std::size_t>(pos) - 1u;
        return index < S.size() ? S[index] : '\0';
    };
    auto advance = [&] { CheckedInc(i); };

    bool negative = false;
    double v = 0;
    std::int32_t fractionDigits = 0;
    std::int32_t exponent = 0;
    std::int32_t exponentSign = 1;
    // One step of the accumulator, rounded to double as it is stored.
    auto appendDigit = [&](char c) { v = StoreDouble(Extended(v) * 10 + DigitOf(c)); };

    while (IsSkipped(at(i))) advance();
    if (at(i) == '+' || at(i) == '-') {
        negative = at(i) == '-';
        advance();
    }
    while (IsDigit(at(i))) {
        appendDigit(at(i));
        advance();
    }
    if (at(i) == '.') {
        advance();
        while (IsDigit(at(i))) {
            appendDigit(at(i));
            CheckedInc(fractionDigits);
            advance();
        }
    }
    if (at(i) == 'E' || at(i) == 'e') {
        advance();
        if (at(i) == '+' || at(i) == '-') {
            if (at(i) == '-') exponentSign = -1;
            advance();
        }
        while (IsDigit(at(i))) {
            exponent = CheckedAdd<std::int32_t>(CheckedMul<std::int32_t>(exponent, 10), DigitOf(at(i)));
            advance();
        }
    }

    std::int32_t n = CheckedSub(CheckedMul(exponentSign, exponent), fractionDigits);
    // Zero stays zero under scaling, so the loops may stop there; a huge
    // exponent on a zero mantissa would otherwise spin for billions of steps.
    if (n > 0) {
        for (; n > 0 && v != 0; --n) v = StoreDouble(Extended(v) * 10);
    } else if (n < 0) {
        n = CheckedSub<std::int32_t>(0, n);
        for (; n > 0 && v != 0; --n) v = StoreDouble(Divide(v, 10));
    }

    S.erase(0, static_cast<std::size_t>(i) - 1u);
    return negative ? -v : v;
}
