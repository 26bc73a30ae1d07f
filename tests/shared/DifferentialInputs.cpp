/*
 * Draws random and deliberately awkward inputs, each a number text or a table. NextInput picks a
 * family by weight and hands it to InputOf, which calls the one function that builds that family.
 * These functions share no state but the generator passed through them, so one more or one fewer
 * draw anywhere shifts every later input of the same seed. The reader family also runs both digit
 * readers here on each candidate and keeps only texts on which they disagree; the other rounding
 * families are built from integers and powers of two so that the disagreement follows from the
 * construction.
 */
#include "DifferentialInputs.h"

#include "ExactDecimal.h"

#include "runtime/Wide.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Every draw from the generator stands in a statement of its own, a
// condition, or the one argument of a call that draws: the order in which a
// compiler evaluates the operands of "+" or the arguments of a call is its
// own choice, and every build must draw in the same order.

namespace {

// x rounded to `bits` significant bits, ties to even.
U128 RoundToBits(U128 x, int bits)
{
    // With bits = 3, 9 (1001) is a tie and stays at 8, as the last kept bit of 8 is 0; 11 (1011)
    // is a tie too and goes up to 12.
    const int drop = BitLength(x) - bits;
    if (drop <= 0) return x;
    const U128 unit = U128{1} << drop;
    const U128 rest = x & (unit - 1);
    const U128 half = unit >> 1;
    U128 kept = x - rest;
    // The carry may run through all kept bits, 15 to 16 for 3 bits; the result is then a power of
    // two and still fits.
    if (rest > half || (rest == half && (kept & unit) != 0)) kept += unit;
    return kept;
}

char Digit(Random64& random) { return static_cast<char>('0' + random.Below(10)); }

std::string Digits(Random64& random, std::int64_t count)
{
    std::string s;
    for (std::int64_t i = 0; i < count; ++i) s += Digit(random);
    return s;
}

std::string Blanks(Random64& random)
{
    std::string s;
    while (random.OneIn(3)) s += random.OneIn(2) ? ' ' : '\t';
    return s;
}

std::string Sign(Random64& random)
{
    switch (random.Below(6)) {
    case 0: return "-";
    case 1: return "+";
    default: return "";
    }
}

// The draw for "+" is made only when e is not negative, so the number of draws depends on e. The
// minus sign is written apart and the digits come from -e.
std::string Exponent(Random64& random, std::int64_t lo, std::int64_t hi)
{
    const std::int64_t e = random.Between(lo, hi);
    std::string s = random.OneIn(2) ? "e" : "E";
    if (e < 0)
        s += "-";
    else if (random.OneIn(3))
        s += "+";
    return s + std::to_string(e < 0 ? -e : e);
}

std::string Tail(Random64& random)
{
    static const char kTail[] = " \t,abcE.+-x";
    if (!random.OneIn(8)) return "";
    // The - 1 leaves out the closing NUL of the array. An "E" followed by the two digits below can
    // turn the tail into an exponent, "3.5" into "3.5E12".
    std::string s(1, kTail[random.Below(sizeof kTail - 1)]);
    if (random.OneIn(2)) s += Digits(random, 2);
    return s;
}

// Each part may be empty, so texts without a digit, such as "", "-" or ".", come up as well.
std::string TypedNumber(Random64& random)
{
    std::string s = Blanks(random);
    s += Sign(random);
    s += Digits(random, random.Between(0, 8));
    if (random.OneIn(2)) s += "." + Digits(random, random.Between(0, 6));
    if (random.OneIn(7)) s += Exponent(random, -30, 30);
    s += Tail(random);
    return s;
}

std::string LongMantissa(Random64& random)
{
    const std::int64_t length = random.Between(17, 40);
    std::string digits = Digits(random, length);
    // Both ends are included: the point may stand before the first digit or after the last.
    if (random.OneIn(2)) digits.insert(static_cast<std::size_t>(random.Between(0, length)), ".");
    std::string s = Sign(random) + digits;
    if (random.OneIn(4)) s += Exponent(random, -40, 40);
    s += Tail(random);
    return s;
}

std::string ManyDecimals(Random64& random)
{
    std::string s = Sign(random);
    s += Digits(random, random.Between(0, 3));
    s += ".";
    s += Digits(random, random.Between(20, 60));
    s += Tail(random);
    return s;
}

std::string NearLimits(Random64& random)
{
    std::string s = Sign(random);
    s += Digits(random, random.Between(1, 20));
    // At least one digit was drawn, so the point goes right before the last digit and never ahead
    // of the sign: "-5" becomes "-.5".
    if (random.OneIn(3)) s.insert(s.size() - 1, ".");
    static const std::int64_t kEdges[] = {2147483647, 2147483648, 4294967296, 999999999999};
    // One text in twenty gets an exponent at or past the end of the signed 32-bit range, far
    // beyond what a double can hold.
    if (random.OneIn(20)) {
        s += random.OneIn(2) ? "e" : "e-";
        s += std::to_string(kEdges[random.Below(4)]);
    } else {
        // The two ends are drawn apart and may come out crossed, 280 and -280; min and max put
        // them in order, since Between needs lo <= hi.
        const std::int64_t lo = random.OneIn(2) ? 280 : -345;
        const std::int64_t hi = random.OneIn(2) ? 330 : -280;
        s += Exponent(random, std::min(lo, hi), std::max(lo, hi));
    }
    return s;
}

std::string Garbage(Random64& random)
{
    static const char kChars[] = "0123456789+-.eE \t,x";
    std::string s;
    for (std::int64_t i = random.Between(0, 12); i > 0; --i) s += kChars[random.Below(sizeof kChars - 1)];
    return s;
}

// Halfway between two doubles (2m + 1) * 2^(e - 1), written out exactly, or
// moved a hair up or down.
std::string Halfway(Random64& random)
{
    // Setting bit 52 makes m a full 53-bit mantissa, so 2m + 1 has 54 bits and lies midway between
    // 2m and 2(m + 1). With e - 53 as the power of two, the value lies between 2^e and 2^(e + 1).
    const std::uint64_t m = (random.Next() >> 11) | (std::uint64_t{1} << 52);
    const int e = static_cast<int>(random.OneIn(50) ? random.Between(-1120, 970) : random.Between(-120, 60));
    const std::string exact = ExactDecimalText(2 * m + 1, e - 53);
    const std::size_t split = exact.find('e');
    std::string digits = exact.substr(0, split);
    std::int64_t exp10 = std::stoll(exact.substr(split + 1));
    // A third of the texts move up, a third down and a third stay exact. Up: 125e0 becomes
    // 125000001e-6, which is 125.000001.
    if (random.OneIn(3)) {
        digits += "000001";
        exp10 -= 6;
    } else if (random.OneIn(2)) {
        // Down: the last nonzero digit is lowered, so no borrow is needed, and the zeros after it
        // move into the exponent. 1250e0 becomes 125e1, then 124e1, then 124999999e-5, which is
        // 1249.99999. The search for that digit ends because the value is not zero.
        std::size_t last = digits.size() - 1;
        while (digits[last] == '0') --last;
        exp10 += static_cast<std::int64_t>(digits.size() - last - 1);
        digits.erase(last + 1);
        --digits[last];
        digits += "999999";
        exp10 -= 6;
    }
    // d.ddd...e(x) or the digits with the exponent as they are.
    if (random.OneIn(2))
        return Sign(random) + digits.substr(0, 1) + "." + digits.substr(1) + "e" +
               std::to_string(exp10 + static_cast<std::int64_t>(digits.size()) - 1);
    // The same value in either form: digits 125 with exponent 0 give "1.25e2" above and "125e0"
    // here.
    return Sign(random) + digits + "e" + std::to_string(exp10);
}

double FromBits(std::uint64_t bits)
{
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Kind 0 gives values with one decimal from -20 to 2020, kind 1 small integers with many repeats,
// kind 2 random fractions with magnitudes from 2^-60 to just under 2^61, kind 3 any finite bit
// pattern, subnormals included, and the rest five values from 100 to 101 in quarters, so ties are
// frequent.
double TableValue(Random64& random, int kind)
{
    switch (kind) {
    case 0: {
        const std::int64_t whole = random.Between(0, 20000);
        return static_cast<double>(whole * 10 + random.Between(-200, 200)) / 10;
    }
    case 1: return static_cast<double>(random.Between(-50, 50));
    case 2: {
        const std::uint64_t bits = random.Next() & ~(std::uint64_t{0x7ff} << 52);
        return FromBits(bits | (static_cast<std::uint64_t>(random.Between(1023 - 60, 1023 + 60)) << 52));
    }
    case 3: {
        double d = FromBits(random.Next());
        while (!std::isfinite(d)) d = FromBits(random.Next());
        return d;
    }
    default: return static_cast<double>(random.Below(5)) * 0.25 + 100;
    }
}

// Out of 100 draws about 80 give 1, 10 give 1 to 9, 5 give 0, 3 are negative and 2 reach up to
// 2^28. Eight rows of 2^28 already total 2^31, more than a signed 32-bit sum holds.
std::int32_t Frequency(Random64& random)
{
    const std::uint64_t r = random.Below(100);
    if (r < 80) return 1;
    if (r < 90) return static_cast<std::int32_t>(random.Between(1, 9));
    if (r < 95) return 0;
    if (r < 98) return static_cast<std::int32_t>(random.Between(-3, -1));
    return static_cast<std::int32_t>(random.Between(1, 1 << 28));
}

TTableState NewTable(std::uint8_t method)
{
    TTableState s;
    s.Method = method;
    s.FenceWhiskers = true;
    return s;
}

// Rows count from 1, so the counter goes up before the write. The caller must leave room for the
// row; the largest table built here has 255.
void AddRow(TTableState& s, double value, std::int32_t freq)
{
    ++s.RowCount;
    s.Rows[s.RowCount] = {value, freq, 0, 0};
}

TDifferentialInput RandomTable(Random64& random)
{
    TDifferentialInput in;
    in.Family = TInputFamily::RandomTable;
    in.Table = NewTable(static_cast<std::uint8_t>(random.Between(1, 6)));
    TTableState& s = in.Table;
    const int kind = static_cast<int>(random.Below(5));
    const std::int64_t rows = random.OneIn(20) ? random.Between(100, 255) : random.Between(1, 40);
    for (std::int64_t r = 0; r < rows; ++r) {
        // A table keeps mostly to one kind of value, but one row in ten draws its kind afresh,
        // which mixes magnitudes.
        const double value = TableValue(random, random.OneIn(10) ? static_cast<int>(random.Below(5)) : kind);
        AddRow(s, value, Frequency(random));
    }
    s.Descending = random.OneIn(2);
    static const double kWidths[] = {0.1, 0.5, 1, 2, 2.5, 5, 10};
    if (!random.OneIn(3)) {
        // A width taken from TableValue may be zero or negative; the next line turns the sign for
        // a descending table whatever it was.
        s.ClassWidth = random.OneIn(3) ? TableValue(random, kind) : kWidths[random.Below(7)];
        if (s.Descending) s.ClassWidth = -s.ClassWidth;
        s.ClassBase = random.OneIn(2) ? 0 : random.OneIn(2) ? 0.05 : TableValue(random, kind);
    }
    in.Regroup = random.OneIn(2);
    return in;
}

TDifferentialInput ReaderSteps(Random64& random)
{
    TDifferentialInput in;
    in.Family = TInputFamily::ReaderSteps;
    for (;;) {
        std::string digits(1, static_cast<char>('1' + random.Below(9)));
        digits += Digits(random, random.Between(21, 32));
        // At most 33 digits keep the value below 10^33, the bound of the two readers. A step parts
        // them when v * 10 is a tie between two doubles and the added digit is too small to
        // survive in 64 bits; most texts have no such step and are drawn again.
        if (ReadDigits64(digits) == ReadDigits113(digits)) continue;
        in.Text = random.OneIn(2) ? "-" : "";
        in.Text += digits;
        if (random.OneIn(4)) in.Text += " ";
        return in;
    }
}

// The inverse of an odd number modulo 2^64 (Newton's iteration).
std::uint64_t OddInverse(std::uint64_t f)
{
    // An odd f is its own inverse modulo 8, so the start is right in 3 bits and each step doubles
    // that: 6, 12, 24, 48, 96. For f = 3 the first step gives 3 * (2 - 9) = -21, and 3 * -21 = -63
    // is 1 modulo 64. Unsigned wraparound does the reduction modulo 2^64.
    std::uint64_t inverse = f;
    for (int i = 0; i < 6; ++i) inverse *= 2 - f * inverse;
    return inverse;
}

// f * m with 84 bits whose bits below the 53 kept by a double are 1, ten 0s,
// then a nonzero rest below the 64 bits of the extended format: rounded to
// 64 bits it is a tie between two doubles and goes to the even one; exact,
// it lies above the tie. The kept 53 bits are even, so the two differ.
TDifferentialInput MeanProduct(Random64& random)
{
    TDifferentialInput in;
    in.Family = TInputFamily::MeanProduct;
    for (;;) {
        const std::uint64_t f = ((std::uint64_t{1} << 30) + (random.Next() >> 35)) | 1;
        const std::uint64_t mask31 = (std::uint64_t{1} << 31) - 1;
        // The wanted low 31 bits of the product: bit 30 set, then zeros, then a rest below 2^19.
        // In an 84-bit product the last of 64 bits is worth 2^20, so the rest is under half of it
        // and is rounded away.
        const std::uint64_t target = (std::uint64_t{1} << 30) + random.Between(1, (1 << 19) - 1);
        // Multiplying by the inverse of f solves f * residue = target modulo 2^31. The multiple of
        // 2^31 added next leaves those low bits alone and brings m to exactly 53 bits, so it
        // converts to double without rounding.
        const std::uint64_t residue = (OddInverse(f) * target) & mask31;
        const std::uint64_t m = residue + (static_cast<std::uint64_t>(random.Between(1 << 21, (1 << 22) - 1)) << 31);
        const U128 product = U128{f} * m;
        // A 31-bit by 53-bit product may have only 83 bits, which would shift the pattern by a
        // place. Bit 31 is the last one a double keeps and must be 0 for the tie to go down.
        if (BitLength(product) != 84 || ((product >> 31) & 1) != 0) continue;
        const int e = static_cast<int>(random.Between(-50, -30));
        const double value = std::ldexp(static_cast<double>(m), e);
        in.Table = NewTable(static_cast<std::uint8_t>(random.Between(1, 6)));
        AddRow(in.Table, value, static_cast<std::int32_t>(f));
        for (std::int64_t r = random.Between(3, 20); r > 0; --r) {
            // At least twice the first value, so the first row stays the smallest and its product
            // opens a sum taken in ascending order.
            const double larger = value * static_cast<double>(2 + random.Below(1000));
            AddRow(in.Table, larger, static_cast<std::int32_t>(random.Between(1, 3)));
        }
        return in;
    }
}

// A value exactly halfway between two classes once a class value far below
// its last bit is taken off in 64 bits; taken off exactly, it lies on the
// side that the tie to even does not choose.
TDifferentialInput ClassTie(Random64& random)
{
    TDifferentialInput in;
    in.Family = TInputFamily::ClassTie;
    const std::int64_t j = static_cast<std::int64_t>(random.Below(1 << 19)) * 2 + 1;
    const int t = static_cast<int>(random.Between(-20, 5));
    const double width = std::ldexp(static_cast<double>(j), t);
    const std::int64_t n = random.Between(-(1 << 30), 1 << 30);
    // This is (n + 1/2) * width: j = 3, t = 0, n = 2 give width 3, value 7.5 and a quotient of
    // 2.5. The integer product stays within 53 bits, so the double is exact.
    const double value = std::ldexp(static_cast<double>((2 * n + 1) * j), t - 1);
    int exponent = 0;
    std::frexp(value, &exponent);
    const bool nEven = n % 2 == 0;
    // The base lies 66 binary places below the leading bit of value, an eighth of the last of 64
    // bits. For an even n it is negative, so the exact distance grows past the tie towards the odd
    // n + 1; for an odd n it is positive and the distance falls back towards n.
    const double base = std::ldexp(nEven ? -1.0 : 1.0, exponent - 1 - 66);
    in.Table = NewTable(static_cast<std::uint8_t>(random.Between(1, 6)));
    AddRow(in.Table, value, 1);
    for (std::int64_t r = random.Between(3, 15); r > 0; --r)
        AddRow(in.Table, std::ldexp(static_cast<double>(random.Between(-(1LL << 40), 1LL << 40)), t - 10), 1);
    in.Table.ClassWidth = width;
    in.Table.ClassBase = base;
    in.Regroup = true;
    return in;
}

// Method 1 on 4k + 2 observations takes Q1 = 0.75 x(k+1) + 0.25 x(k+2). With
// x(k+2) = B (an even mantissa) and x(k+1) = t, 0.75 t lies just above half
// the last bit of 0.25 B: 64 bits round the sum onto the tie, which goes to
// the even 0.25 B; exact, it rounds up.
TDifferentialInput Interpolation(Random64& random)
{
    TDifferentialInput in;
    in.Family = TInputFamily::Interpolation;
    const std::uint64_t mantissa = ((random.Next() >> 11) | (std::uint64_t{1} << 52)) & ~std::uint64_t{1};
    const int e = static_cast<int>(random.Between(-40, 10));
    const double big = std::ldexp(static_cast<double>(mantissa), e);
    // With 0.25 * big between 2^(e+50) and 2^(e+51), the last of 64 bits is worth 2^(e-13), and
    // the surplus 2^(e-22) is lost in the sum; 113 bits keep it.
    const double small = std::ldexp(349526.0, e - 21);  // 0.75 * small = 2^(e-3) * (1 + 2^-19)
    const std::int64_t k = random.Between(1, 10);
    in.Table = NewTable(1);
    // The ranks must come out exactly: k smaller values, then small at k + 1 and big at k + 2,
    // then 3k larger ones. For k = 1 the rows are small/2, small, big, 1.25 big, 1.5 big and 1.75
    // big.
    for (std::int64_t i = 1; i <= k; ++i)
        AddRow(in.Table, small * static_cast<double>(i) / static_cast<double>(k + 1), 1);
    AddRow(in.Table, small, 1);
    AddRow(in.Table, big, 1);
    for (std::int64_t i = 1; i <= 3 * k; ++i)
        AddRow(in.Table, big * (1 + static_cast<double>(i) / static_cast<double>(4 * k)), 1);
    return in;
}

double ReadDigitsRounded(const std::string& digits, int bits)
{
    U128 v = 0;
    for (const char c : digits) {
        const U128 x = v * 10 + static_cast<unsigned>(c - '0');
        // Two roundings on purpose: first the arithmetic in the wider format, then the store into
        // a double. Rounding once to 53 bits would hide the very difference looked for.
        v = RoundToBits(RoundToBits(x, bits), 53);
    }
    return static_cast<double>(v);
}

}  // namespace

double ReadDigits64(const std::string& digits) { return ReadDigitsRounded(digits, 64); }
// Below 10^33 a step needs at most 110 bits, so the rounding to 113 changes nothing and only the
// one to double counts.
double ReadDigits113(const std::string& digits) { return ReadDigitsRounded(digits, 113); }

const char* FamilyName(TInputFamily family)
{
    // Indexed by the enum value, so the names must keep the order of TInputFamily; Count has no
    // name and must not be passed.
    static const char* const kNames[] = {"typed number", "long mantissa", "many decimals", "near the limits",
                                         "garbage",      "halfway",       "random table",  "reader steps",
                                         "mean product", "class tie",     "interpolation"};
    return kNames[static_cast<int>(family)];
}

bool IsTableFamily(TInputFamily family)
{
    // Listed one by one because ReaderSteps, a text family, stands between the table families in
    // the enum.
    return family == TInputFamily::RandomTable || family == TInputFamily::MeanProduct ||
           family == TInputFamily::ClassTie || family == TInputFamily::Interpolation;
}

TDifferentialInput InputOf(TInputFamily family, Random64& random)
{
    // Used by the families that fill only Text; the others build their whole input, Family
    // included. Count draws nothing and gives an empty text.
    TDifferentialInput in;
    in.Family = family;
    switch (family) {
    case TInputFamily::TypedNumber: in.Text = TypedNumber(random); break;
    case TInputFamily::LongMantissa: in.Text = LongMantissa(random); break;
    case TInputFamily::ManyDecimals: in.Text = ManyDecimals(random); break;
    case TInputFamily::NearLimits: in.Text = NearLimits(random); break;
    case TInputFamily::Garbage: in.Text = Garbage(random); break;
    case TInputFamily::Halfway: in.Text = Halfway(random); break;
    case TInputFamily::RandomTable: return RandomTable(random);
    case TInputFamily::ReaderSteps: return ReaderSteps(random);
    case TInputFamily::MeanProduct: return MeanProduct(random);
    case TInputFamily::ClassTie: return ClassTie(random);
    case TInputFamily::Interpolation: return Interpolation(random);
    case TInputFamily::Count: break;
    }
    return in;
}

TDifferentialInput NextInput(Random64& random)
{
    // Per 100 inputs; the last four families, a tenth of all, are where 64-
    // and 113-bit rounding part.
    static const int kWeights[] = {36, 10, 6, 5, 5, 13, 15, 4, 2, 2, 2};
    // Each weight that r is not below is taken off: r = 50 becomes 14, then 4, which is below 6
    // and picks ManyDecimals. The weights follow the enum's order and must add up to 100, or the
    // shares shift.
    std::uint64_t r = random.Below(100);
    for (int f = 0; f < static_cast<int>(TInputFamily::Count); ++f) {
        if (r < static_cast<std::uint64_t>(kWeights[f])) return InputOf(static_cast<TInputFamily>(f), random);
        r -= static_cast<std::uint64_t>(kWeights[f]);
    }
    return InputOf(TInputFamily::TypedNumber, random);
}
