// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The pixel coordinate nearest to `v`, ties to even (10.5 gives 10, 11.5 gives 12,
// -2.5 gives -2). Values past the int32 range clamp to its ends and NaN gives 0, so
// the conversion is defined for every input; the editor keeps coordinates far inside.
// Inline: a repaint rounds six coordinates per vertex.
inline std::int32_t NearestPixel(double v) {
    constexpr double Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double Highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(v)) return 0;
    if (v <= Lowest) return std::numeric_limits<std::int32_t>::min();
    if (v >= Highest) return std::numeric_limits<std::int32_t>::max();
    // Past 1.5 * 2^52 doubles are spaced one apart, so adding it rounds v (|v| < 2^31) to
    // an integer the way the default floating-point environment rounds: to nearest, ties
    // to even (the shift is even, so the tie goes by v's parity). Taking it away again is
    // exact. Without -ffast-math the compiler keeps both steps as written, and the
    // conversion then truncates nothing: this is std::nearbyint without its library call.
    constexpr double Shift = 6755399441055744.0;
    return static_cast<std::int32_t>((v + Shift) - Shift);
}
