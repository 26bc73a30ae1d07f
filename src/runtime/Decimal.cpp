#include "runtime/Decimal.h"

#include "runtime/BigUnsigned.h"
#include "runtime/DecimalDigits.h"
#include "runtime/TovariError.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kDigits = 38;

constexpr std::array<U128, 40> MakePowers()
{
    std::array<U128, 40> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}
// 10^0 .. 10^39 (10^39 still fits 128 bits).
constexpr std::array<U128, 40> kPowers = MakePowers();

// Number of decimal digits; 0 for 0.
int DigitCount(U128 m)
{
    int n = 0;
    while (n < static_cast<int>(kPowers.size()) && m >= kPowers[static_cast<std::size_t>(n)]) ++n;
    return n;
}

// m / 10^k rounded half to even, k >= 0.
U128 DropDigits(U128 m, int k)
{
    if (k == 0) return m;
    if (k >= static_cast<int>(kPowers.size())) return 0;  // m < 2^128 < 10^39 / 2
    const U128 power = kPowers[static_cast<std::size_t>(k)];
    U128 q = m / power;
    const U128 r = m % power;
    const U128 half = power / 2;  // 10^k is even
    if (r > half || (r == half && (q & 1) != 0)) ++q;
    return q;
}

// Brings a magnitude below 10^38, rounding half to even when it must.
TDecimal Normalized(bool negative, U128 m, std::int64_t exponent)
{
    if (m >= kPowers[kDigits]) {
        const int excess = DigitCount(m) - kDigits;
        m = DropDigits(m, excess);
        exponent += excess;
        if (m == kPowers[kDigits]) {
            m /= 10;
            ++exponent;
        }
    }
    return {m, static_cast<std::int32_t>(exponent), negative && m != 0};
}

// The magnitude of a at the exponent `to` (to <= a.Exponent must leave it
// below 10^38 + something that fits; to > a.Exponent rounds).
U128 MagnitudeAt(const TDecimal& a, std::int64_t to)
{
    if (to >= a.Exponent) return DropDigits(a.Magnitude, static_cast<int>(std::min<std::int64_t>(to - a.Exponent, 40)));
    return a.Magnitude * kPowers[static_cast<std::size_t>(a.Exponent - to)];
}

// a's magnitude at the finer exponent of a and b, when that surely stays
// below 10^38 (10^k < 2^(4k)): the quick way of sums and comparisons.
bool QuickAlign(const TDecimal& a, const TDecimal& b, U128& ma, U128& mb)
{
    ma = a.Magnitude;
    mb = b.Magnitude;
    if (a.Exponent == b.Exponent) return true;
    const std::int64_t diff = static_cast<std::int64_t>(a.Exponent) - b.Exponent;
    if (diff > 0) {
        if (diff > kDigits || BitLength(ma) + 4 * diff > 126) return false;
        ma *= kPowers[static_cast<std::size_t>(diff)];
    } else {
        if (-diff > kDigits || BitLength(mb) - 4 * diff > 126) return false;
        mb *= kPowers[static_cast<std::size_t>(-diff)];
    }
    return true;
}

// Where a's leading digit stands: a value below 10^Top(a) and at least
// 10^(Top(a) - 1).
std::int64_t Top(const TDecimal& a) { return static_cast<std::int64_t>(DigitCount(a.Magnitude)) + a.Exponent; }

int CompareMagnitudes(const TDecimal& a, const TDecimal& b)
{
    U128 qa = 0;
    U128 qb = 0;
    if (QuickAlign(a, b, qa, qb)) return qa < qb ? -1 : qa > qb ? 1 : 0;
    if (a.IsZero() || b.IsZero()) return a.IsZero() ? (b.IsZero() ? 0 : -1) : 1;
    const std::int64_t ta = Top(a);
    const std::int64_t tb = Top(b);
    if (ta != tb) return ta < tb ? -1 : 1;
    // Same leading place: the one with the larger exponent has fewer digits
    // and scales up to the other's count without overflow.
    const std::int64_t to = std::min(a.Exponent, b.Exponent);
    const U128 ma = MagnitudeAt(a, to);
    const U128 mb = MagnitudeAt(b, to);
    return ma < mb ? -1 : ma > mb ? 1 : 0;
}

std::string DigitsOf(U128 m)
{
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    return text;
}

std::string PadLeft(std::string s, int width)
{
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

}  // namespace

TDecimal DecimalOf(std::int64_t significand, std::int32_t exponent)
{
    const bool negative = significand < 0;
    const U128 m = negative ? U128{0} - static_cast<U128>(significand) : static_cast<U128>(significand);
    return {static_cast<U128>(static_cast<std::uint64_t>(m)), exponent, negative};
}

TDecimal DecimalOfDouble(double value)
{
    if (value == 0) return {};
    const DecimalNumber d = ShortestDigits(value);
    return {U128{d.Significand}, d.Exponent, std::signbit(value)};
}

TDecimal DecimalFromDigits(bool negative, std::string_view digits, std::int64_t exponent10)
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return {};
    digits.remove_prefix(first);
    U128 m = 0;
    const std::size_t kept = std::min<std::size_t>(digits.size(), kDigits);
    for (std::size_t i = 0; i < kept; ++i) m = m * 10 + static_cast<unsigned>(digits[i] - '0');
    if (kept < digits.size()) {
        // Half to even on the digits left out.
        const char next = digits[kept];
        const bool rest = digits.find_first_not_of('0', kept + 1) != std::string_view::npos;
        if (next > '5' || (next == '5' && (rest || (m & 1) != 0))) ++m;
        exponent10 += static_cast<std::int64_t>(digits.size() - kept);
    }
    return Normalized(negative, m, exponent10);
}

int Compare(const TDecimal& a, const TDecimal& b)
{
    const bool na = a.Negative && !a.IsZero();
    const bool nb = b.Negative && !b.IsZero();
    if (na != nb) return na ? -1 : 1;
    const int c = CompareMagnitudes(a, b);
    return na ? -c : c;
}

TDecimal Add(const TDecimal& a, const TDecimal& b)
{
    if (b.IsZero()) return a;
    if (a.IsZero()) return b;
    U128 ma = 0;
    U128 mb = 0;
    std::int64_t to = std::min(a.Exponent, b.Exponent);
    if (!QuickAlign(a, b, ma, mb)) {
        // The finer exponent where both fit 38 digits; a coarser one
        // (rounding) only when a span of more than 38 digits lies between them.
        to = std::max({to, Top(a) - kDigits, Top(b) - kDigits});
        ma = MagnitudeAt(a, to);
        mb = MagnitudeAt(b, to);
    }
    if (a.Negative == b.Negative) return Normalized(a.Negative, ma + mb, to);  // below 2 × 10^38
    if (ma >= mb) return Normalized(a.Negative, ma - mb, to);
    return Normalized(b.Negative, mb - ma, to);
}

TDecimal Negated(const TDecimal& a) { return {a.Magnitude, a.Exponent, !a.Negative && !a.IsZero()}; }

TDecimal Subtract(const TDecimal& a, const TDecimal& b) { return Add(a, Negated(b)); }

TDecimal MultiplySmall(const TDecimal& a, std::int64_t factor)
{
    const bool negative = a.Negative != (factor < 0);
    const U128 f = factor < 0 ? U128{0} - static_cast<U128>(factor) : static_cast<U128>(factor);
    U128 m = a.Magnitude;
    std::int64_t exponent = a.Exponent;
    // Rounded first only when the product would not fit 128 bits (far more
    // than 38 digits in any case).
    const U128 most = ~U128{0};
    if (f != 0 && m > most / f) {
        const int excessBits = BitLength(m) + BitLength(f) - 128;
        const int drop = excessBits * 3 / 10 + 1;  // a digit is more than 3.3 bits
        m = DropDigits(m, drop);
        exponent += drop;
    }
    return Normalized(negative, m * f, exponent);
}

TDecimal Half(const TDecimal& a)
{
    TDecimal r = MultiplySmall(a, 5);
    --r.Exponent;
    return r;
}

TDecimal Quarter(const TDecimal& a)
{
    TDecimal r = MultiplySmall(a, 25);
    r.Exponent -= 2;
    return r;
}

TDecimal OneAndAHalf(const TDecimal& a)
{
    TDecimal r = MultiplySmall(a, 15);
    --r.Exponent;
    return r;
}

TDecimal RoundHalfUp(const TDecimal& a, int decimals)
{
    if (a.Exponent >= -decimals) return a;
    const std::int64_t k = -static_cast<std::int64_t>(decimals) - a.Exponent;
    U128 q = 0;
    if (k < static_cast<std::int64_t>(kPowers.size())) {
        const U128 power = kPowers[static_cast<std::size_t>(k)];
        q = a.Magnitude / power;
        if ((a.Magnitude % power) * 2 >= power) ++q;
    }
    return {q, -decimals, a.Negative && q != 0};
}

TDecimal QuotientRounded2(const TDecimal& sum, std::int64_t count)
{
    // As the floating-point division by zero raises.
    if (count == 0) throw sum.IsZero() ? TovariError::FloatInvalid() : TovariError::FloatZeroDivide();
    const bool negative = sum.Negative != (count < 0);
    const U128 n = count < 0 ? U128{0} - static_cast<U128>(count) : static_cast<U128>(count);
    const std::int64_t shift = static_cast<std::int64_t>(sum.Exponent) + 2;  // sum × 100 = M × 10^shift
    U128 numerator = sum.Magnitude;
    U128 denominator = n;
    std::int64_t exponent = -2;
    if (shift >= 0) {
        // The point moved right as far as 127 bits allow; beyond that the
        // quotient is rounded at a coarser place (an absurd mean of 39 or
        // more digits).
        std::int64_t s = 0;
        while (s < shift && BitLength(numerator) + 4 <= 127) {
            numerator *= 10;
            ++s;
        }
        exponent += shift - s;
    } else {
        const std::int64_t k = -shift;
        if (k >= static_cast<std::int64_t>(kPowers.size()) ||
            BitLength(n) + BitLength(kPowers[static_cast<std::size_t>(k)]) > 127)
            return {0, -2, false};  // the denominator exceeds twice any numerator
        denominator = n * kPowers[static_cast<std::size_t>(k)];
    }
    U128 q = numerator / denominator;
    if ((numerator % denominator) * 2 >= denominator) ++q;
    return {q, static_cast<std::int32_t>(exponent), negative && q != 0};
}

namespace {

BigUnsigned BigOf(U128 m)
{
    BigUnsigned big(static_cast<std::uint64_t>(m >> 64));
    big.ShiftLeft(32);
    big.AddSmall(static_cast<std::uint32_t>(m >> 32));
    big.ShiftLeft(32);
    big.AddSmall(static_cast<std::uint32_t>(m));
    return big;
}

// The rounded quotient of two magnitudes at one exponent, ties to even;
// false beyond 2^63 - 1.
bool RoundedRatio(BigUnsigned a, const BigUnsigned& b, U128& q)
{
    if (a.BitLength() - b.BitLength() > 64) return false;
    q = a.DivideInto(b);  // a keeps the remainder
    a.ShiftLeft(1);
    const int half = Compare(a, b);
    if (half > 0 || (half == 0 && (q & 1) != 0)) ++q;
    return q <= static_cast<U128>(INT64_MAX);
}

}  // namespace

bool RoundedQuotient(const TDecimal& a, const TDecimal& b, std::int64_t& quotient)
{
    U128 q = 0;
    U128 ma = 0;
    U128 mb = 0;
    if (QuickAlign(a, b, ma, mb)) {
        if (ma / mb > static_cast<U128>(INT64_MAX)) return false;
        q = ma / mb;
        const U128 twice = (ma % mb) * 2;  // below 2 x 10^38
        if (twice > mb || (twice == mb && (q & 1) != 0)) ++q;
        if (q > static_cast<U128>(INT64_MAX)) return false;
    } else {
        // Exponents far apart: the same at any size.
        const std::int32_t to = std::min(a.Exponent, b.Exponent);
        BigUnsigned big = BigOf(a.Magnitude);
        big.MultiplyPow10(a.Exponent - to);
        BigUnsigned divisor = BigOf(b.Magnitude);
        divisor.MultiplyPow10(b.Exponent - to);
        if (!RoundedRatio(big, divisor, q)) return false;
    }
    const auto whole = static_cast<std::int64_t>(q);
    quotient = a.Negative != b.Negative ? -whole : whole;
    return true;
}

bool HasMoreDecimals(const TDecimal& a, int decimals)
{
    if (a.Exponent >= -decimals) return false;
    const std::int64_t k = -static_cast<std::int64_t>(decimals) - a.Exponent;
    if (k >= static_cast<std::int64_t>(kPowers.size())) return !a.IsZero();
    return a.Magnitude % kPowers[static_cast<std::size_t>(k)] != 0;
}

std::string FixedText2(const TDecimal& a, int width)
{
    const TDecimal r = RoundHalfUp(a, 2);
    std::string digits = DigitsOf(r.Magnitude);
    if (r.Magnitude != 0) digits.append(static_cast<std::size_t>(r.Exponent + 2), '0');
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    digits.insert(digits.size() - 2, ".");
    if (r.Negative && r.Magnitude != 0) digits.insert(0, "-");
    return PadLeft(digits, width);
}

std::string ExactText(const TDecimal& a)
{
    if (a.IsZero()) return "0";
    std::string digits = DigitsOf(a.Magnitude);
    if (a.Exponent >= 0) {
        digits.append(static_cast<std::size_t>(a.Exponent), '0');
    } else {
        const auto decimals = static_cast<std::size_t>(-static_cast<std::int64_t>(a.Exponent));
        if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
        digits.insert(digits.size() - decimals, ".");
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    return a.Negative ? "-" + digits : digits;
}
