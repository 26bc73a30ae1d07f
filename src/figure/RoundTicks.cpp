#include "figure/RoundTicks.h"

#include <algorithm>
#include <cmath>

namespace {

// Labels carry two decimals: a finer step would repeat a label.
constexpr int kFinestPower = -2;
// Multiples up to 2^52 are exact in a double.
constexpr double kLargestExactMultiple = 4503599627370496.0;
// A quotient this close to a whole number is that number: 0.7 / 0.1 comes
// out as 6.999999999999999.
constexpr double kSlack = 1e-9;

// mantissa * 10^power, the power applied in one exact step each way so that
// 0.2 is the double nearest to 0.2 and not 2 * 0.1.
double Scaled(double mantissa, int power)
{
    return power >= 0 ? mantissa * std::pow(10.0, power) : mantissa / std::pow(10.0, -power);
}

}  // namespace

TTicks RoundTicks(double from, double to, int maxCount)
{
    TTicks ticks;
    const double lo = std::min(from, to);
    const double hi = std::max(from, to);
    const double span = hi - lo;
    if (!std::isfinite(span) || span <= 0 || maxCount < 1) {
        ticks.Values = {from, to};
        return ticks;
    }

    // Start one decade below the step that would give maxCount marks and go
    // up through 1, 2, 5 until the marks are few enough.
    int power = std::max(kFinestPower, static_cast<int>(std::floor(std::log10(span / maxCount))) - 1);
    const double mantissas[] = {1, 2, 5};
    for (;; ++power) {
        for (double m : mantissas) {
            const double step = Scaled(m, power);
            const double first = std::ceil(lo / step - kSlack);
            const double last = std::floor(hi / step + kSlack);
            if (last - first + 1 > maxCount) continue;
            if (std::max(std::fabs(first), std::fabs(last)) * m > kLargestExactMultiple) {
                ticks.Values = {from, to};
                return ticks;
            }
            ticks.Step = step;
            for (double k = first; k <= last; ++k) ticks.Values.push_back(Scaled(k * m, power));
            if (from > to) std::reverse(ticks.Values.begin(), ticks.Values.end());
            return ticks;
        }
    }
}
