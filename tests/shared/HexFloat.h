#pragma once
// A double's exact bits as text, in the form of printf's "%a" on the
// desktop ("0x1.8p+1", "-0x0p+0", "0x0.0000000000001p-1022"), written here
// so that every build writes the same text without its C library.
#include <cstdint>
#include <cstring>
#include <string>

inline std::string HexFloat(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::string text = (bits >> 63) != 0 ? "-" : "";
    const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7ff) return text + (fraction != 0 ? "nan" : "inf");
    if (biased == 0 && fraction == 0) return text + "0x0p+0";
    text += biased == 0 ? "0x0" : "0x1";
    if (fraction != 0) {
        text += '.';
        int digits = 13;
        while ((fraction & 0xf) == 0) {
            fraction >>= 4;
            --digits;
        }
        for (int i = digits - 1; i >= 0; --i) text += "0123456789abcdef"[(fraction >> (4 * i)) & 0xf];
    }
    const int exponent = biased == 0 ? -1022 : biased - 1023;
    return text + "p" + (exponent < 0 ? "-" : "+") + std::to_string(exponent < 0 ? -exponent : exponent);
}
