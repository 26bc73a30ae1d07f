/*
 * Keeps the name, unit, decimals and range of each kind of data, and writes values held as whole
 * units as text.
 */
#include "practice/DataKind.h"

#include <cstdlib>

namespace {

// Indexed by the enumerator's value, so the rows must keep the order of TDataKind.
const TDataKindInfo kInfos[] = {
    {"テストの得点", "点", 0, 0, 100},
    {"身長", "cm", 1, 1250, 1950},
    {"50m走の記録", "秒", 1, 60, 130},
};

}  // namespace

const TDataKindInfo& DataKindInfo(TDataKind kind) { return kInfos[static_cast<int>(kind)]; }

std::string DataValueText(TDataKind kind, std::int32_t units)
{
    // The sign is taken off first because -5 / 10 is 0 and would lose it: -5 tenths reads "-0.5".
    const std::string sign = units < 0 ? "-" : "";
    const std::int64_t magnitude = std::llabs(std::int64_t{units});
    if (DataKindInfo(kind).Decimals == 0) return sign + std::to_string(magnitude);
    return sign + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}
