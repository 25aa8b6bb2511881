// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The one pen of the image context, which draws every border, line and marker rim: black,
// one surface pixel wide, centred on the path.
inline constexpr double kPenWidth = 1.0;                 // surface pixels
inline constexpr std::uint32_t kPenPixel = 0xFF000000u;  // as a 32-bit pixel 0xAARRGGBB
