#pragma once
// Extended precision in software: the x87 80-bit format (sign, 15-bit
// exponent, 64-bit significand with an explicit integer bit), each operation
// correctly rounded to 64 bits, ties to even, with gradual underflow to the
// format's denormals and overflow to infinity. It gives the very results the
// desktop's long double gives where long double is something else (WebAssembly
// has a 113-bit long double in software), so that every build computes the
// same doubles. NaN payloads are not kept: every NaN is the same NaN, which is
// enough, since the program raises an error wherever a NaN would be stored.
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

class SoftExtended {
public:
    // The exponent range of the 80-bit format: a normal value is
    // significand * 2^(exponent - 63) with the significand's top bit set and
    // kMinExponent <= exponent <= kMaxExponent. Denormals have kMinExponent
    // and the top bit clear.
    static constexpr std::int32_t kMinExponent = -16382;
    static constexpr std::int32_t kMaxExponent = 16383;

    constexpr SoftExtended() = default;  // +0
    SoftExtended(double value);          // exact
    template <std::integral I>
    SoftExtended(I value)  // exact: 64 bits of significand hold any 64-bit integer
    {
        if constexpr (std::is_signed_v<I>) {
            const bool negative = value < 0;
            const auto magnitude =
                negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
            *this = FromInteger(negative, magnitude);
        } else {
            *this = FromInteger(false, static_cast<std::uint64_t>(value));
        }
    }

    // Rounded to the nearest double, ties to even, with double denormals and
    // overflow to infinity: the hardware's conversion, which raises nothing.
    explicit operator double() const;

    // significand * 2^(exponent - 63); a significand of 0 gives a zero. The
    // value must be one of the format: normalised, or a denormal.
    static SoftExtended FromParts(bool negative, std::int32_t exponent, std::uint64_t significand);
    // The exact value bits * 2^(exponent - 127), plus a part below bit 0 that
    // is not zero when `sticky`, rounded once into the format. A sticky part
    // needs at least 65 significant bits in `bits`.
    static SoftExtended Rounded(bool negative, std::int32_t exponent, unsigned __int128 bits, bool sticky);
    static SoftExtended Infinity(bool negative = false);
    static SoftExtended NaN();

    bool IsNaN() const { return kind_ == Kind::NaN; }
    bool IsInfinite() const { return kind_ == Kind::Infinite; }
    bool IsFinite() const { return kind_ == Kind::Zero || kind_ == Kind::Finite; }
    bool IsZero() const { return kind_ == Kind::Zero; }
    bool Negative() const { return negative_; }
    // Of a finite value (0 for zero).
    std::uint64_t Significand() const { return significand_; }
    std::int32_t Exponent() const { return exponent_; }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
    friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a);

    // IEEE comparison: NaN is unordered (and unequal to itself), -0 == +0.
    friend bool operator==(SoftExtended a, SoftExtended b)
    {
        return Compare(a, b) == std::partial_ordering::equivalent;
    }
    friend std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) { return Compare(a, b); }

private:
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };

    static SoftExtended FromInteger(bool negative, std::uint64_t magnitude);
    static SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract);
    static std::partial_ordering Compare(SoftExtended a, SoftExtended b);
    static SoftExtended Special(Kind kind, bool negative);

    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = 0;
    Kind kind_ = Kind::Zero;
    bool negative_ = false;
};

// The program's conversions of an extended result (see Extended.h), for the
// software type.
[[noreturn]] void RaiseStoreError(SoftExtended x);
double StoreDouble(SoftExtended x);
SoftExtended Divide(SoftExtended a, SoftExtended b);
std::int64_t RoundInt64(SoftExtended x);
std::int32_t RoundInt32(SoftExtended x);
std::int32_t FloorInt32(SoftExtended x);
std::int32_t CeilInt32(SoftExtended x);
SoftExtended Abs(SoftExtended x);

// Cosine and sine in extended precision rounded to double, for the angles the
// figure turns by: 0, the double nearest pi/2 and the double nearest 3pi/2.
// They are the desktop's results, kept as constants instead of a general
// sine; any other angle raises "不正な浮動小数点数演算命令".
double KnownAngleCos(double theta);
double KnownAngleSin(double theta);
