#pragma once
// A nonnegative integer of any size, with just what exact decimal <-> binary
// conversion needs: products by powers of 2, 5 and 10, comparison,
// subtraction, and quotients that fit in 128 bits. For the rare numbers
// beyond the 128-bit fast paths of DecimalDigits and DecimalReading.
#include <cstdint>
#include <vector>

class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);

    bool IsZero() const { return limbs_.empty(); }
    int BitLength() const;
    // Bit `index` (0 = lowest) and whether any bit below `index` is set.
    bool Bit(int index) const;
    bool AnyBitBelow(int index) const;

    void MultiplySmall(std::uint32_t factor);
    void AddSmall(std::uint32_t addend);
    void MultiplyPow5(int exponent);
    void ShiftLeft(int bits);
    void ShiftRight(int bits);
    void MultiplyPow10(int exponent)
    {
        MultiplyPow5(exponent);
        ShiftLeft(exponent);
    }
    // *this -= other, for other <= *this.
    void Subtract(const BigUnsigned& other);
    // The lowest 128 bits.
    unsigned __int128 Low128() const;

    friend int Compare(const BigUnsigned& a, const BigUnsigned& b);  // -1, 0, 1

    // *this / divisor (not 0) for a quotient below 2^128; *this keeps the
    // remainder.
    unsigned __int128 DivideInto(const BigUnsigned& divisor);
    // *this /= divisor (not 0); returns the remainder.
    std::uint32_t DivideSmall(std::uint32_t divisor);

private:
    void Trim();
    std::vector<std::uint32_t> limbs_;  // lowest first, no leading zero limb
};
