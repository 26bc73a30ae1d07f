#include "runtime/DecimalReading.h"

#include "runtime/BigUnsigned.h"
#include "runtime/Wide.h"

#include <algorithm>

namespace {

// A rounding boundary of the format (a value halfway between two of its
// neighbours) inside the range that matters has fewer than 900 significant
// digits. Digits beyond this many can only tell "exact" from "a little
// more", which one digit 1 after the kept ones says as well.
constexpr std::size_t kKeptDigits = 1200;

// Beyond 10^4940 every value overflows the format; below 10^-4960 every
// value rounds to zero (its smallest denormal is about 3.6 * 10^-4951).
constexpr std::int64_t kOverflowDigits = 4940;
constexpr std::int64_t kZeroDigits = -4960;

// The common short texts ("0.1", "2.5e3", "1234.5678") in 128 bits: up to 19
// digits and a decimal exponent from -18 to 19.
bool ReadShort(bool negative, std::string_view digits, std::int64_t exponent10, SoftExtended& result)
{
    if (digits.size() > 19 || exponent10 < -18 || exponent10 > 19) return false;
    std::uint64_t d = 0;
    for (const char c : digits) d = d * 10 + static_cast<std::uint64_t>(c - '0');
    if (exponent10 >= 0) {
        result = SoftExtended::Rounded(negative, 127, U128{d} * PowerOfTen(static_cast<int>(exponent10)), false);
        return true;
    }
    // d / 10^k with the dividend moved up to bit 127: at least 66 quotient
    // bits, since 10^18 < 2^60.
    const int up = 128 - BitLength(d);
    const U128 numerator = U128{d} << up;
    const U128 denominator = PowerOfTen(static_cast<int>(-exponent10));
    result = SoftExtended::Rounded(negative, 127 - up, numerator / denominator, numerator % denominator != 0);
    return true;
}

}  // namespace

SoftExtended DecimalToExtended(bool negative, std::string_view digits, std::int64_t exponent10)
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return SoftExtended::FromParts(negative, 0, 0);
    digits.remove_prefix(first);
    const auto size = static_cast<std::int64_t>(digits.size());
    if (size + exponent10 > kOverflowDigits) return SoftExtended::Infinity(negative);
    if (size + exponent10 < kZeroDigits) return SoftExtended::FromParts(negative, 0, 0);

    SoftExtended result;
    if (ReadShort(negative, digits, exponent10, result)) return result;

    bool more = false;
    if (digits.size() > kKeptDigits) {
        more = digits.find_first_not_of('0', kKeptDigits) != std::string_view::npos;
        exponent10 += static_cast<std::int64_t>(digits.size() - kKeptDigits);
        digits = digits.substr(0, kKeptDigits);
    }
    BigUnsigned value;
    for (std::size_t i = 0; i < digits.size(); i += 9) {
        const std::size_t end = std::min(digits.size(), i + 9);
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t j = i; j < end; ++j) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[j] - '0');
            scale *= 10;
        }
        value.MultiplySmall(scale);
        value.AddSmall(chunk);
    }
    if (more) {
        value.MultiplySmall(10);
        value.AddSmall(1);
        --exponent10;
    }

    if (exponent10 >= 0) {
        value.MultiplyPow10(static_cast<int>(exponent10));
        const int drop = std::max(0, value.BitLength() - 128);
        const bool sticky = value.AnyBitBelow(drop);
        value.ShiftRight(drop);
        return SoftExtended::Rounded(negative, 127 + drop, value.Low128(), sticky);
    }
    BigUnsigned denominator(1);
    denominator.MultiplyPow10(static_cast<int>(-exponent10));
    // The dividend moved to give a quotient of about 70 bits; bits moved out
    // below only count as "not exact".
    const int excess = value.BitLength() - denominator.BitLength() - 70;
    bool sticky = false;
    if (excess < 0) {
        value.ShiftLeft(-excess);
    } else {
        sticky = value.AnyBitBelow(excess);
        value.ShiftRight(excess);
    }
    const U128 quotient = value.DivideInto(denominator);
    return SoftExtended::Rounded(negative, 127 + excess, quotient, sticky || !value.IsZero());
}
