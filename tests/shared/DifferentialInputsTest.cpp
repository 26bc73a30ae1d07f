// The adversarial inputs of the differential check do what they are for: the
// operation each one aims at gives one double when rounded to 64 bits (the
// desktop's long double) and another when rounded to 113 bits (WebAssembly's
// own long double, __float128 here).
#include "DifferentialInputs.h"

#include "data/Reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr int kInputs = 3000;

double Read64(const std::string& digits)
{
    double v = 0;
    for (const char c : digits) v = static_cast<double>(static_cast<long double>(v) * 10 + (c - '0'));
    return v;
}

double Read113(const std::string& digits)
{
    double v = 0;
    for (const char c : digits) v = static_cast<double>(static_cast<__float128>(v) * 10 + (c - '0'));
    return v;
}

}  // namespace

TEST(DifferentialInputs, ReaderTextsPartBetween64And113Bits)
{
    Random64 random(1);
    for (int i = 0; i < kInputs; ++i) {
        const TDifferentialInput in = InputOf(TInputFamily::ReaderSteps, random);
        std::string digits = in.Text;
        const bool negative = digits[0] == '-';
        if (negative) digits.erase(0, 1);
        if (digits.back() == ' ') digits.pop_back();
        ASSERT_EQ(ReadDigits64(digits), Read64(digits)) << in.Text;
        ASSERT_EQ(ReadDigits113(digits), Read113(digits)) << in.Text;
        ASSERT_NE(Read64(digits), Read113(digits)) << in.Text;
        ASSERT_EQ(NumberAtFront(in.Text), negative ? -Read64(digits) : Read64(digits)) << in.Text;
    }
}

TEST(DifferentialInputs, MeanProductsPartBetween64And113Bits)
{
    Random64 random(2);
    for (int i = 0; i < kInputs; ++i) {
        const TTableState s = InputOf(TInputFamily::MeanProduct, random).Table;
        const TClassRow& first = s.Rows[1];
        for (int r = 2; r <= s.RowCount; ++r) ASSERT_LT(first.Value, s.Rows[r].Value);  // first in the sum
        const double extended = static_cast<double>(static_cast<long double>(first.Freq) * first.Value);
        const double quad = static_cast<double>(static_cast<__float128>(first.Freq) * first.Value);
        ASSERT_NE(extended, quad) << first.Freq << " x " << first.Value;
    }
}

TEST(DifferentialInputs, ClassTiesPartBetween64And113Bits)
{
    Random64 random(3);
    for (int i = 0; i < kInputs; ++i) {
        const TTableState s = InputOf(TInputFamily::ClassTie, random).Table;
        const double value = s.Rows[1].Value;
        const long double q64 = (static_cast<long double>(value) - s.ClassBase) / s.ClassWidth;
        const __float128 q113 = (static_cast<__float128>(value) - s.ClassBase) / s.ClassWidth;
        // 64 bits land exactly halfway between two multiples; the tie goes to
        // the even one, 113 bits lie on the side of the odd one.
        const long double below = std::floor(q64);
        ASSERT_EQ(q64 - below, 0.5L) << value;
        const bool evenBelow = std::fmod(below, 2.0L) == 0;
        if (evenBelow) {
            ASSERT_TRUE(q113 > static_cast<__float128>(q64)) << value;
        } else {
            ASSERT_TRUE(q113 < static_cast<__float128>(q64)) << value;
        }
    }
}

TEST(DifferentialInputs, InterpolationsPartBetween64And113Bits)
{
    Random64 random(4);
    for (int i = 0; i < kInputs; ++i) {
        const TTableState s = InputOf(TInputFamily::Interpolation, random).Table;
        const int n = s.RowCount;  // 4k + 2 observations, ascending
        ASSERT_EQ(n % 4, 2);
        const double xF = s.Rows[(n + 2) / 4].Value;  // rank k + 1
        const double xC = s.Rows[(n + 2) / 4 + 1].Value;
        const double extended = static_cast<double>(0.75L * xF + 0.25L * xC);
        const double quad =
            static_cast<double>(static_cast<__float128>(0.75) * xF + static_cast<__float128>(0.25) * xC);
        ASSERT_NE(extended, quad) << xF << " " << xC;
    }
}
