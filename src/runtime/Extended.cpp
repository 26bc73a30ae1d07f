#include "runtime/Extended.h"

#include "runtime/Checked.h"
#include "runtime/TovariError.h"

#include <cfloat>
#include <cmath>

#if !TOVARI_EXTENDED_IS_SOFT

void RaiseStoreError(Extended x)
{
    if (std::isnan(x)) throw TovariError::FloatInvalid();
    throw TovariError::FloatOverflow();
}

Extended CheckedDivide(Extended a, Extended b)
{
    if (std::isnan(a) || std::isnan(b)) throw TovariError::FloatInvalid();
    if (b == 0) {
        if (a == 0) throw TovariError::FloatInvalid();
        throw TovariError::FloatZeroDivide();
    }
    const Extended r = a / b;
    if (std::isinf(r) && !std::isinf(a)) throw TovariError::FloatOverflow();
    return r;
}

std::int64_t RoundInt64(Extended x)
{
    // 2^63 is exact in long double; anything at or beyond it does not fit.
    constexpr Extended limit = 9223372036854775808.0L;
    if (std::isnan(x)) throw TovariError::FloatInvalid();
    // rintl rounds like nearbyintl in the default mode (ties to even) at a
    // fraction of its cost; the inexact flag it may raise is never read.
    const Extended r = std::rintl(x);
    if (r >= limit || r < -limit) throw TovariError::FloatInvalid();
    return static_cast<std::int64_t>(r);
}

std::int32_t RoundInt32(Extended x) { return RangeChecked<std::int32_t>(RoundInt64(x)); }

namespace {
std::int32_t ToInt32(Extended r)
{
    if (std::isnan(r) || r < -2147483648.0L || r > 2147483647.0L) throw TovariError::RangeCheck();
    return static_cast<std::int32_t>(r);
}
}  // namespace

std::int32_t FloorInt32(Extended x) { return ToInt32(std::floor(x)); }
std::int32_t CeilInt32(Extended x) { return ToInt32(std::ceil(x)); }

#endif
