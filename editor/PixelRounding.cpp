#include "PixelRounding.h"

#include <cmath>
#include <limits>

std::int32_t NearestPixel(double v) {
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(v)) return 0;
    if (v <= kLowest) return std::numeric_limits<std::int32_t>::min();
    if (v >= kHighest) return std::numeric_limits<std::int32_t>::max();
    // The default floating-point environment rounds to nearest, ties to even.
    return static_cast<std::int32_t>(std::nearbyint(v));
}
