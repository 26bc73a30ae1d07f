/*
 * Stores a number as 32-bit limbs, lowest first, and works on them in place with 64-bit
 * intermediates that hold the carry or borrow. Zero is the empty vector and the top limb is never
 * zero; bit length, comparison and division depend on this, so operations that can leave zeros on
 * top end with Trim. Long division is built from the shifts and comparison defined here.
 */
#include "runtime/BigUnsigned.h"

#include <algorithm>

BigUnsigned::BigUnsigned(std::uint64_t value)
{
    // Zero adds no limb, which is the form IsZero expects.
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

void BigUnsigned::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

int BigUnsigned::BitLength() const
{
    if (limbs_.empty()) return 0;
    // __builtin_clz is undefined for 0, so this needs the top limb to be nonzero. Limbs {0, 1}
    // give 32 + 1 = 33 bits.
    return static_cast<int>(limbs_.size() - 1) * 32 + (32 - __builtin_clz(limbs_.back()));
}

bool BigUnsigned::Bit(int index) const
{
    const auto limb = static_cast<std::size_t>(index / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1) != 0;
}

bool BigUnsigned::AnyBitBelow(int index) const
{
    // Whole limbs are tested first, then the low bits of the next one: index 40 checks limb 0 and
    // the lowest 8 bits of limb 1.
    const auto whole = std::min(static_cast<std::size_t>(index / 32), limbs_.size());
    for (std::size_t i = 0; i < whole; ++i)
        if (limbs_[i] != 0) return true;
    const int rest = index % 32;
    return whole < limbs_.size() && rest != 0 && (limbs_[whole] & ((std::uint32_t{1} << rest) - 1)) != 0;
}

void BigUnsigned::MultiplySmall(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 plus a carry below 2^32 stays under 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    // A factor of 0 turns every limb into zero, and these must go.
    Trim();
}

void BigUnsigned::AddSmall(std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::size_t i = 0; carry != 0; ++i) {
        // Also covers adding to zero, which has no limbs yet.
        if (i == limbs_.size()) limbs_.push_back(0);
        const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
}

void BigUnsigned::MultiplyPow5(int exponent)
{
    constexpr std::uint32_t kFivePow13 = 1220703125;  // the largest power of 5 below 2^32
    // An exponent of 30 multiplies twice by 5^13 and then once by 5^4 = 625. The rest is at most
    // 5^12, so it fits in 32 bits.
    for (; exponent >= 13; exponent -= 13) MultiplySmall(kFivePow13);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    MultiplySmall(rest);
}

void BigUnsigned::ShiftLeft(int bits)
{
    if (limbs_.empty() || bits == 0) return;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int rest = bits % 32;
    // With rest 0 the carry would need a shift by 32, which is undefined for a 32-bit value.
    if (rest != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0);
}

void BigUnsigned::ShiftRight(int bits)
{
    const auto whole = static_cast<std::size_t>(bits / 32);
    if (whole >= limbs_.size()) {
        limbs_.clear();
        return;
    }
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
    const int rest = bits % 32;
    if (rest != 0) {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            // Going upwards, the next limb is still unshifted when its low bits are taken.
            const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - rest) : 0;
            limbs_[i] = (limbs_[i] >> rest) | high;
        }
    }
    Trim();
}

void BigUnsigned::Subtract(const BigUnsigned& other)
{
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // A limb 0 minus 1 gives -1, which is stored as 0xffffffff with a borrow of 1 from the
        // next limb.
        std::int64_t difference = std::int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? other.limbs_[i] : 0);
        borrow = difference < 0 ? 1 : 0;
        if (difference < 0) difference += std::int64_t{1} << 32;
        limbs_[i] = static_cast<std::uint32_t>(difference);
    }
    Trim();
}

unsigned __int128 BigUnsigned::Low128() const
{
    unsigned __int128 value = 0;
    // Starts at the fourth limb or the highest present, so anything above 128 bits is dropped.
    for (std::size_t i = std::min<std::size_t>(limbs_.size(), 4); i-- > 0;) value = (value << 32) | limbs_[i];
    return value;
}

int Compare(const BigUnsigned& a, const BigUnsigned& b)
{
    // More limbs means a larger number only because no leading zero limbs are kept.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

unsigned __int128 BigUnsigned::DivideInto(const BigUnsigned& divisor)
{
    unsigned __int128 quotient = 0;
    if (Compare(*this, divisor) < 0) return quotient;
    // The general path reads the divisor's second limb from the top, so a single limb has to be
    // handled apart.
    if (divisor.limbs_.size() == 1) {
        // One limb: the quotient's limbs from the top down.
        BigUnsigned q = *this;
        const std::uint32_t remainder = q.DivideSmall(divisor.limbs_[0]);
        *this = BigUnsigned(remainder);
        return q.Low128();
    }
    // Schoolbook division a limb at a time (Knuth's algorithm D): the
    // divisor moved up until its top bit is set, each quotient limb guessed
    // from the top two limbs of the remainder, then corrected.
    const int shift = __builtin_clz(divisor.limbs_.back());
    BigUnsigned v = divisor;
    v.ShiftLeft(shift);
    BigUnsigned u = *this;
    u.ShiftLeft(shift);
    const std::size_t n = v.limbs_.size();
    // The extra zero limb on top gives u[j + n] a place to exist in the first round, when j = m.
    u.limbs_.resize(std::max(u.limbs_.size(), n) + 1, 0);
    const std::size_t m = u.limbs_.size() - n - 1;
    const std::uint64_t top = v.limbs_[n - 1];
    const std::uint64_t second = v.limbs_[n - 2];
    for (std::size_t j = m + 1; j-- > 0;) {
        const std::uint64_t numerator = (std::uint64_t{u.limbs_[j + n]} << 32) | u.limbs_[j + n - 1];
        std::uint64_t guess = numerator / top;
        std::uint64_t rest = numerator % top;
        // The first test keeps guess within 32 bits before guess * second is formed, so the
        // product fits in 64 bits. Once rest passes 32 bits the second test could no longer
        // succeed, and rest << 32 would overflow, hence the break.
        while (guess > 0xffffffffu || guess * second > ((rest << 32) | u.limbs_[j + n - 2])) {
            --guess;
            rest += top;
            if (rest > 0xffffffffu) break;
        }
        // u[j .. j+n] -= guess * v
        std::int64_t borrow = 0;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t product = guess * v.limbs_[i] + carry;
            carry = product >> 32;
            const std::int64_t difference =
                std::int64_t{u.limbs_[i + j]} - borrow - static_cast<std::int64_t>(product & 0xffffffffu);
            // The cast keeps the difference modulo 2^32, and the borrow carries the missing 2^32
            // to the next limb.
            u.limbs_[i + j] = static_cast<std::uint32_t>(difference);
            borrow = difference < 0 ? 1 : 0;
        }
        const std::int64_t difference = std::int64_t{u.limbs_[j + n]} - borrow - static_cast<std::int64_t>(carry);
        u.limbs_[j + n] = static_cast<std::uint32_t>(difference);
        if (difference < 0) {
            // The guess was one too large: add the divisor back once.
            --guess;
            std::uint64_t sum = 0;
            for (std::size_t i = 0; i < n; ++i) {
                sum += std::uint64_t{u.limbs_[i + j]} + v.limbs_[i];
                u.limbs_[i + j] = static_cast<std::uint32_t>(sum);
                sum >>= 32;
            }
            // The carry out of this addition cancels the borrow that made the top limb wrap
            // around.
            u.limbs_[j + n] += static_cast<std::uint32_t>(sum);
        }
        // Quotient limbs from the fifth up do not fit in the result; the caller's bound on the
        // quotient makes them zero.
        if (j < 4) quotient |= static_cast<unsigned __int128>(guess) << (32 * j);
    }
    u.Trim();
    // Scaling both numbers by 2^shift leaves the quotient unchanged but scales the remainder, so
    // it is shifted back.
    u.ShiftRight(shift);
    *this = u;
    return quotient;
}

std::uint32_t BigUnsigned::DivideSmall(std::uint32_t divisor)
{
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        // The remainder is below the divisor, so each quotient limb fits in 32 bits. Limbs {0, 1}
        // divided by 10 give 0 remainder 1, then 2^32 / 10 = 429496729 remainder 6.
        const std::uint64_t current = (remainder << 32) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}
